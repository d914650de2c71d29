#pragma once
// A chart laid out as plain shapes and texts in drawing units, y downwards,
// in the order they are painted; each painter (cairo, SVG) only renders it.

#include <string>
#include <variant>
#include <vector>

namespace zelvo::chart {

// A grey level: 0 black, 1 white.
using Grey = double;
inline constexpr Grey kBlack = 0;
inline constexpr Grey kWhite = 1;

struct Point {
  double x = 0, y = 0;
};

// A move to the first point, then a straight line to each next one, or a
// cubic Bezier through two control points to every third one.
struct Path {
  enum class Kind { kLines, kCurves };
  Kind kind = Kind::kLines;
  std::vector<Point> points;
  double line_width = 1;
  Grey colour = kBlack;
  bool dashed = false;
};

struct Circle {
  Point centre;
  double radius = 1;
  Grey fill = kWhite;
  Grey outline = kBlack;
  double line_width = 1;
};

struct Label {
  enum class Anchor { kStart, kMiddle, kEnd };
  Point at;  // the baseline's start, middle or end
  std::string text;
  double size = 10;
  bool bold = false;
  Anchor anchor = Anchor::kStart;
  bool upright = false;  // turned a quarter anticlockwise, reading upwards
  bool halo = false;     // a white edge, readable over the grid
};

using Shape = std::variant<Path, Circle, Label>;

struct ChartDrawing {
  double width = 0, height = 0;
  std::string title;  // of the whole picture, for viewers that name it
  std::vector<Shape> shapes;
};

inline constexpr const char* kChartFontFamily = "DejaVu Sans";

}  // namespace zelvo::chart
