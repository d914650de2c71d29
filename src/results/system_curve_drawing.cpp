#include "results/system_curve_drawing.h"

#include "hydraulics/unit_tables.h"

namespace zelvo::results {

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

CurveTitles SystemCurveTitles(const model::CaseRecord& record) {
  return {"",
          record.PipelineTitle,
          "Head vs Flow",
          "Flow Rate " + std::string(hydraulics::CaptionOf(record.FlowUnits)),
          "Head [ft]",
          ""};
}

}  // namespace zelvo::results
