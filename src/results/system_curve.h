#pragma once
// The system curve: friction head of the line at six flows from 25 % to
// 150 % of the design flow, everything else held, plotted as "Head vs Flow".

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "results/plot_curve.h"

namespace zelvo::results {

inline constexpr int kSystemCurvePointCount = 6;

// Runs the flow-dependent steps on `working` for flows k x 25 % of the
// design flow, k = 1 to 6, and returns series 1 (flow in the units of
// FlowRate) and series 2 (friction head, ft). `working` ends holding the
// sixth point.
CurvePoints SystemCurvePoints(model::CaseRecord& working, const model::Tables& tables);

// The five texts of the plot for this case.
CurveTitles SystemCurveTitles(const model::CaseRecord& record);

// Computes the curve on a copy of the case, so the record keeps its
// design-point results for the report; plots it, waits for a key and
// returns to the text screen as it was.
void ShowSystemCurve(platform::Console& console, const model::CaseRecord& record,
                     const model::Tables& tables);

}  // namespace zelvo::results
