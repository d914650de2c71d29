#pragma once
// The figures the results screen and the report show besides the chain's
// results, added as the last step of a case's calculation.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// A friction factor above 9.99 becomes 9.999, so the report shows the same
// value; PressureDropPer100Ft always and, for a liquid, FrictionHeadPer100Ft:
// 100 x value / EquivalentLength.
void CompleteResultsFigures(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
