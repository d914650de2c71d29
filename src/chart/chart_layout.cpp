/*
 * Arranges a chart on a canvas of the given size, each step building on the ones before. The
 * height of the titles fixes the top of the plot, Frame then picks the axes and the plot's edges,
 * and from there on ChartFrame::At turns flows and values into drawing units. The order is also
 * the painting order: grid, axes and guides lie under the curve, the marks lie over it and the
 * design label comes last. Text widths are estimates per character, so no font is opened here.
 */
#include "chart/chart_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_numbers.h"
#include "chart/smooth_curve.h"
#include "platform/text/number_text.h"

namespace zelvo::chart {
namespace {

// Sizes in drawing units.
constexpr double kMargin = 40;
constexpr double kTitleSize = 34;
constexpr double kLineSize = 24;
constexpr double kNoteSize = 22;
constexpr double kTickSize = 21;
constexpr double kCaptionSize = 24;
constexpr double kDesignLabelSize = 22;
constexpr double kLineGap = 1.45;  // baseline to baseline, in sizes
constexpr double kTickLength = 9;
constexpr double kTickGap = 8;     // from a tick mark to its label
constexpr double kRightRoom = 45;  // half the widest x label beyond the frame
constexpr double kPointRadius = 8;
constexpr double kDesignRadius = 11;
constexpr double kLabelOffset = 18;

constexpr Grey kGridGrey = 0.84;
constexpr Grey kGuideGrey = 0.45;

// DejaVu Sans advances per em: digits 0.636, comma and point 0.318; enough
// to make room for a label before it is drawn.
double DigitsWidth(const std::string& text, double size) {
  double width = 0;
  // "12.5" at size 21 counts 3 x 0.636 + 0.318 = 2.226 em, about 46.7 units.
  for (char c : text) width += (c == ',' || c == '.') ? 0.318 : 0.636;
  return width * size;
}

// DejaVu Sans in mixed text: about 0.49 em a character, 0.58 in bold (as
// measured on the chart's own lines), taken a little wider; enough to
// decide a side or where a line breaks.
double TextWidth(const std::string& text, double size, bool bold = true) {
  // size() counts bytes, so a character that takes several bytes in UTF-8 makes the estimate
  // wider, never narrower.
  return (bold ? 0.62 : 0.53) * size * static_cast<double>(text.size());
}

// The text in lines no wider than `width`, broken at blanks.
std::vector<std::string> Wrapped(const std::string& text, double size, bool bold, double width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The test needs a line already begun, so a word wider than the room gets a line of its own
    // and is not split; without it an empty line would be pushed before such a word.
    if (!line.empty() && TextWidth(longer, size, bold) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = end + 1;
  }
  // Empty text still gives one empty line, so the result has at least one entry.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

Label Text(Point at, std::string text, double size, bool bold = false,
           Label::Anchor anchor = Label::Anchor::kStart) {
  Label label;
  label.at = at;
  label.text = std::move(text);
  label.size = size;
  label.bold = bold;
  label.anchor = anchor;
  return label;
}

Path Line(Point from, Point to, double width, Grey colour, bool dashed = false) {
  Path path;
  path.points = {from, to};
  path.line_width = width;
  path.colour = colour;
  path.dashed = dashed;
  return path;
}

class Layouter {
 public:
  // Only a reference to the chart is kept, so the chart must outlive the Layouter.
  Layouter(const ChartData& chart, double width, double height) : chart_(chart) {
    layout_.drawing.width = width;
    layout_.drawing.height = height;
    layout_.drawing.title = chart.title + ": " + chart.y_caption + " vs " + chart.x_caption;
  }

  // Can run only once per Layouter, as the finished layout is moved out at the end. Frame must
  // come before the steps below it, which all read the frame's edges or axes.
  ChartLayout Build() {
    double y = Titles();
    Frame(y);
    Grid();
    Axes();
    DesignGuides();
    Curve();
    Marks();
    DesignLabel();
    return std::move(layout_);
  }

 private:
  template <typename Kind>
  void Add(const Kind& shape) {
    // Naming the alternative builds it in place; Kind has to be one of the types in Shape.
    layout_.drawing.shapes.emplace_back(std::in_place_type<Kind>, shape);
  }

  // The title, the line and the notes, centred; gives where the plot may start.
  double Titles() {
    const double middle = layout_.drawing.width / 2;
    const double room = layout_.drawing.width - 2 * kMargin;
    double y = kMargin;
    auto lines = [&](const std::string& text, double size, bool bold) {
      for (std::string& line : Wrapped(text, size, bold, room)) {
        // y is the baseline. The first line drops by its full size to keep its letters below the
        // margin, later ones by kLineGap sizes: a one-line title sits at 40 + 34 = 74, the line
        // under it at 74 + 24 x 1.45 = 108.8. The exact comparison works because y is still the
        // untouched constant before the first line.
        y += y == kMargin ? size : size * kLineGap;
        Add(Text({middle, y}, std::move(line), size, bold, Label::Anchor::kMiddle));
      }
    };
    lines(chart_.title, kTitleSize, true);
    lines(chart_.line, kLineSize, false);
    for (const std::string& note : chart_.notes) lines(note, kNoteSize, true);
    return y + kTickSize * 1.8;
  }

  void Frame(double top) {
    ChartFrame& frame = layout_.frame;
    // Both axes begin at 0, so the search does too. If no point is above 0, AxisScaleFor falls
    // back to an axis from 0 to 1.
    double largest_flow = 0, largest_value = 0;
    for (const ChartPoint& point : chart_.points) {
      largest_flow = std::max(largest_flow, point.flow);
      largest_value = std::max(largest_value, point.value);
    }
    frame.x_axis = AxisScaleFor(largest_flow);
    frame.y_axis = AxisScaleFor(largest_value);
    double widest_label = 0;
    for (const std::string& label : frame.y_axis.TickLabels()) {
      widest_label = std::max(widest_label, DigitsWidth(label, kTickSize));
    }
    // The value axis must be chosen before this, because its widest label sets the left edge. From
    // the canvas edge inwards come margin, upright caption, label, gap and tick: with "100" as the
    // widest label that is 40 + 34.8 + 40.1 + 8 + 9, about 131.9.
    frame.left = kMargin + kCaptionSize * kLineGap + widest_label + kTickLength + kTickGap;
    frame.right = layout_.drawing.width - kMargin - kRightRoom;
    frame.top = top;
    // Leaves 112.8 units below the frame for the tick marks, their labels and the flow caption.
    frame.bottom = layout_.drawing.height - kMargin - kCaptionSize * kLineGap - kTickSize -
                   kTickLength - kTickGap;
  }

  void Grid() {
    const ChartFrame& f = layout_.frame;
    // Starts at 1 and stops before the last step because the frame itself is drawn at both ends.
    // An axis of one step gets no grid line.
    for (int k = 1; k < f.x_axis.steps; ++k) {
      const double x = f.At(k * f.x_axis.step, 0).x;
      Add(Line({x, f.top}, {x, f.bottom}, 1.5, kGridGrey));
    }
    for (int k = 1; k < f.y_axis.steps; ++k) {
      const double y = f.At(0, k * f.y_axis.step).y;
      Add(Line({f.left, y}, {f.right, y}, 1.5, kGridGrey));
    }
  }

  void Axes() {
    const ChartFrame& f = layout_.frame;
    Path frame;
    // The first corner is repeated at the end, since a Path has no closing line of its own.
    frame.points = {{f.left, f.top},
                    {f.right, f.top},
                    {f.right, f.bottom},
                    {f.left, f.bottom},
                    {f.left, f.top}};
    frame.line_width = 2;
    Add(frame);
    const auto x_labels = f.x_axis.TickLabels();
    // TickLabels gives steps + 1 texts, one for 0 as well, so the index is still in range at k =
    // steps.
    for (int k = 0; k <= f.x_axis.steps; ++k) {
      const double x = f.At(k * f.x_axis.step, 0).x;
      Add(Line({x, f.bottom}, {x, f.bottom + kTickLength}, 2, kBlack));
      Add(Text({x, f.bottom + kTickLength + kTickGap + kTickSize}, x_labels[k], kTickSize, false,
               Label::Anchor::kMiddle));
    }
    const auto y_labels = f.y_axis.TickLabels();
    for (int k = 0; k <= f.y_axis.steps; ++k) {
      const double y = f.At(0, k * f.y_axis.step).y;
      Add(Line({f.left - kTickLength, y}, {f.left, y}, 2, kBlack));
      // A label is placed by its baseline; lowering it by 0.36 of its size, 7.56 units, brings the
      // middle of the digits level with the tick.
      Add(Text({f.left - kTickLength - kTickGap, y + 0.36 * kTickSize}, y_labels[k], kTickSize,
               false, Label::Anchor::kEnd));
    }
    Add(Text({(f.left + f.right) / 2, layout_.drawing.height - kMargin}, chart_.x_caption,
             kCaptionSize, true, Label::Anchor::kMiddle));
    // Once turned, the letters rise to the left of their baseline, so the baseline is set one size
    // in from the margin, at 40 + 24 = 64, to keep them out of it.
    Label y_caption = Text({kMargin + kCaptionSize, (f.top + f.bottom) / 2}, chart_.y_caption,
                           kCaptionSize, true, Label::Anchor::kMiddle);
    y_caption.upright = true;
    Add(y_caption);
  }

  Point Design() const {
    return layout_.frame.At(chart_.DesignPoint().flow, chart_.DesignPoint().value);
  }

  // Dashed from the design point down to the flow axis and across to the
  // value axis, where an engineer reads it off.
  void DesignGuides() {
    const ChartFrame& f = layout_.frame;
    const Point design = Design();
    Add(Line(design, {design.x, f.bottom}, 1.5, kGuideGrey, true));
    Add(Line(design, {f.left, design.y}, 1.5, kGuideGrey, true));
  }

  void Curve() {
    std::vector<Point> points;
    for (const ChartPoint& point : chart_.points) {
      points.push_back(layout_.frame.At(point.flow, point.value));
    }
    Path curve;
    curve.kind = Path::Kind::kCurves;
    // The result must have the form kCurves asks for: a start point, then two control points and
    // an end point per segment.
    curve.points = SmoothCurveThrough(points);
    curve.line_width = 3;
    Add(curve);
  }

  // Open circles for the curve's points, the design point filled and larger.
  void Marks() {
    for (size_t i = 0; i < chart_.points.size(); ++i) {
      const ChartPoint& point = chart_.points[i];
      const bool design = static_cast<int>(i) == kDesignPointIndex;
      Circle mark;
      mark.centre = layout_.frame.At(point.flow, point.value);
      mark.radius = design ? kDesignRadius : kPointRadius;
      // The white fill hides the curve inside an open circle, which works only because Curve has
      // added its path before the marks.
      mark.fill = design ? kBlack : kWhite;
      mark.line_width = 2.5;
      Add(mark);
    }
  }

  // Up and to the left of the point, where a rising curve leaves room;
  // below and to the right when the point is too near the top.
  void DesignLabel() {
    const ChartFrame& f = layout_.frame;
    const Point design = Design();
    const std::string text = DesignPointLabel(chart_);
    Label label = Text({design.x - kLabelOffset, design.y - kLabelOffset}, text, kDesignLabelSize,
                       true, Label::Anchor::kEnd);
    // The baseline is 18 above the point and the letters reach about 22 higher, so the point must
    // lie more than 40 units below the frame's top.
    const bool room_above = design.y - kLabelOffset - kDesignLabelSize > f.top;
    const bool room_left = design.x - kLabelOffset - TextWidth(text, kDesignLabelSize) > f.left;
    if (!room_above || !room_left) {
      label.at = {design.x + kLabelOffset, design.y + kLabelOffset + kDesignLabelSize};
      label.anchor = Label::Anchor::kStart;
      // The third choice, below and to the left, for a text that would run over the frame's right
      // edge.
      if (label.at.x + TextWidth(text, kDesignLabelSize) > f.right) {
        label.at.x = design.x - kLabelOffset;
        label.anchor = Label::Anchor::kEnd;
      }
    }
    // The label can cross grid lines, guides or the curve; the white edge keeps it legible there.
    label.halo = true;
    Add(label);
  }

  const ChartData& chart_;
  ChartLayout layout_;
};

}  // namespace

// Scales linearly without clipping. With left 100, right 900 and an axis ending at 200, a flow of
// 50 lands at 100 + 800 x 50 / 200 = 300. Value 0 lies on the bottom edge and larger values are
// subtracted from it because y grows downwards. Both axes need an End() other than 0, so Frame
// must have set them.
Point ChartFrame::At(double flow, double value) const {
  return {left + (right - left) * flow / x_axis.End(),
          bottom - (bottom - top) * value / y_axis.End()};
}

std::string DesignPointLabel(const ChartData& chart) {
  const ChartPoint& design = chart.DesignPoint();
  // The design flow as the case gives it: 100, 37.5.
  std::string flow = platform::ShortestNumberText(design.flow);
  // Without a unit the blank is left out too, so the comma follows the number directly.
  if (!chart.flow_unit.empty()) flow += " " + chart.flow_unit;
  return "Design point: " + flow + ", " + SignificantText(design.value, 3) + " " + chart.value_unit;
}

ChartLayout LayOutChart(const ChartData& chart, double width, double height) {
  return Layouter(chart, width, height).Build();
}

}  // namespace zelvo::chart
