#pragma once
// The results screen at the end of each pass: the case's identification,
// inputs and results in two windows, with F6 "GRAPH" live while it waits for
// a key.

#include <string>

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"

namespace zelvo::results {

// Writes FrictionHeadPer100Ft (liquids), PressureDropPer100Ft and caps
// FrictionFactor at 9.999 in the record; leaves screen rows 1 to 3 and the
// soft-key line as they were.
void ShowResults(platform::Console& console, model::CaseRecord& record,
                 const model::Tables& tables);

// The note on the last row of the results window after a gas overload, for
// example "Line overloaded: results are for the limit flow of 2050.6 [SCFM]":
// the limit flow in the units of FlowRate, to one decimal.
std::string OverloadNote(const model::CaseRecord& record);

}  // namespace zelvo::results
