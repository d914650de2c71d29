/*
 * Checks that LookUpPipeInTable takes the nominal size and schedule from a case record and writes
 * the pipe's dimensions back into the same record. Each case fills a fresh record, runs the lookup
 * against the shared loaded tables and compares both the outcome and the fields. Found pairs are
 * held against literal figures and against the table's own rows, missing pairs against what the
 * record must keep.
 */
#include "hydraulics/pipe_table_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::LoadedTables;

TEST(PipeTableLookupTest, FoundPairsWriteTheDimensions) {
  struct Case {
    const char* name;
    double size;
    std::int16_t schedule;
    double outside_diameter;
    double wall;
    double inside_diameter;
  };
  const Case cases[] = {
      {"6 in schedule 40", 6, 40, 6.625, 0.280, 6.065},
      {"size 0 and schedule 0 are 6 in schedule 40", 0, 0, 6.625, 0.280, 6.065},
      {"schedule 0 alone is schedule 40", 4, 0, 4.50, 0.237, 4.026},
      {"1 in schedule 80", 1, 80, 1.315, 0.179, 0.957},
      {"24 in schedule 160", 24, 160, 24.00, 2.343, 19.314},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    ASSERT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::Found);
    EXPECT_EQ(record.PipeOutsideDiameter, c.outside_diameter);
    EXPECT_EQ(record.PipeWallThickness, c.wall);
    // The diameter and wall above must match exactly; this one is derived, 6.625 - 2 x 0.280 =
    // 6.065, so a tiny tolerance is allowed.
    EXPECT_NEAR(record.PipeInsideDiameter, c.inside_diameter, 1e-12);
  }
}

// Outside diameter - 2 x wall is kept to the millionth of an inch, so the
// inside diameter is the table's decimal and nothing after it.
TEST(PipeTableLookupTest, InsideDiameterIsRoundedToTheMillionth) {
  struct Case {
    double size;
    std::int16_t schedule;
    double inside_diameter;
  };
  const Case cases[] = {
      {0.75, 40, 0.824}, {0.75, 160, 0.614}, {1, 160, 0.815},
      {6, 120, 5.501},   {8, 140, 7.001},    {6, 40, 6.065},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " in schedule " << c.schedule);
    model::CaseRecord record;
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    ASSERT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::Found);
    EXPECT_EQ(record.PipeInsideDiameter, c.inside_diameter);
  }
  // Row 113 is the last 24 in row. The 30 in rows after it are reported as not in the table, so
  // the loop must stop here.
  for (int row = 1; row <= 113; ++row) {
    const auto& pipe = LoadedTables().PipeTable[row];
    model::CaseRecord record;
    record.NominalPipeSize = pipe[model::pipe_column::kNominalSize];
    record.PipeSchedule = static_cast<std::int16_t>(pipe[model::pipe_column::kSchedule]);
    ASSERT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::Found);
    const double exact =
        pipe[model::pipe_column::kOutsideDiameter] - 2 * pipe[model::pipe_column::kWallThickness];
    // Dividing a whole number by 1e6 gives the double nearest to that decimal, which is why an
    // exact compare holds.
    EXPECT_EQ(record.PipeInsideDiameter, std::round(exact * 1e6) / 1e6) << "row " << row;
  }
}

TEST(PipeTableLookupTest, PairsNotInTheTable) {
  struct Case {
    const char* name;
    double size;
    std::int16_t schedule;
    double size_after;
  };
  // A miss does not always reset the size: 30 and 0.25 come back as 0, while 6 and 7 stay.
  const Case cases[] = {
      {"6 in schedule 20 keeps its size", 6, 20, 6},
      {"30 in is reset to 0", 30, 10, 0},
      {"0.25 in is reset to 0", 0.25, 40, 0},
      {"a manual pipe's 7 in", 7, 40, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    // A marker value: a miss that wrote any inside diameter would overwrite it and show below.
    record.PipeInsideDiameter = 5.5;
    EXPECT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::NotInTable);
    EXPECT_EQ(record.NominalPipeSize, c.size_after);
    EXPECT_EQ(record.PipeSchedule, c.schedule);
    EXPECT_EQ(record.PipeInsideDiameter, 5.5);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
