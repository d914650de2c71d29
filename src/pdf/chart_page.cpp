/*
 * Paints one page on a cairo context, working downwards in points: a heading with a rule, the
 * system-curve chart, then a table of the same points. The chart is laid out in its own drawing
 * units and scaled to the width between the margins, and its scaled height decides where the table
 * starts. The table's text is prepared first, column by column, and then painted row by row, both
 * from the same chart data.
 */
#include "pdf/chart_page.h"

#include <string>
#include <vector>

#include "chart/chart_cairo.h"
#include "chart/chart_layout.h"
#include "chart/chart_numbers.h"

namespace zelvo::pdf {
namespace {

using chart::Label;

constexpr double kSideMargin = 54;  // 0.75 in
constexpr double kHeadingBaseline = 40;
constexpr double kHeadingSize = 9;
constexpr double kTopMargin = 60;
// The chart is laid out on this many drawing units across, then scaled to
// the page: its type comes out at about 8 to 13 points.
constexpr double kChartUnitsAcross = 1150;
constexpr double kChartAspect = 1.3;  // width to height: taller than the pictures, as the page is

constexpr double kTableGap = 26;
constexpr double kTableTitleSize = 11;
constexpr double kTableTextSize = 9.5;
constexpr double kRowHeight = 15;
constexpr double kRuleWidth = 0.75;
constexpr double kCellPadding = 6;

// A heading of two lines, the quantity over its unit, keeps the columns
// narrow enough for any paper.
struct Column {
  std::string heading, heading_unit;
  std::vector<std::string> cells;
};

// "Flow Rate [GPM]" as "Flow Rate" over "[GPM]".
Column Headed(const std::string& caption) {
  // Searching from the end splits at the last bracket, so an earlier one stays in the heading. The
  // blank before the bracket is dropped; a caption without a unit leaves the second heading line
  // empty.
  const size_t unit = caption.rfind(" [");
  if (unit == std::string::npos) return {caption, "", {}};
  return {caption.substr(0, unit), caption.substr(unit + 1), {}};
}

std::vector<Column> TableColumns(const chart::ChartData& chart) {
  std::vector<double> flows, values;
  for (const auto& point : chart.points) {
    flows.push_back(point.flow);
    values.push_back(point.value);
  }
  // The decimals are settled from the whole column before any cell is formatted, so that the
  // numbers in a column share one precision.
  const int flow_decimals = chart::ColumnDecimals(flows);
  const int value_decimals = chart::ColumnDecimals(values);
  // The order here must match the indices 0 to 4 used in the loop below, which gives each column
  // one cell per point.
  std::vector<Column> columns = {{"Point", "% of design", {}},
                                 Headed(chart.x_caption),
                                 Headed(chart.y_caption),
                                 Headed("Velocity [ft/s]"),
                                 {"Reynolds", "Number", {}}};
  for (const auto& point : chart.points) {
    columns[0].cells.push_back(std::to_string(point.percent_of_design) + " %");
    columns[1].cells.push_back(chart::FixedText(point.flow, flow_decimals));
    // The star refers to the footnote that PaintTable adds under the same flag, so the two must
    // change together.
    columns[2].cells.push_back(chart::FixedText(point.value, value_decimals) +
                               (point.line_overloaded ? " *" : ""));
    columns[3].cells.push_back(chart::FixedText(point.velocity, 2));
    columns[4].cells.push_back(chart::FixedText(point.reynolds_number, 0));
  }
  return columns;
}

void Rule(cairo_t* context, double left, double right, double y) {
  // Drops any path left in the context, which the stroke would otherwise draw along with the rule.
  cairo_new_path(context);
  cairo_move_to(context, left, y);
  cairo_line_to(context, right, y);
  cairo_set_line_width(context, kRuleWidth);
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_stroke(context);
}

Label Text(double x, double y, std::string text, double size, bool bold, Label::Anchor anchor) {
  Label label;
  label.at = {x, y};
  label.text = std::move(text);
  label.size = size;
  label.bold = bold;
  label.anchor = anchor;
  return label;
}

// Columns of equal width across the chart's width, every cell right-aligned.
void PaintTable(cairo_t* context, const chart::ChartData& chart, chart::ChartFaces& faces,
                double left, double right, double top) {
  const std::vector<Column> columns = TableColumns(chart);
  // y is the running baseline of the text. It is moved down before each item is drawn, here by the
  // title's size so that the title hangs below `top` instead of standing on it.
  double y = top + kTableTitleSize;
  PaintLabel(context,
             Text(left, y, "System curve points", kTableTitleSize, true, Label::Anchor::kStart),
             faces);
  y += kRowHeight * 0.6;
  Rule(context, left, right, y);
  const double column_width = (right - left) / static_cast<double>(columns.size());
  // The right edge of a column's text, short of the column's end by the padding. On paper 612
  // points wide the five columns are 504 / 5 = 100.8 points each, so the first one's text ends at
  // 54 + 100.8 - 6 = 148.8.
  auto cell_right = [&](size_t column) {
    return left + column_width * static_cast<double>(column + 1) - kCellPadding;
  };
  y += kRowHeight;
  for (size_t c = 0; c < columns.size(); ++c) {
    PaintLabel(
        context,
        Text(cell_right(c), y, columns[c].heading, kTableTextSize, true, Label::Anchor::kEnd),
        faces);
    PaintLabel(context,
               Text(cell_right(c), y + kRowHeight * 0.85, columns[c].heading_unit, kTableTextSize,
                    false, Label::Anchor::kEnd),
               faces);
  }
  // Steps over the unit line drawn just above, which was placed with the same 0.85 of a row; the
  // two factors have to agree or the rule would run into the units.
  y += kRowHeight * 0.85;
  y += kRowHeight * 0.45;
  Rule(context, left, right, y);
  bool any_overloaded = false;
  for (size_t row = 0; row < chart.points.size(); ++row) {
    y += kRowHeight;
    // Rows follow the order of chart.points, so the design point's index there also picks the bold
    // row.
    const bool design = static_cast<int>(row) == chart::kDesignPointIndex;
    any_overloaded = any_overloaded || chart.points[row].line_overloaded;
    for (size_t c = 0; c < columns.size(); ++c) {
      PaintLabel(context,
                 Text(cell_right(c), y, columns[c].cells[row], kTableTextSize, design,
                      Label::Anchor::kEnd),
                 faces);
    }
  }
  y += kRowHeight * 0.45;
  Rule(context, left, right, y);
  y += kRowHeight;
  PaintLabel(context,
             Text(left, y, "Design point in bold.", kTableTextSize, false, Label::Anchor::kStart),
             faces);
  if (any_overloaded) {
    y += kRowHeight;
    PaintLabel(context,
               Text(left, y, "* Line overloaded: the drop is that of the limit flow.",
                    kTableTextSize, true, Label::Anchor::kStart),
               faces);
  }
}

}  // namespace

void PaintChartPage(cairo_t* context, const chart::ChartData& chart, chart::ChartFaces& faces,
                    const PaperSize& paper, const std::string& document_title) {
  const double width = paper.width_pt - 2 * kSideMargin;
  PaintLabel(context,
             Text(kSideMargin, kHeadingBaseline, document_title, kHeadingSize, false,
                  Label::Anchor::kStart),
             faces);
  PaintLabel(context,
             Text(kSideMargin + width, kHeadingBaseline, "ZELVO System Curve", kHeadingSize, false,
                  Label::Anchor::kEnd),
             faces);
  Rule(context, kSideMargin, kSideMargin + width, kHeadingBaseline + 5);
  const double units_down = kChartUnitsAcross / kChartAspect;
  // On paper 612 points wide the chart gets 612 - 108 = 504 points, a scale of about 0.438; its
  // height on the page is then 504 / 1.3, about 388 points.
  const double scale = width / kChartUnitsAcross;
  const chart::ChartLayout layout = chart::LayOutChart(chart, kChartUnitsAcross, units_down);
  cairo_save(context);
  // The translation comes before the scaling so that the margins count in points; the other way
  // round, the side margin of 54 would shrink to about 24. The restore then brings back points for
  // the table.
  cairo_translate(context, kSideMargin, kTopMargin);
  cairo_scale(context, scale, scale);
  chart::PaintDrawing(context, layout.drawing, faces);
  cairo_restore(context);
  // units_down is in drawing units and needs the scale to become points. With the numbers above,
  // the table starts at about 60 + 388 + 26 = 474.
  PaintTable(context, chart, faces, kSideMargin, kSideMargin + width,
             kTopMargin + units_down * scale + kTableGap);
}

}  // namespace zelvo::pdf
