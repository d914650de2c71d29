/*
 * Turns a ChartDrawing into the text of an SVG document. SvgOfDrawing writes the header, title and
 * white ground, then visits the shapes in their order, each becoming one element line through
 * ShapeElement. The element functions share Number for lengths, Colour for greys and Escaped for
 * text, and ChartSvg feeds the whole with a layout at the picture size.
 */
#include "chart/chart_svg.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_layout.h"
#include "chart/chart_numbers.h"

namespace zelvo::chart {
namespace {

// Two decimals are finer than any screen or printer shows.
std::string Number(double value) {
  // The two decimals put a point in every finite number, so stripping zeros stops there at the
  // latest: "100.00" becomes "100." and then "100". A tiny negative goes from "-0.00" to "-0" and
  // is written "0".
  std::string text = FixedDigits(value, 2);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string Colour(Grey grey) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Clamped first so that both hex digits stay within the table: 0.5 gives 127.5, rounded to 128,
  // and so "#808080".
  const auto level = static_cast<unsigned>(std::lround(std::clamp(grey, 0.0, 1.0) * 255));
  const std::string byte = {kHex[level / 16], kHex[level % 16]};
  return "#" + byte + byte + byte;
}

// Works character by character in one pass, so the ampersands it writes itself are not escaped
// again.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

std::string PathElement(const Path& path) {
  std::string d;
  for (size_t i = 0; i < path.points.size(); ++i) {
    // A curve path holds its start and then three points per segment, so "C" comes before points
    // 1, 4, 7 and the two points after each follow without a letter. Seven points read M, C,
    // blank, blank, C, blank, blank.
    const char* command = i == 0                             ? "M"
                          : path.kind == Path::Kind::kCurves ? (i % 3 == 1 ? "C" : "")
                                                             : "L";
    if (!d.empty()) d += ' ';
    d += command;
    d += Number(path.points[i].x) + "," + Number(path.points[i].y);
  }
  std::string element = "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Colour(path.colour) +
                        "\" stroke-width=\"" + Number(path.line_width) +
                        "\" stroke-linejoin=\"round\" stroke-linecap=\"butt\"";
  if (path.dashed) {
    // Dashes scale with the line: a width of 2 gives dashes of 8 and gaps of 6.
    element += " stroke-dasharray=\"" + Number(4 * path.line_width) + "," +
               Number(3 * path.line_width) + "\"";
  }
  return element + "/>\n";
}

std::string CircleElement(const Circle& circle) {
  return "<circle cx=\"" + Number(circle.centre.x) + "\" cy=\"" + Number(circle.centre.y) +
         "\" r=\"" + Number(circle.radius) + "\" fill=\"" + Colour(circle.fill) + "\" stroke=\"" +
         Colour(circle.outline) + "\" stroke-width=\"" + Number(circle.line_width) + "\"/>\n";
}

std::string TextElement(const Label& label) {
  // Indexed by the numeric value of label.anchor, so the order here has to match that enum's.
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  std::string element = "<text x=\"" + Number(label.at.x) + "\" y=\"" + Number(label.at.y) +
                        "\" font-size=\"" + Number(label.size) + "\"";
  if (label.bold) element += " font-weight=\"bold\"";
  element += std::string(" text-anchor=\"") + kAnchors[static_cast<int>(label.anchor)] + "\"";
  if (label.upright) {
    // Turned about the label's own position, so the text stays anchored there and reads upwards.
    element += " transform=\"rotate(-90 " + Number(label.at.x) + " " + Number(label.at.y) + ")\"";
  }
  if (label.halo) {
    // The stroke is painted before the fill and half its width lies outside the letters: size 24
    // gives a stroke of 6 and a white rim of 3.
    element += " stroke=\"#ffffff\" stroke-width=\"" + Number(label.size / 4) +
               "\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  }
  return element + ">" + Escaped(label.text) + "</text>\n";
}

// The visitor for std::visit; a new kind of shape needs its own overload here.
struct ShapeElement {
  std::string operator()(const Path& path) const { return PathElement(path); }
  std::string operator()(const Circle& circle) const { return CircleElement(circle); }
  std::string operator()(const Label& label) const { return TextElement(label); }
};

}  // namespace

std::string SvgOfDrawing(const ChartDrawing& drawing) {
  const std::string width = Number(drawing.width);
  const std::string height = Number(drawing.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  svg += "<title>" + Escaped(drawing.title) + "</title>\n";
  // SVG paints in document order, so the white ground has to come before the shapes.
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
  svg += std::string("<g font-family=\"") + kChartFontFamily + ", sans-serif\" fill=\"#000000\">\n";
  for (const Shape& shape : drawing.shapes) svg += std::visit(ShapeElement{}, shape);
  svg += "</g>\n</svg>\n";
  return svg;
}

std::string ChartSvg(const ChartData& chart) {
  return SvgOfDrawing(LayOutChart(chart, kPictureWidth, kPictureHeight).drawing);
}

}  // namespace zelvo::chart
