#pragma once
// The system curve: friction head of the line at six flows from 25 % to
// 150 % of the design flow, everything else held, plotted as "Head vs Flow".

#include "hydraulics/system_curve.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "results/system_curve_drawing.h"

namespace zelvo::results {

// The location the error window shows for a failure in the system curve,
// F6 "GRAPH" on the results screen; the soft-key handlers are numbered
// 2000 + their key.
inline constexpr int kGraphHandlerLocation = 2006;

// The system curve of `working` (which ends holding the sixth point) as the
// plot takes it: horizontally the flow in the units of FlowRate, the first
// series the friction head in ft.
CurvePoints SystemCurvePoints(model::CaseRecord& working, const model::Tables& tables);

// Computes the curve on a copy of the case, so the record keeps its
// design-point results for the report; plots it, waits for a key and
// returns to the text screen as it was. A calculation that fails raises
// ProgramError with its own type, for the soft key's guard to show.
void ShowSystemCurve(platform::Console& console, const model::CaseRecord& record,
                     const model::Tables& tables);

}  // namespace zelvo::results
