#pragma once
// The case of a record as a TOML case file, the inputs as typed with their
// units in comments; reading it back gives the same case.

#include <string>

#include "model/case_record.h"

namespace zelvo::casefile {

// Every key of every section; selectors with no choice made are left out.
// A typed text whose number the record no longer holds (a viscosity kept
// from the case before, say) is written as the number the record holds,
// so the file computes what the record would.
std::string CaseFileText(const model::CaseRecord& record);

// The shortest text that reads back as exactly `value`, e.g. "0.0002", "4".
std::string ShortestNumberText(double value);

}  // namespace zelvo::casefile
