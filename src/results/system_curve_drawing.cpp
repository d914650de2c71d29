/*
 * Turns a computed system curve and its case into plain plot input. Point k of the curve fills
 * entry k of both the flow and the head series, so the two stay paired and keep the curve's order.
 */
#include "results/system_curve_drawing.h"

#include "hydraulics/unit_tables.h"

namespace zelvo::results {

CurvePoints CurvePointsOf(const hydraulics::SystemCurve& curve) {
  CurvePoints points{};
  size_t k = 0;
  for (const hydraulics::SystemCurvePoint& point : curve) {
    points.horizontal[k] = point.flow;
    points.first[k] = point.friction_head;
    ++k;
  }
  return points;
}

CurveTitles SystemCurveTitles(const model::CaseRecord& record) {
  return {.title = record.PipelineTitle,
          .subtitle = "Head vs Flow",
          .horizontal_caption = "Flow Rate " + std::string(hydraulics::CaptionOf(record.FlowUnits)),
          .first_caption = "Head [ft]"};
}

}  // namespace zelvo::results
