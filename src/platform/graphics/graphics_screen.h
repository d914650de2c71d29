#pragma once
// The 640x200 two-colour graphics screen: a framebuffer of pixels that are
// on (foreground) or off (background), with text in an 80x25 grid of 8x8
// cells on top of it.
//
// Drawing goes through a plot area, a pixel rectangle that clips everything
// drawn in it, and world coordinates mapped onto that area with y upwards.
// A "pen" remembers the last point drawn; turtle paths start from it.
//
// The display's pixels are not square: 640x200 fills a 4:3 picture, so a
// pixel is 2.4 times as tall as it is wide. A circle that looks round has a
// vertical radius of 5/12 of its horizontal one, counted in pixels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelvo::platform {

class GraphicsScreen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 200;
  static constexpr int kCellPixels = 8;
  static constexpr int kTextRows = kHeight / kCellPixels;    // 25
  static constexpr int kTextColumns = kWidth / kCellPixels;  // 80
  static constexpr double kCircleAspect = 5.0 / 12.0;

  GraphicsScreen() { Clear(); }

  // Every pixel off, no text; the plot area is the whole screen with world
  // coordinates equal to pixel coordinates; the pen at the centre.
  void Clear();

  // x 0..639 from the left, y 0..199 from the top; false off the screen.
  bool Pixel(int x, int y) const;
  // The character drawn in a text cell (1-based row and column), 0 when the
  // cell holds no text.
  std::uint8_t TextAt(int row, int column) const;

  // The plot area, corners included; its pixels are switched off and the
  // text in cells it touches is forgotten. World coordinates are reset to
  // its pixels.
  void SetPlotArea(int left, int top, int right, int bottom);
  // World coordinates of the plot area's corners: (left, bottom) at its
  // lower left, (right, top) at its upper right.
  void SetWorld(double left, double bottom, double right, double top);

  // Drawing in world coordinates, clipped to the plot area; each leaves the
  // pen at the point it ends on (a circle at its centre). Points that are
  // not finite draw nothing.
  void PlotPoint(double x, double y);
  void PlotLine(double x0, double y0, double x1, double y1);
  // `radius` counts in horizontal world units.
  void PlotCircle(double x, double y, double radius);

  // A turtle path from the pen, in pixels: U, D, L, R with a pixel count
  // (1 when none is given); B before a move makes it without drawing, N
  // before a move returns the pen afterwards. Blanks and ";" separate.
  // Anything else raises ProgramError (invalid argument).
  void DrawPath(std::string_view path);

  // Text from a cell on: each character replaces the 64 pixels of its cell.
  // What falls outside the 80 x 25 cells is dropped; text never wraps onto
  // the next row.
  void PrintText(int row, int column, std::string_view text);

 private:
  struct PixelPoint {
    double x;
    double y;
  };
  PixelPoint ToPixels(double x, double y) const;
  void Plot(long long x, long long y);
  void RasterLine(long long x0, long long y0, long long x1, long long y1);
  void ClippedLine(PixelPoint from, PixelPoint to);
  void SetRaw(int x, int y, bool on);

  // Where a text cell (0-based) stands in text_, row by row.
  static std::size_t TextIndex(int row, int column) {
    return static_cast<std::size_t>(row) * kTextColumns + static_cast<std::size_t>(column);
  }

  std::array<std::uint8_t, std::size_t{kWidth} * kHeight / 8> bits_{};
  std::array<std::uint8_t, std::size_t{kTextRows} * kTextColumns> text_{};
  int area_left_ = 0, area_top_ = 0, area_right_ = kWidth - 1, area_bottom_ = kHeight - 1;
  double world_left_ = 0, world_bottom_ = kHeight - 1, world_right_ = kWidth - 1, world_top_ = 0;
  long long pen_x_ = kWidth / 2, pen_y_ = kHeight / 2;
};

}  // namespace zelvo::platform
