#pragma once
// A plot of up to two series of points against one horizontal quantity on
// the graphics screen: a square frame with an optional 10x10 grid, a circle
// at each point of the first series, a small rectangle at each point of the
// second, optional joining lines, titles, tick values and power-of-ten scale
// notes.

#include <array>
#include <string>

#include "platform/graphics/graphics_screen.h"

namespace zelvo::results {

inline constexpr int kMaxCurvePoints = 10;

// One value per point, the first point at index 0.
using CurveSeries = std::array<double, kMaxCurvePoints>;

struct CurvePoints {
  CurveSeries horizontal{};
  CurveSeries first{};   // drawn as circles
  CurveSeries second{};  // drawn as squares; all zero when there is none
  bool operator==(const CurvePoints&) const = default;
};

struct CurveTitles {
  std::string title = {};
  std::string subtitle = {};
  std::string horizontal_caption = {};
  std::string first_caption = {};
  std::string second_caption = {};
  bool operator==(const CurveTitles&) const = default;
};

// More than kMaxCurvePoints raises ProgramError (subscript out of range).
void CheckCurvePointCount(int point_count);

// Draws the first `point_count` points on `screen`. More than kMaxCurvePoints
// raises ProgramError (subscript out of range). A range of 0 (every value
// 0), or one that is not finite, is drawn as a range of 1.
void DrawCurve(platform::GraphicsScreen& screen, const CurvePoints& points, int point_count,
               bool grid, bool lines, const CurveTitles& titles);

}  // namespace zelvo::results
