#pragma once
// The case of a record as a TOML case file, the inputs as typed with their
// units in comments; reading it back gives the same case.

#include <string>

#include "model/case_record.h"

namespace zelvo::casefile {

// Every key of every section; selectors with no choice made are left out.
// A viscosity left empty while the record holds one that the defaults would
// not give (kept from the case before) is written as that number, so the
// file computes what the record would.
std::string CaseFileText(const model::CaseRecord& record);

}  // namespace zelvo::casefile
