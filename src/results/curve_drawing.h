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

// Indexed [series][point], both counted from 1 (index 0 is unused): series
// 1 the horizontal values, 2 the first vertical series, 3 the second (all
// zero when there is none).
using CurvePoints = std::array<std::array<double, kMaxCurvePoints + 1>, kMaxCurvePoints + 1>;

// Indexed from 1 (index 0 is unused): 1 title, 2 subtitle, 3 horizontal
// caption, 4 caption of the first series, 5 caption of the second.
using CurveTitles = std::array<std::string, 6>;

// More than kMaxCurvePoints raises ProgramError (subscript out of range).
void CheckCurvePointCount(int point_count);

// Draws points 1 to `point_count` on `screen`. More than kMaxCurvePoints
// raises ProgramError (subscript out of range). A range of 0 (every value
// 0), or one that is not finite, is drawn as a range of 1.
void DrawCurve(platform::GraphicsScreen& screen, const CurvePoints& points, int point_count,
               bool grid, bool lines, const CurveTitles& titles);

}  // namespace zelvo::results
