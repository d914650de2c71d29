#pragma once
// The results screen at the end of each pass: the case's identification,
// inputs and results in two windows, with F6 "GRAPH" live while it waits for
// a key.

#include <string>

#include "hydraulics/case_outcome.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"

namespace zelvo::results {

// Shows a calculated case and the first of its notes; computes nothing and
// leaves screen rows 1 to 3 and the soft-key line as they were.
void ShowResults(platform::Console& console, const model::CaseRecord& record,
                 const model::Tables& tables, const hydraulics::CaseOutcome& outcome);

// A note as the last row of the results window shows it, for example
// "Line overloaded: results are for the limit flow of 2051 [SCFM]", as
// every front end words it in full.
using hydraulics::NoteLine;

}  // namespace zelvo::results
