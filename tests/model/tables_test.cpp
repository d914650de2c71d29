/*
 * Checks the loaded pipe, valve and fitting tables and the three searches over them: FindPipeRow
 * by size and schedule, SizeIndexFor by exact size and NearestSizeIndex by closest size. Rows
 * count from 1 in all three tables, and row 0 holds zeros. The searches return row numbers, so the
 * tests pin both the figures and the rows they stand in. The order and uniqueness of the pipe rows
 * are checked apart from the search that reads them.
 */
#include "model/tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zelvo::model {
namespace {

// The tables are loaded afresh before each test, so no test sees another's changes.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTables(tables_); }
  Tables tables_;
};

TEST_F(TablesTest, RowZeroReadsZeroAndEveryTableRowIsFilled) {
  for (double value : tables_.PipeTable[0]) EXPECT_EQ(value, 0);
  for (double value : tables_.ValveKTable[0]) EXPECT_EQ(value, 0);
  for (double value : tables_.FittingKTable[0]) EXPECT_EQ(value, 0);
  for (int row = 1; row <= kPipeRowCount; ++row) {
    EXPECT_GT(tables_.PipeTable[row][pipe_column::kWallThickness], 0) << "pipe row " << row;
  }
  // Pinning the last row catches a row dropped or added further up, which would shift everything
  // after it.
  EXPECT_EQ(tables_.PipeTable[kPipeRowCount][pipe_column::kNominalSize], 30);
  EXPECT_EQ(tables_.PipeTable[kPipeRowCount][pipe_column::kWallThickness], 0.625);
  for (int row = 1; row <= kSizeRowCount; ++row) {
    // One column stands for the whole row, and it has to be one filled at every size. Butterfly
    // would not do: its 1.5 in entry is 0.
    EXPECT_GT(tables_.ValveKTable[row][valve_column::kGlobe], 0) << "valve row " << row;
    EXPECT_GT(tables_.FittingKTable[row][fitting_column::kCloseReturnBend], 0)
        << "fitting row " << row;
  }
}

TEST_F(TablesTest, PipeRowsAscendBySizeThenSchedule) {
  for (int row = 2; row <= kPipeRowCount; ++row) {
    const auto& before = tables_.PipeTable[row - 1];
    const auto& pipe = tables_.PipeTable[row];
    // Both comparisons are strict, so no size and schedule pair can occur twice and a found row is
    // the only one. Within a size the outside diameter stays put while the wall grows: 24 in has
    // 1.812 at schedule 120 and 2.343 at 160, both on 24.0.
    const bool ascending =
        before[pipe_column::kNominalSize] < pipe[pipe_column::kNominalSize] ||
        (before[pipe_column::kNominalSize] == pipe[pipe_column::kNominalSize] &&
         before[pipe_column::kSchedule] < pipe[pipe_column::kSchedule] &&
         before[pipe_column::kOutsideDiameter] == pipe[pipe_column::kOutsideDiameter] &&
         before[pipe_column::kWallThickness] < pipe[pipe_column::kWallThickness]);
    EXPECT_TRUE(ascending) << "row " << row << " after row " << row - 1;
  }
}

TEST_F(TablesTest, FindPipeRowGivesTheRowOfAPair) {
  struct Case {
    double size;
    std::int16_t schedule;
    int row;
    double outside_diameter;
    double wall;
    double inside_diameter;
  };
  // Several cases sit where one size ends and the next begins, such as rows 18 and 19, 54 and 55,
  // 73 and 74, and 93 and 94, so an offset of one row would show.
  const Case cases[] = {
      {0.5, 40, 1, 0.840, 0.109, 0.622},   {1.0, 80, 8, 1.315, 0.179, 0.957},
      {2.0, 160, 18, 2.375, 0.343, 1.689}, {2.5, 40, 19, 2.875, 0.203, 2.469},
      {4.0, 40, 25, 4.50, 0.237, 4.026},   {6.0, 40, 33, 6.625, 0.280, 6.065},
      {8.0, 20, 37, 8.625, 0.250, 8.125},  {10.0, 160, 54, 10.75, 1.125, 8.5},
      {12.0, 20, 55, 12.75, 0.250, 12.25}, {14.0, 160, 73, 14.0, 1.406, 11.188},
      {16.0, 10, 74, 16.0, 0.250, 15.5},   {18.0, 160, 93, 18.0, 1.781, 14.438},
      {20.0, 10, 94, 20.0, 0.250, 19.5},   {24.0, 160, 113, 24.0, 2.343, 19.314},
      {3.0, 160, 24, 3.50, 0.438, 2.624},  {24.0, 120, 111, 24.0, 1.812, 20.376},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " in schedule " << c.schedule);
    const std::optional<int> row = FindPipeRow(tables_, c.size, c.schedule);
    // This has to be an ASSERT, because the row is dereferenced on the next line.
    ASSERT_EQ(row, std::optional<int>(c.row));
    const auto& pipe = tables_.PipeTable[*row];
    EXPECT_EQ(pipe[pipe_column::kOutsideDiameter], c.outside_diameter);
    EXPECT_EQ(pipe[pipe_column::kWallThickness], c.wall);
    EXPECT_NEAR(pipe[pipe_column::kOutsideDiameter] - 2 * pipe[pipe_column::kWallThickness],
                c.inside_diameter, 1e-12);
  }
}

TEST_F(TablesTest, EveryRowUpTo24InchIsFoundWhereItStands) {
  // Stops at the last 24 in row. The table goes on to 30 in, but FindPipeRow does not find that
  // size, as the next test shows.
  for (int row = 1; row <= 113; ++row) {
    const auto& pipe = tables_.PipeTable[row];
    const auto schedule = static_cast<std::int16_t>(pipe[pipe_column::kSchedule]);
    EXPECT_EQ(FindPipeRow(tables_, pipe[pipe_column::kNominalSize], schedule),
              std::optional<int>(row))
        << "row " << row;
  }
}

TEST_F(TablesTest, PairsNotInTheTableAreNotFound) {
  struct Case {
    double size;
    std::int16_t schedule;
  };
  // Schedule 0 is not replaced here: 24 in with schedule 0 is simply not found. Reading 0 as
  // schedule 40 belongs to LookUpPipeInTable.
  const Case cases[] = {{6.0, 20},  {30.0, 10}, {30.0, 20}, {30.0, 30}, {0.6, 40},
                        {0.25, 40}, {7.0, 40},  {4.0, 60},  {24.0, 0},  {2.0, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindPipeRow(tables_, c.size, c.schedule), std::nullopt)
        << c.size << " in schedule " << c.schedule;
  }
}

TEST_F(TablesTest, SizeIndexMatchesOnlyTheNineteenSizesExactly) {
  const double sizes[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3,  4, 5,
                          6,   8,    10,  12,   14,  16,  18,  20, 24};
  for (int row = 1; row <= kSizeRowCount; ++row) {
    // The list counts from 0 and the table rows from 1. Valve and fitting tables share the same
    // size order, so one index serves both.
    const double size = sizes[row - 1];
    EXPECT_EQ(SizeIndexFor(size), std::optional<int>(row)) << "size " << size;
    EXPECT_EQ(tables_.ValveKTable[row][valve_column::kSize], size) << "valve row " << row;
    EXPECT_EQ(tables_.FittingKTable[row][fitting_column::kSize], size) << "fitting row " << row;
  }
  // 7 lies between 6 and 8 but gives nothing; only NearestSizeIndex settles for a neighbour.
  for (double size : {0.0, 0.6, 7.0, 9.0, 30.0, 2.25}) {
    EXPECT_EQ(SizeIndexFor(size), std::nullopt) << "size " << size;
  }
}

TEST_F(TablesTest, NearestSizeIndexBreaksTiesTowardsTheSmallerSize) {
  struct Case {
    double size;
    int row;
  };
  // 7 is 1 away from both 6 (row 11) and 8 (row 12) and gives 11; 2.25 gives row 6, the 2 in row,
  // in the same way. Sizes beyond the ends stop at the first or last row, so 0 gives 1 and 100
  // gives 19.
  const Case cases[] = {{7, 11},   {9, 12}, {11, 13}, {13, 14},  {22, 18}, {30, 19},
                        {100, 19}, {0, 1},  {1, 3},   {2.25, 6}, {0.6, 1}, {23, 19}};
  for (const Case& c : cases) {
    EXPECT_EQ(NearestSizeIndex(c.size), c.row) << "size " << c.size;
  }
}

TEST_F(TablesTest, ResistanceCoefficientsSpotChecks) {
  struct Case {
    const char* what;
    double got;
    double want;
  };
  // The row numbers are size indexes: 1 is 0.5 in, 11 is 6 in and 19 is 24 in. The two butterfly
  // cases pin the step from 0 at 1.5 in to 0.86 at 2 in.
  const Case cases[] = {
      {"gate 6 in", tables_.ValveKTable[11][valve_column::kGate], 0.12},
      {"plug 6 in", tables_.ValveKTable[11][valve_column::kPlug], 0.27},
      {"swing check 0.5 in", tables_.ValveKTable[1][valve_column::kSwingCheck], 2.7},
      {"swing check 24 in", tables_.ValveKTable[19][valve_column::kSwingCheck], 0.60},
      {"butterfly 1.5 in", tables_.ValveKTable[5][valve_column::kButterfly], 0},
      {"butterfly 2 in", tables_.ValveKTable[6][valve_column::kButterfly], 0.86},
      {"globe 1.25 in", tables_.ValveKTable[4][valve_column::kGlobe], 7.5},
      {"ball 20 in", tables_.ValveKTable[18][valve_column::kBall], 0.04},
      {"angle 12 in", tables_.ValveKTable[14][valve_column::kAngle], 0.72},
      {"std elbow 6 in", tables_.FittingKTable[11][fitting_column::kStandard90Elbow], 0.45},
      {"LR elbow 4 in", tables_.FittingKTable[9][fitting_column::kLongRadius90Elbow], 0.29},
      {"tee run 2.5 in", tables_.FittingKTable[7][fitting_column::kTeeThrough], 0.36},
      {"tee branch 0.75 in", tables_.FittingKTable[2][fitting_column::kTeeBranch], 1.50},
      {"return bend 0.5 in", tables_.FittingKTable[1][fitting_column::kCloseReturnBend], 1.35},
      {"return bend 24 in", tables_.FittingKTable[19][fitting_column::kCloseReturnBend], 0.60},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
}  // namespace zelvo::model
