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
    curve[k - 1] = {(kFlowStep * k) * working.FlowRate, working.FrictionHead};
  }
  return curve;
}

}  // namespace zelvo::hydraulics
