#pragma once
// The system curve: friction head of the line at six flows from 25 % to
// 150 % of the design flow, everything else held.

#include <array>

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

inline constexpr int kSystemCurvePointCount = 6;

struct SystemCurvePoint {
  double flow = 0;           // in the units of FlowRate
  double friction_head = 0;  // ft of fluid
  double pressure_drop = 0;  // psi
  double velocity = 0;       // ft/s
  double reynolds_number = 0;
  bool line_overloaded = false;  // a gas line that cannot pass this flow
  bool weymouth_formula_used = false;
};

using SystemCurve = std::array<SystemCurvePoint, kSystemCurvePointCount>;

// Runs FlowConversion once, then for k = 1 to 6 FlowGeometry,
// FrictionFactorStep and PressureDropStep at k x 25 % of the design flow;
// the equivalent length and viscosity stay as the case's calculation left
// them. `working` ends holding the sixth point.
SystemCurve SystemCurveOf(model::CaseRecord& working, const model::Tables& tables);

}  // namespace zelvo::hydraulics
