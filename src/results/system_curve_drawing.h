#pragma once
// A computed system curve as the plot takes it, with the plot's texts.

#include "hydraulics/system_curve.h"
#include "model/case_record.h"
#include "results/curve_drawing.h"

namespace zelvo::results {

inline constexpr int kSystemCurvePointCount = hydraulics::kSystemCurvePointCount;

// Horizontally the flow in the units of FlowRate, the first series the
// friction head in ft.
CurvePoints CurvePointsOf(const hydraulics::SystemCurve& curve);

// The five texts of the plot for this case.
CurveTitles SystemCurveTitles(const model::CaseRecord& record);

}  // namespace zelvo::results
