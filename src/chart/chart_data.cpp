/*
 * Gathers what a chart shows from a computed case and its system curve. The record supplies the
 * title, the units and the case's own notes, the curve supplies the points, and the curve's notes
 * come last because they are read off the points already stored in the chart. Whether the case is
 * a liquid decides the charted quantity, its name and its unit together. The overload that takes
 * tables computes the curve itself and then hands over to the other one.
 */
#include "chart/chart_data.h"

#include "chart/chart_numbers.h"
#include "hydraulics/case_outcome.h"
#include "hydraulics/unit_tables.h"
#include "model/selectors.h"
#include "platform/text/number_text.h"

namespace zelvo::chart {
namespace {

constexpr char kUntitled[] = "System Curve";

// "[GPM]" without its brackets.
std::string UnitOf(std::string_view caption) {
  // A caption without both brackets passes through unchanged. The size test comes first so that
  // front() and back() are not called on an empty view.
  if (caption.size() < 2 || caption.front() != '[' || caption.back() != ']') {
    return std::string(caption);
  }
  return std::string(caption.substr(1, caption.size() - 2));
}

std::string Caption(const std::string& name, std::string_view unit_label) {
  return unit_label.empty() ? name : name + " " + std::string(unit_label);
}

// "at 125 % and 150 % of the design flow", or "at every point of the
// curve": where the points have `flag`; empty where none has.
std::string WherePointsHave(const ChartData& chart, bool ChartPoint::*flag) {
  std::vector<int> percents;
  for (const ChartPoint& point : chart.points) {
    if (point.*flag) percents.push_back(point.percent_of_design);
  }
  if (percents.empty()) return "";
  if (percents.size() == chart.points.size()) return "at every point of the curve";
  std::string list;
  for (size_t i = 0; i < percents.size(); ++i) {
    // The last entry is joined by "and", the others by commas: 100, 125 and 150 give "100 %, 125 %
    // and 150 %". A single entry gets neither.
    if (i != 0) list += i + 1 == percents.size() ? " and " : ", ";
    list += std::to_string(percents[i]) + " %";
  }
  return "at " + list + " of the design flow";
}

// What holds at some points of the curve only: beyond what the line can
// pass, or where the Weymouth formula took over.
std::vector<std::string> CurveNotes(const ChartData& chart) {
  std::vector<std::string> notes;
  // The two flags are looked at separately, so one point can be named in both notes. The order
  // here is the order on the chart, after the case's own note.
  if (std::string where = WherePointsHave(chart, &ChartPoint::line_overloaded); !where.empty()) {
    notes.push_back("Line overloaded " + where + ": the drop there is that of the limit flow");
  }
  if (std::string where = WherePointsHave(chart, &ChartPoint::weymouth_formula_used);
      !where.empty()) {
    notes.push_back("Weymouth formula " + where + ": the simplified formula cannot pass the flow");
  }
  return notes;
}

}  // namespace

std::string LineDescription(const model::CaseRecord& record) {
  std::string line = "Nominal " + platform::ShortestNumberText(record.NominalPipeSize) + " in";
  // A PipeSchedule of 0 leaves the schedule out of the text.
  if (record.PipeSchedule != 0) line += " Schedule " + std::to_string(record.PipeSchedule);
  line += ", ID " + FixedText(record.PipeInsideDiameter, 3) + " in, " +
          platform::ShortestNumberText(record.PipeLength) + " ft straight, " +
          FixedText(record.EquivalentLength, 1) + " ft equivalent";
  return line;
}

std::vector<std::string> CaseNotes(const model::CaseRecord& record) {
  // The first in precedence alone, as on the results: the overload note
  // says more.
  const std::vector<hydraulics::Note> notes = hydraulics::NotesOf(record);
  // Needed before notes.front(), which must not be called on an empty vector.
  if (notes.empty()) return {};
  return {hydraulics::NoteLine(notes.front(), record)};
}

ChartData ChartDataOf(const model::CaseRecord& record, const hydraulics::SystemCurve& curve) {
  ChartData chart;
  const bool liquid = model::IsLiquid(record);
  const std::string_view flow_label = hydraulics::CaptionOf(record.FlowUnits);
  chart.title = record.PipelineTitle.empty() ? kUntitled : record.PipelineTitle;
  chart.line = LineDescription(record);
  chart.x_caption = Caption("Flow Rate", flow_label);
  chart.flow_unit = UnitOf(flow_label);
  chart.value_name = liquid ? "Friction Head" : "Pressure Drop";
  chart.value_unit = liquid ? "ft" : "psi";
  chart.y_caption = chart.value_name + " [" + chart.value_unit + "]";
  for (size_t i = 0; i < curve.size(); ++i) {
    const hydraulics::SystemCurvePoint& point = curve[i];
    // The percentage comes from the position alone: i = 0 gives 25 and i = 3, which is
    // kDesignPointIndex, gives 100. The curve therefore has to arrive in steps of a quarter of the
    // design flow.
    chart.points[i] = {static_cast<int>(25 * (i + 1)),
                       point.flow,
                       liquid ? point.friction_head : point.pressure_drop,
                       point.velocity,
                       point.reynolds_number,
                       point.line_overloaded,
                       point.weymouth_formula_used};
  }
  chart.notes = CaseNotes(record);
  // Has to follow the loop above, since CurveNotes reads the flags and percentages from
  // chart.points.
  for (std::string& note : CurveNotes(chart)) chart.notes.push_back(std::move(note));
  return chart;
}

std::optional<ChartData> ChartDataOf(const model::CaseRecord& record, const model::Tables& tables) {
  if (record.EquivalentLength == 0) return std::nullopt;
  // The curve is computed from the copy, while the titles, units and notes are taken from the
  // caller's record, which stays as it was.
  model::CaseRecord working = record;
  return ChartDataOf(record, hydraulics::SystemCurveOf(working, tables));
}

}  // namespace zelvo::chart
