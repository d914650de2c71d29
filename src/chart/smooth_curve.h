#pragma once
// A smooth curve through points of rising x that neither overshoots nor
// turns back between them: monotone cubic Hermite interpolation
// (Fritsch and Carlson, SIAM J. Numer. Anal. 17, 1980) as cubic Beziers.

#include <vector>

#include "chart/chart_drawing.h"

namespace zelvo::chart {

// The first point, then two control points and the next point for every
// segment, as a Path of kind kCurves takes them. Points whose x does not rise
// are joined by straight segments instead.
std::vector<Point> SmoothCurveThrough(const std::vector<Point>& points);

}  // namespace zelvo::chart
