#include "results/system_curve.h"

#include "hydraulics/flow_conversion.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/pressure_drop.h"
#include "results/unit_captions.h"

namespace zelvo::results {
namespace {

constexpr double kFlowStep = 0.25;  // of the design flow

// Back to the text screen however the plot ends, a failure or a restart
// included.
class GraphicsScope {
 public:
  explicit GraphicsScope(platform::Console& console) : console_(console) {}
  ~GraphicsScope() { console_.LeaveGraphics(); }
  GraphicsScope(const GraphicsScope&) = delete;
  GraphicsScope& operator=(const GraphicsScope&) = delete;

 private:
  platform::Console& console_;
};

}  // namespace

CurvePoints SystemCurvePoints(model::CaseRecord& working, const model::Tables& tables) {
  CurvePoints points{};
  hydraulics::FlowConversion(working);
  const double design_flow = working.VolumetricFlow;  // ft3/s
  for (int k = 1; k <= kSystemCurvePointCount; ++k) {
    // Each point takes its own multiple of the design flow: the gas
    // overload branch may have rewritten VolumetricFlow at the last one.
    working.VolumetricFlow = k * kFlowStep * design_flow;
    hydraulics::FlowGeometry(working);
    hydraulics::FrictionFactorStep(working);
    hydraulics::PressureDropStep(working, tables);
    // Each multiple taken whole, not summed step by step: 6.66 GPM ends at
    // 9.99, not at 9.989999999999998.
    points[1][k] = (kFlowStep * k) * working.FlowRate;
    points[2][k] = working.FrictionHead;
  }
  return points;
}

CurveTitles SystemCurveTitles(const model::CaseRecord& record) {
  return {"",
          record.PipelineTitle,
          "Head vs Flow",
          "Flow Rate " + FlowUnitsLabel(record.FlowUnits),
          "Head [ft]",
          ""};
}

void ShowSystemCurve(platform::Console& console, const model::CaseRecord& record,
                     const model::Tables& tables) {
  model::CaseRecord working = record;
  const CurvePoints points = SystemCurvePoints(working, tables);
  GraphicsScope graphics(console);
  PlotCurve(console, points, kSystemCurvePointCount, true, true, SystemCurveTitles(record));
  console.WaitForKey();
}

}  // namespace zelvo::results
