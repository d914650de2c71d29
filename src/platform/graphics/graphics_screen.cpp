/*
 * Keeps a one-bit picture and a grid of character codes beside it, and draws points, lines,
 * circles, turtle paths and text. PlotPoint, PlotLine and PlotCircle take world coordinates, which
 * ToPixels maps into the plot area, and Plot drops pixels outside that area. SetPlotArea resets
 * the world range, so SetWorld must come after it. The plotting calls also move the pen, from
 * which DrawPath goes on in pixels. PrintText works in text cells and uses neither the pen nor the
 * plot area.
 */
#include "platform/graphics/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "errors/program_error.h"
#include "platform/graphics/graphics_font.h"

namespace zelvo::platform {
namespace {

// Far beyond the screen, yet safe to convert and to step through.
constexpr double kFarPixels = 1e6;
// Limits one turtle move and also each pen coordinate that DrawPath computes.
constexpr long long kLongestPathMove = 32767;

long long Rounded(double pixel) {
  // Clamping would not catch a NaN, and converting one to an integer is undefined, so it becomes a
  // far-off pixel.
  if (std::isnan(pixel)) return static_cast<long long>(kFarPixels);
  // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<long long>(std::floor(std::clamp(pixel, -kFarPixels, kFarPixels) + 0.5));
}

[[noreturn]] void InvalidArgument(const char* what) {
  throw ProgramError(error_type::kInvalidArgument, what);
}

// One move of a turtle path: its prefixes, its direction in pixels and how
// many pixels it goes.
struct PathMove {
  bool draw = true;
  bool keep_pen = false;
  long long dx = 0;
  long long dy = 0;
  long long count = 1;
};

char UpperAt(std::string_view path, size_t at) {
  const char ch = path[at];
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// B (move without drawing) and N (return the pen afterwards), in any number.
void ReadPathPrefixes(std::string_view path, size_t& at, PathMove& move) {
  // Leaves `at` on the first character that is no prefix, or at the end of the path.
  for (; at < path.size(); ++at) {
    if (UpperAt(path, at) == 'B') {
      move.draw = false;
    } else if (UpperAt(path, at) == 'N') {
      move.keep_pen = true;
    } else {
      return;
    }
  }
}

void SetPathDirection(char direction, PathMove& move) {
  switch (direction) {
    case 'U':
      move.dy = -1;
      break;
    case 'D':
      move.dy = 1;
      break;
    case 'L':
      move.dx = -1;
      break;
    case 'R':
      move.dx = 1;
      break;
    default:
      InvalidArgument("unknown turtle move");
  }
}

// The pixel count after a direction; 1 when no digit follows it.
long long ReadPathCount(std::string_view path, size_t& at) {
  long long count = 0;
  bool has_digits = false;
  for (; at < path.size() && path[at] >= '0' && path[at] <= '9'; ++at) {
    count = count * 10 + (path[at] - '0');
    has_digits = true;
    // Checked after each digit, so a long run of digits cannot overflow the count; 32768 fails at
    // its fifth digit.
    if (count > kLongestPathMove) InvalidArgument("turtle move too long");
  }
  return has_digits ? count : 1;
}

// The move that starts at `at`, which is past it afterwards.
PathMove ReadPathMove(std::string_view path, size_t& at) {
  PathMove move;
  ReadPathPrefixes(path, at, move);
  // Catches a path that holds only prefixes, such as "BN", before the next line reads a character.
  if (at >= path.size()) InvalidArgument("turtle path ends inside a move");
  // For "bu10" the prefix turns drawing off, 'U' sets dy to -1, and the count is read as 10 from
  // just past the letter.
  SetPathDirection(UpperAt(path, at++), move);
  move.count = ReadPathCount(path, at);
  return move;
}

}  // namespace

void GraphicsScreen::Clear() {
  bits_.fill(0);
  text_.fill(0);
  area_left_ = 0;
  area_top_ = 0;
  area_right_ = kWidth - 1;
  area_bottom_ = kHeight - 1;
  // World coordinates equal pixel coordinates after this, so y grows downwards until SetWorld
  // changes it.
  world_left_ = 0;
  world_right_ = kWidth - 1;
  world_bottom_ = kHeight - 1;
  world_top_ = 0;
  pen_x_ = kWidth / 2;
  pen_y_ = kHeight / 2;
}

bool GraphicsScreen::Pixel(int x, int y) const {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return false;
  const int index = y * kWidth + x;
  // Eight pixels share a byte with the leftmost in the top bit: index 10 is byte 1, mask 0x20.
  return (bits_[static_cast<size_t>(index / 8)] & (0x80 >> (index % 8))) != 0;
}

std::uint8_t GraphicsScreen::TextAt(int row, int column) const {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return 0;
  return text_[TextIndex(row - 1, column - 1)];
}

// The index is not checked here, so callers must pass a pixel on the screen.
void GraphicsScreen::SetRaw(int x, int y, bool on) {
  const int index = y * kWidth + x;
  std::uint8_t& byte = bits_[static_cast<size_t>(index / 8)];
  const auto bit = static_cast<std::uint8_t>(0x80 >> (index % 8));
  byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

void GraphicsScreen::SetPlotArea(int left, int top, int right, int bottom) {
  // Tested before any change, so a rejected area leaves the old one in force.
  if (left < 0 || top < 0 || right >= kWidth || bottom >= kHeight || left > right || top > bottom) {
    InvalidArgument("plot area outside the screen");
  }
  area_left_ = left;
  area_top_ = top;
  area_right_ = right;
  area_bottom_ = bottom;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) SetRaw(x, y, false);
  }
  // Each text cell the area touches loses its code, even when only part of it is inside: x 12 to
  // 20 clears the cells with index 1 and 2.
  for (int row = top / kCellPixels; row <= bottom / kCellPixels; ++row) {
    for (int column = left / kCellPixels; column <= right / kCellPixels; ++column) {
      text_[TextIndex(row, column)] = 0;
    }
  }
  world_left_ = left;
  world_right_ = right;
  world_bottom_ = bottom;
  world_top_ = top;
  pen_x_ = (left + right) / 2;
  pen_y_ = (top + bottom) / 2;
}

void GraphicsScreen::SetWorld(double left, double bottom, double right, double top) {
  // Equal edges would make ToPixels divide by zero. Left may be greater than right, and bottom
  // greater than top, which mirrors that axis.
  if (!(std::isfinite(left) && std::isfinite(bottom) && std::isfinite(right) &&
        std::isfinite(top)) ||
      left == right || bottom == top) {
    InvalidArgument("empty world coordinates");
  }
  world_left_ = left;
  world_bottom_ = bottom;
  world_right_ = right;
  world_top_ = top;
}

GraphicsScreen::PixelPoint GraphicsScreen::ToPixels(double x, double y) const {
  // World edges land on the first and last pixel of the area: with area 0 to 100 and world 0 to
  // 10, x 5 gives 50 and x 10 gives 100. Height is subtracted from the bottom because pixel rows
  // count downwards.
  return {
      area_left_ + (x - world_left_) / (world_right_ - world_left_) * (area_right_ - area_left_),
      area_bottom_ -
          (y - world_bottom_) / (world_top_ - world_bottom_) * (area_bottom_ - area_top_)};
}

void GraphicsScreen::Plot(long long x, long long y) {
  if (x < area_left_ || x > area_right_ || y < area_top_ || y > area_bottom_) return;
  SetRaw(static_cast<int>(x), static_cast<int>(y), true);
}

void GraphicsScreen::RasterLine(long long x0, long long y0, long long x1, long long y1) {
  const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
  const long long step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
  // Bresenham's line with one error term for all directions, which needs dy held negative. Both
  // tests below use the same doubled error and may both pass, giving a diagonal step. From (0, 0)
  // to (3, 1) it plots (0, 0), (1, 0), (2, 1) and (3, 1).
  long long error = dx + dy;
  for (;;) {
    Plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

void GraphicsScreen::ClippedLine(PixelPoint from, PixelPoint to) {
  // A world point so far out that its pixel overflows draws nothing.
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
      !std::isfinite(to.y)) {
    return;
  }
  auto inside = [this](long long x, long long y) {
    return x >= area_left_ && x <= area_right_ && y >= area_top_ && y <= area_bottom_;
  };
  const long long x0 = Rounded(from.x), y0 = Rounded(from.y);
  const long long x1 = Rounded(to.x), y1 = Rounded(to.y);
  if (inside(x0, y0) && inside(x1, y1)) {
    RasterLine(x0, y0, x1, y1);
    return;
  }
  // Cut the segment to the plot area first (Liang-Barsky), so a far end
  // costs nothing and the visible part keeps its slope.
  const double dx = to.x - from.x, dy = to.y - from.y;
  double t0 = 0, t1 = 1;
  // Here p is the movement towards one edge and q the room left before it. Negative p means the
  // segment is entering and raises t0, positive p means it is leaving and lowers t1, and zero
  // means it runs parallel and survives only on the inner side. From x -10 to 10 with the left
  // edge at 0, p is -20 and q is -10, so t0 becomes 0.5 and the line starts at x 0.
  auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (clip(-dx, from.x - area_left_) && clip(dx, area_right_ - from.x) &&
      clip(-dy, from.y - area_top_) && clip(dy, area_bottom_ - from.y)) {
    RasterLine(Rounded(from.x + t0 * dx), Rounded(from.y + t0 * dy), Rounded(from.x + t1 * dx),
               Rounded(from.y + t1 * dy));
  }
}

void GraphicsScreen::PlotPoint(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const PixelPoint point = ToPixels(x, y);
  // The pen moves even when the point lies outside the area and is not drawn.
  pen_x_ = Rounded(point.x);
  pen_y_ = Rounded(point.y);
  Plot(pen_x_, pen_y_);
}

void GraphicsScreen::PlotLine(double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    return;
  }
  const PixelPoint to = ToPixels(x1, y1);
  ClippedLine(ToPixels(x0, y0), to);
  // The pen takes the unclipped end, so a path drawn next starts from there even if it is out of
  // view.
  pen_x_ = Rounded(to.x);
  pen_y_ = Rounded(to.y);
}

void GraphicsScreen::PlotCircle(double x, double y, double radius) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
  const PixelPoint centre = ToPixels(x, y);
  const long long cx = Rounded(centre.x), cy = Rounded(centre.y);
  pen_x_ = cx;
  pen_y_ = cy;
  // Only the horizontal world scale sets the size; the height follows from kCircleAspect, whatever
  // the vertical scale is.
  const double pixels_per_unit =
      std::abs((area_right_ - area_left_) / (world_right_ - world_left_));
  const double rx = std::min(std::abs(radius) * pixels_per_unit, kFarPixels);
  const double ry = rx * kCircleAspect;
  // A zero radius is drawn as a point, which also keeps the divisions by rx below away from zero.
  if (!std::isfinite(rx) || rx == 0) {
    Plot(cx, cy);
    return;
  }
  // Stepping along x draws the flat top and bottom, stepping along y the
  // steep sides; together the outline has no gaps. Only the steps that can
  // reach the plot area are taken.
  const auto reach_x = static_cast<long long>(std::floor(rx));
  // With rx 50, centre x -20 and the area starting at 0, dx begins at 20 instead of -50.
  for (long long dx = std::max(-reach_x, area_left_ - cx);
       dx <= std::min(reach_x, area_right_ - cx); ++dx) {
    const double ratio = static_cast<double>(dx) / rx;
    const long long dy = Rounded(ry * std::sqrt(std::max(0.0, 1 - ratio * ratio)));
    Plot(cx + dx, cy - dy);
    Plot(cx + dx, cy + dy);
  }
  const auto reach_y = static_cast<long long>(std::floor(ry));
  for (long long dy = std::max(-reach_y, area_top_ - cy);
       dy <= std::min(reach_y, area_bottom_ - cy); ++dy) {
    const double ratio = static_cast<double>(dy) / ry;
    const long long dx = Rounded(rx * std::sqrt(std::max(0.0, 1 - ratio * ratio)));
    Plot(cx - dx, cy + dy);
    Plot(cx + dx, cy + dy);
  }
}

void GraphicsScreen::DrawPath(std::string_view path) {
  size_t at = 0;
  while (at < path.size()) {
    if (path[at] == ' ' || path[at] == ';') {
      ++at;
      continue;
    }
    // Each move is drawn before the next is read, so when a bad move throws, the earlier ones are
    // already on the screen.
    const PathMove move = ReadPathMove(path, at);
    // Keeps the pen bounded however many moves a path strings together.
    const long long x =
        std::clamp(pen_x_ + move.dx * move.count, -kLongestPathMove, kLongestPathMove);
    const long long y =
        std::clamp(pen_y_ + move.dy * move.count, -kLongestPathMove, kLongestPathMove);
    if (move.draw) {
      // The pen is already in pixels, so the world scale does not apply. From (100, 50), "R10"
      // draws to (110, 50), both ends included.
      ClippedLine({static_cast<double>(pen_x_), static_cast<double>(pen_y_)},
                  {static_cast<double>(x), static_cast<double>(y)});
    }
    if (!move.keep_pen) {
      pen_x_ = x;
      pen_y_ = y;
    }
  }
}

void GraphicsScreen::PrintText(int row, int column, std::string_view text) {
  // Text stays on its row: what would pass the right edge is dropped.
  if (row < 1 || row > kTextRows) return;
  for (char ch : text) {
    if (column > kTextColumns) return;
    // Characters left of column 1 are skipped but still advance the column, so the rest keeps its
    // place.
    if (column >= 1) {
      // A NUL would read back as "no text here"; it prints as a blank.
      const std::uint8_t code = ch == '\0' ? ' ' : static_cast<std::uint8_t>(ch);
      const GlyphRows& glyph = GraphicsGlyph(code);
      const int x0 = (column - 1) * kCellPixels, y0 = (row - 1) * kCellPixels;
      for (int r = 0; r < kCellPixels; ++r) {
        for (int c = 0; c < kCellPixels; ++c) {
          // Clear glyph pixels are written too, so the character replaces what was drawn in the
          // cell.
          SetRaw(x0 + c, y0 + r, (glyph[static_cast<size_t>(r)] & (0x80 >> c)) != 0);
        }
      }
      // This code is what TextAt returns until the cell is printed again or cleared.
      text_[TextIndex(row - 1, column - 1)] = code;
    }
    ++column;
  }
}

}  // namespace zelvo::platform
