#pragma once
// The built-in engineering tables: standard steel pipe by nominal size and
// schedule, and the resistance coefficients K of valves and fittings by size.
// Rows are numbered from 1; row 0 holds zeros, so a row index of 0 reads a K
// of 0 in every column.

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo::model {

inline constexpr int kPipeRowCount = 116;
inline constexpr int kSizeRowCount = 19;  // rows of both K tables

// Columns of PipeTable.
namespace pipe_column {
inline constexpr int kNominalSize = 0;      // in
inline constexpr int kSchedule = 1;         // schedule number
inline constexpr int kOutsideDiameter = 2;  // in
inline constexpr int kWallThickness = 3;    // in
}  // namespace pipe_column

// Columns of ValveKTable: the size, then K of one valve of each type.
namespace valve_column {
inline constexpr int kSize = 0;
inline constexpr int kGate = 1;
inline constexpr int kGlobe = 2;
inline constexpr int kAngle = 3;
inline constexpr int kBall = 4;
inline constexpr int kButterfly = 5;
inline constexpr int kPlug = 6;
inline constexpr int kSwingCheck = 7;
}  // namespace valve_column

// Columns of FittingKTable: the size, then K of one fitting of each type.
namespace fitting_column {
inline constexpr int kSize = 0;
inline constexpr int kStandard90Elbow = 1;
inline constexpr int kLongRadius90Elbow = 2;
inline constexpr int kTeeThrough = 3;
inline constexpr int kTeeBranch = 4;
inline constexpr int kCloseReturnBend = 5;
}  // namespace fitting_column

struct Tables {
  std::array<std::array<double, 4>, kPipeRowCount + 1> PipeTable{};
  std::array<std::array<double, 8>, kSizeRowCount + 1> ValveKTable{};
  std::array<std::array<double, 6>, kSizeRowCount + 1> FittingKTable{};
};

// Fills the three tables from the built-in data; row 0 of each stays zero.
void LoadTables(Tables& tables);

// The pipe table row of a nominal size and schedule, searched in the window
// of 21 rows that the size selects. Sizes outside 0.5 to 24 in are never
// found, the 30-inch rows included.
std::optional<int> FindPipeRow(const Tables& tables, double nominal_size, std::int16_t schedule);

// The K-table row (1 to 19) of a nominal size equal to one of the sizes 0.5,
// 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24.
std::optional<int> SizeIndexFor(double nominal_size);

// The K-table row of the nearest of those sizes; a tie goes to the smaller
// size (7 in uses the 6-inch row, 30 in the 24-inch row). For manually
// defined pipes, whose nominal size is any whole number.
int NearestSizeIndex(double nominal_size);

}  // namespace zelvo::model
