#include "hydraulics/system_curve.h"

#include "hydraulics/flow_conversion.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/pressure_drop.h"

namespace zelvo::hydraulics {

namespace {
constexpr double kFlowStep = 0.25;  // of the design flow
}  // namespace

SystemCurve SystemCurveOf(model::CaseRecord& working, const model::Tables& tables) {
  SystemCurve curve{};
  FlowConversion(working);
  const double design_flow = working.VolumetricFlow;  // ft3/s
  double flow = 0;                                    // user's units
  for (int k = 1; k <= kSystemCurvePointCount; ++k) {
    // Each point takes its own multiple of the design flow: the gas
    // overload branch may have rewritten VolumetricFlow at the last one.
    working.VolumetricFlow = k * kFlowStep * design_flow;
    FlowGeometry(working);
    FrictionFactorStep(working);
    PressureDropStep(working, tables);
    flow += kFlowStep * working.FlowRate;
    curve[k - 1] = {flow, working.FrictionHead};
  }
  return curve;
}

}  // namespace zelvo::hydraulics
