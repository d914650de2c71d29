#include "pdf/box_drawing.h"

#include <algorithm>
#include <array>

namespace zelvo::pdf {
namespace {

// Strokes in points: a light line about as wide as a printer's dot, double
// lines a little thinner with a gap between them.
constexpr double kLightLine = 1.0;
constexpr double kDoubleLine = 0.8;
constexpr double kDoubleOffset = 1.4;  // from the middle to each line's centre

enum Weight { kNone = 0, kLight = 1, kDouble = 2 };
enum Arm { kUp, kDown, kLeft, kRight };

struct BoxCharacter {
  char32_t glyph;
  std::array<Weight, 4> arms;  // up, down, left, right
};

constexpr Weight N = kNone, L = kLight, D = kDouble;
constexpr BoxCharacter kBoxCharacters[] = {
    {U'\u2500', {N, N, L, L}}, {U'\u2502', {L, L, N, N}}, {U'\u250C', {N, L, N, L}},
    {U'\u2510', {N, L, L, N}}, {U'\u2514', {L, N, N, L}}, {U'\u2518', {L, N, L, N}},
    {U'\u251C', {L, L, N, L}}, {U'\u2524', {L, L, L, N}}, {U'\u252C', {N, L, L, L}},
    {U'\u2534', {L, N, L, L}}, {U'\u253C', {L, L, L, L}}, {U'\u2550', {N, N, D, D}},
    {U'\u2551', {D, D, N, N}}, {U'\u2552', {N, L, N, D}}, {U'\u2553', {N, D, N, L}},
    {U'\u2554', {N, D, N, D}}, {U'\u2555', {N, L, D, N}}, {U'\u2556', {N, D, L, N}},
    {U'\u2557', {N, D, D, N}}, {U'\u2558', {L, N, N, D}}, {U'\u2559', {D, N, N, L}},
    {U'\u255A', {D, N, N, D}}, {U'\u255B', {L, N, D, N}}, {U'\u255C', {D, N, L, N}},
    {U'\u255D', {D, N, D, N}}, {U'\u255E', {L, L, N, D}}, {U'\u255F', {D, D, N, L}},
    {U'\u2560', {D, D, N, D}}, {U'\u2561', {L, L, D, N}}, {U'\u2562', {D, D, L, N}},
    {U'\u2563', {D, D, D, N}}, {U'\u2564', {N, L, D, D}}, {U'\u2565', {N, D, L, L}},
    {U'\u2566', {N, D, D, D}}, {U'\u2567', {L, N, D, D}}, {U'\u2568', {D, N, L, L}},
    {U'\u2569', {D, N, D, D}}, {U'\u256A', {L, L, D, D}}, {U'\u256B', {D, D, L, L}},
    {U'\u256C', {D, D, D, D}},
};

Arm Opposite(Arm arm) {
  switch (arm) {
    case kUp:
      return kDown;
    case kDown:
      return kUp;
    case kLeft:
      return kRight;
    default:
      return kLeft;
  }
}

// The arms at right angles to `arm`: the one on the negative side of the
// lateral axis (up for a horizontal arm, left for a vertical one), then the
// positive side.
std::array<Arm, 2> Across(Arm arm) {
  if (arm == kLeft || arm == kRight) return {kUp, kDown};
  return {kLeft, kRight};
}

// Where a line of an arm starts, as a distance from the cell's middle
// towards the arm's edge (negative: beyond the middle).
double LightStart(const std::array<Weight, 4>& arms, Arm arm) {
  if (arms[Opposite(arm)] != kNone) return -kLightLine / 2;  // straight through
  auto [negative, positive] = Across(arm);
  const int doubles = (arms[negative] == kDouble) + (arms[positive] == kDouble);
  if (doubles == 2) return kDoubleOffset;  // a tee against the near double line
  if (doubles == 1) return -(kDoubleOffset + kDoubleLine / 2);  // a corner with the far one
  return -kLightLine / 2;
}

// For the line of a double arm on the side of `near`.
double DoubleStart(const std::array<Weight, 4>& arms, Arm near, Arm far) {
  if (arms[near] == kDouble) return kDoubleOffset - kDoubleLine / 2;    // inner corner
  if (arms[far] == kDouble) return -(kDoubleOffset + kDoubleLine / 2);  // outer corner
  if (arms[near] == kLight || arms[far] == kLight) return -kLightLine / 2;
  return 0;
}

struct Frame {
  double centre_x, centre_y, half_width, half_height;
};

// A line along `arm` from `start` to the cell's edge, its centre `lateral`
// points off the arm's axis (towards the positive side), `thickness` wide.
Rectangle ArmLine(const Frame& frame, Arm arm, double start, double lateral, double thickness) {
  const bool horizontal = arm == kLeft || arm == kRight;
  const double sign = arm == kUp || arm == kLeft ? -1 : 1;
  const double reach = horizontal ? frame.half_width : frame.half_height;
  const double along_a = sign * start;
  const double along_b = sign * reach;
  const double across_a = lateral - thickness / 2;
  const double across_b = lateral + thickness / 2;
  if (horizontal) {
    return {frame.centre_x + std::min(along_a, along_b), frame.centre_y + across_a,
            frame.centre_x + std::max(along_a, along_b), frame.centre_y + across_b};
  }
  return {frame.centre_x + across_a, frame.centre_y + std::min(along_a, along_b),
          frame.centre_x + across_b, frame.centre_y + std::max(along_a, along_b)};
}

std::vector<Rectangle> LineRectangles(const std::array<Weight, 4>& arms, const Cell& cell) {
  const Frame frame{cell.left + cell.width / 2, cell.top + cell.height / 2, cell.width / 2,
                    cell.height / 2};
  std::vector<Rectangle> rectangles;
  for (Arm arm : {kUp, kDown, kLeft, kRight}) {
    if (arms[arm] == kLight) {
      rectangles.push_back(ArmLine(frame, arm, LightStart(arms, arm), 0, kLightLine));
    } else if (arms[arm] == kDouble) {
      auto [negative, positive] = Across(arm);
      rectangles.push_back(
          ArmLine(frame, arm, DoubleStart(arms, negative, positive), -kDoubleOffset, kDoubleLine));
      rectangles.push_back(
          ArmLine(frame, arm, DoubleStart(arms, positive, negative), kDoubleOffset, kDoubleLine));
    }
  }
  return rectangles;
}

}  // namespace

std::vector<Rectangle> BoxCharacterRectangles(char32_t glyph, const Cell& cell) {
  const double right = cell.left + cell.width;
  const double bottom = cell.top + cell.height;
  const double middle_x = cell.left + cell.width / 2;
  const double middle_y = cell.top + cell.height / 2;
  switch (glyph) {
    case U'\u2588':  // full block
      return {{cell.left, cell.top, right, bottom}};
    case U'\u2584':  // lower half
      return {{cell.left, middle_y, right, bottom}};
    case U'\u2580':  // upper half
      return {{cell.left, cell.top, right, middle_y}};
    case U'\u258C':  // left half
      return {{cell.left, cell.top, middle_x, bottom}};
    case U'\u2590':  // right half
      return {{middle_x, cell.top, right, bottom}};
    default:
      break;
  }
  for (const auto& box : kBoxCharacters) {
    if (box.glyph == glyph) return LineRectangles(box.arms, cell);
  }
  return {};
}

}  // namespace zelvo::pdf
