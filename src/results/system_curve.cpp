#include "results/system_curve.h"

#include "hydraulics/system_curve.h"
#include "results/unit_captions.h"

namespace zelvo::results {
namespace {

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

CurvePoints CurvePointsOf(const hydraulics::SystemCurve& curve) {
  CurvePoints points{};
  int k = 1;
  for (const hydraulics::SystemCurvePoint& point : curve) {
    points[1][k] = point.flow;
    points[2][k] = point.friction_head;
    ++k;
  }
  return points;
}

CurvePoints SystemCurvePoints(model::CaseRecord& working, const model::Tables& tables) {
  return CurvePointsOf(hydraulics::SystemCurveOf(working, tables));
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
