#include "hydraulics/system_curve.h"

#include "hydraulics/case_calculation.h"
#include "hydraulics/flow_conversion.h"

namespace zelvo::hydraulics {

namespace {
constexpr double kFlowStep = 0.25;  // of the design flow
}  // namespace

SystemCurve SystemCurveOf(model::CaseRecord& working, const model::Tables& tables) {
  SystemCurve curve{};
  FlowConversion(working);
  const double design_flow = working.VolumetricFlow;  // ft3/s
  for (int k = 1; k <= kSystemCurvePointCount; ++k) {
    // Each point takes its own multiple of the design flow: the gas
    // overload branch may have rewritten VolumetricFlow at the last one.
    RecalculateAtFlow(working, tables, k * kFlowStep * design_flow);
    // Each multiple taken whole, not summed step by step: 6.66 GPM ends at
    // 9.99, not at 9.989999999999998.
    curve[k - 1] = {.flow = (kFlowStep * k) * working.FlowRate,
                    .friction_head = working.FrictionHead,
                    .pressure_drop = working.PressureDrop,
                    .velocity = working.FlowVelocity,
                    .reynolds_number = working.ReynoldsNumber,
                    .line_overloaded = working.LineOverloaded,
                    .weymouth_formula_used = working.WeymouthFormulaUsed};
  }
  return curve;
}

}  // namespace zelvo::hydraulics
