#pragma once
// The case of a record as a TOML case file, the inputs as typed with their
// units in comments; reading it back gives the same case.

#include <string>

#include "model/case_record.h"

namespace zelvo::casefile {

// Every key of every section that the case gives; selectors with no choice
// made and inputs that mean "not given" are left out. The viscosity is
// written as the record computes with it when its text would read as
// another, and the manual pipe dimensions only for a pipe defined by hand,
// so that the file computes what the record would.
std::string CaseFileText(const model::CaseRecord& record);

}  // namespace zelvo::casefile
