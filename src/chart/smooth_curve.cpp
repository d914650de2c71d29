/*
 * Gives every point a slope, limits the slopes so that no piece overshoots, and writes each piece
 * as a cubic Bezier. SmoothCurveThrough works from the secants between neighbouring points;
 * EndSlope serves the first and last point once there are three or more. If x fails to rise
 * anywhere, the whole curve falls back to straight segments.
 */
#include "chart/smooth_curve.h"

#include <cmath>

namespace zelvo::chart {
namespace {

// The slope at an end from the parabola through the last three points,
// kept to the end piece's own direction and at most three times its
// secant (the shape-preserving end condition).
double EndSlope(double h_end, double h_next, double secant_end, double secant_next) {
  // With equal steps and secants of 2 at the end and 1 beside it, this gives (3 * 2 - 1) / 2 =
  // 2.5.
  const double slope = ((2 * h_end + h_next) * secant_end - h_end * secant_next) / (h_end + h_next);
  if (slope * secant_end <= 0) return 0;
  if (secant_end * secant_next < 0 && std::fabs(slope) > 3 * std::fabs(secant_end)) {
    return 3 * secant_end;
  }
  return slope;
}

}  // namespace

std::vector<Point> SmoothCurveThrough(const std::vector<Point>& points) {
  const size_t n = points.size();
  if (n < 2) return points;
  std::vector<double> secant(n - 1);
  bool rising = true;
  for (size_t k = 0; k + 1 < n; ++k) {
    const double h = points[k + 1].x - points[k].x;
    rising = rising && h > 0;
    // Once a step does not rise, `rising` stays false, so h is never a zero or negative divisor.
    secant[k] = rising ? (points[k + 1].y - points[k].y) / h : 0;
  }
  std::vector<double> slope(n, 0);
  if (rising) {
    auto h = [&](size_t k) { return points[k + 1].x - points[k].x; };
    slope[0] = secant[0];
    slope[n - 1] = secant[n - 2];
    if (n > 2) {
      slope[0] = EndSlope(h(0), h(1), secant[0], secant[1]);
      slope[n - 1] = EndSlope(h(n - 2), h(n - 3), secant[n - 2], secant[n - 3]);
    }
    for (size_t k = 1; k + 1 < n; ++k) {
      // Where the secants change sign or one is level, the point is a peak, a trough or the edge
      // of a flat, and a zero slope keeps the curve from passing beyond it.
      slope[k] = secant[k - 1] * secant[k] > 0 ? (secant[k - 1] + secant[k]) / 2 : 0;
    }
    // Tangents limited so that each piece stays monotone.
    for (size_t k = 0; k + 1 < n; ++k) {
      if (secant[k] == 0) {
        slope[k] = slope[k + 1] = 0;
        continue;
      }
      const double a = slope[k] / secant[k];
      const double b = slope[k + 1] / secant[k];
      const double length = std::hypot(a, b);
      // Both slopes shrink by the same factor: a = 4 and b = 3 have length 5 and become 2.4 and
      // 1.8. Shrinking slope[k] cannot break the limit already met by the piece before.
      if (length > 3) {
        slope[k] = 3 / length * a * secant[k];
        slope[k + 1] = 3 / length * b * secant[k];
      }
    }
  }
  std::vector<Point> curve = {points[0]};
  for (size_t k = 0; k + 1 < n; ++k) {
    const Point& p = points[k];
    const Point& q = points[k + 1];
    if (!rising) {
      // Control points lying on the ends make the Bezier a straight line.
      curve.insert(curve.end(), {p, q, q});
      continue;
    }
    // A Bezier leaves its end towards the nearest control point, so going a third of the step
    // along the tangent gives exactly the Hermite slope.
    const double third = (q.x - p.x) / 3;
    curve.push_back({p.x + third, p.y + slope[k] * third});
    curve.push_back({q.x - third, q.y - slope[k + 1] * third});
    curve.push_back(q);
  }
  return curve;
}

}  // namespace zelvo::chart
