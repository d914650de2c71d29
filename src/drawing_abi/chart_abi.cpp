/*
 * Carries a chart across the C boundary in both directions. Going out, ChartAbi lays a ZelvoChart
 * over the caller's chart, borrowing its texts and holding only the converted points and the list
 * of note pointers itself. Coming back, ChartDataOf checks the struct and copies its contents into
 * a ChartData that owns its texts.
 */
#include "drawing_abi/chart_abi.h"

#include <stdexcept>

namespace zelvo::drawing {
namespace {

std::string TextOf(const char* text) {
  return text != nullptr ? text : "";
}

}  // namespace

ChartAbi::ChartAbi(const chart::ChartData& chart) {
  for (const chart::ChartPoint& point : chart.points) {
    points_.push_back({point.percent_of_design, point.flow, point.value, point.velocity,
                       point.reynolds_number, point.line_overloaded, point.weymouth_formula_used});
  }
  for (const std::string& note : chart.notes) notes_.push_back(note.c_str());
  // Both lists must be full before view_ takes their addresses, since push_back can move a
  // vector's storage.
  view_ = {sizeof(ZelvoChart),
           chart.title.c_str(),
           chart.line.c_str(),
           chart.x_caption.c_str(),
           chart.y_caption.c_str(),
           chart.flow_unit.c_str(),
           chart.value_unit.c_str(),
           chart.value_name.c_str(),
           points_.data(),
           points_.size(),
           notes_.data(),
           notes_.size()};
}

chart::ChartData ChartDataOf(const ZelvoChart& chart) {
  // A larger struct passes, as added fields come at the end; the count must match exactly because
  // the loop below fills data.points by index.
  if (chart.size < sizeof(ZelvoChart) || chart.point_count != chart::kChartPointCount) {
    throw std::invalid_argument("a chart the drawing module cannot read");
  }
  chart::ChartData data;
  data.title = TextOf(chart.title);
  data.line = TextOf(chart.line);
  data.x_caption = TextOf(chart.x_caption);
  data.y_caption = TextOf(chart.y_caption);
  data.flow_unit = TextOf(chart.flow_unit);
  data.value_unit = TextOf(chart.value_unit);
  data.value_name = TextOf(chart.value_name);
  for (size_t i = 0; i < chart.point_count; ++i) {
    const ZelvoChartPoint& point = chart.points[i];
    data.points[i] = {point.percent_of_design,
                      point.flow,
                      point.value,
                      point.velocity,
                      point.reynolds_number,
                      point.line_overloaded != 0,
                      point.weymouth_formula_used != 0};
  }
  for (size_t i = 0; i < chart.note_count; ++i) data.notes.push_back(TextOf(chart.notes[i]));
  return data;
}

}  // namespace zelvo::drawing
