/*
 * Checks the step that turns fitting counts into extra feet of pipe. A fitting adds K x D / f, so
 * the tests build a line with a known diameter and friction factor, set counts on it, run the step
 * against the shared loaded tables, and read EquivalentLength and FittingSizeIndex back from the
 * record. FrictionFactor must be set before the step runs, because the step divides by it. The
 * step writes its results into the record it is given, so the cases that loop build a fresh record
 * on every pass.
 */
#include "hydraulics/fittings_equivalent_length.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "errors/program_error.h"
#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

using fixtures::LoadedTables;

// 6-inch schedule 40, 100 ft, at the water default friction factor.
model::CaseRecord SixInchLine() {
  model::CaseRecord record;
  record.NominalPipeSize = 6;
  record.PipeInsideDiameter = 6.065;
  record.FrictionFactor = 0.02203125;
  record.PipeLength = 100;
  return record;
}

// One unit of K in this line: D / f = 6.065 / 12 / 0.02203125 ft.
constexpr double kFeetPerUnitK = 22.940898;

TEST(FittingsEquivalentLengthTest, EachCountUsesItsOwnColumn) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop body set a different count for each row, so a K read from
    // a neighbouring column shows up under that row's name.
    std::int16_t model::CaseRecord::*count;
    double k;
  };
  using R = model::CaseRecord;
  const Case cases[] = {
      {"gate", &R::GateValveCount, 0.12},
      {"globe", &R::GlobeValveCount, 5.1},
      {"angle", &R::AngleValveCount, 0.83},
      {"ball", &R::BallValveCount, 0.05},
      {"butterfly", &R::ButterflyValveCount, 0.68},
      {"plug", &R::PlugValveCount, 0.27},
      {"swing check", &R::SwingCheckValveCount, 1.5},
      {"standard elbow", &R::Standard90ElbowCount, 0.45},
      {"long-radius elbow", &R::LongRadius90ElbowCount, 0.26},
      {"tee through run", &R::TeeThroughCount, 0.30},
      {"tee through branch", &R::TeeBranchCount, 0.90},
      {"close return bend", &R::CloseReturnBendCount, 0.75},
      {"flush entrance", &R::FlushEntranceCount, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record = SixInchLine();
    record.*c.count = 1;
    FittingsEquivalentLengthStep(record, LoadedTables());
    EXPECT_EQ(record.FittingSizeIndex, 11);
    // Taking off the 100 ft of pipe leaves the fitting's share alone. One globe valve gives 5.1 x
    // 22.940898 = 116.99858 ft.
    EXPECT_FIGURE(record.EquivalentLength - 100, c.k * kFeetPerUnitK);
  }
}

TEST(FittingsEquivalentLengthTest, WorkedLines) {
  struct Case {
    const char* name;
    double nominal_size;
    std::int16_t gates;
    std::int16_t elbows;
    std::int16_t plugs;
    std::int16_t flush_entrances;
    std::int16_t others;
    // K of one such fitting, supplied by the record instead of the table; the count multiplies it.
    double other_k;
    double pipe_length;
    double equivalent_length;
  };
  // Contributions add up before the pipe length is added: two gates and three elbows have K = 2 x
  // 0.12 + 3 x 0.45 = 1.59, or 36.47603 ft, giving 136.47603. Two others of K 1.5 make K = 3, or
  // 68.82270 ft. The 1000 ft result belongs to the row where both the pipe length and the fittings
  // are zero.
  const Case cases[] = {
      {"no fittings", 6, 0, 0, 0, 0, 0, 0, 100, 100},
      {"two gates, three elbows", 6, 2, 3, 0, 0, 0, 0, 100, 136.47603},
      {"one plug valve", 6, 0, 0, 1, 0, 0, 0, 100, 106.1940426},
      {"one flush entrance", 6, 0, 0, 0, 1, 0, 0, 100, 111.470449},
      {"two others of K 1.5", 6, 0, 0, 0, 0, 2, 1.5, 100, 168.82270},
      {"nothing at all falls back to 1000 ft", 6, 0, 0, 0, 0, 0, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record = SixInchLine();
    record.NominalPipeSize = c.nominal_size;
    record.GateValveCount = c.gates;
    record.Standard90ElbowCount = c.elbows;
    record.PlugValveCount = c.plugs;
    record.FlushEntranceCount = c.flush_entrances;
    record.OtherFittingCount = c.others;
    record.OtherFittingK = c.other_k;
    record.PipeLength = c.pipe_length;
    FittingsEquivalentLengthStep(record, LoadedTables());
    EXPECT_FIGURE(record.EquivalentLength, c.equivalent_length);
  }
}

TEST(FittingsEquivalentLengthTest, ButterflyValvesAddNothingBelowTwoInches) {
  model::CaseRecord record = SixInchLine();
  record.NominalPipeSize = 1;
  record.ButterflyValveCount = 4;
  FittingsEquivalentLengthStep(record, LoadedTables());
  EXPECT_EQ(record.FittingSizeIndex, 3);
  // Exact equality is meant here: four valves must contribute precisely nothing, not merely a
  // small length.
  EXPECT_EQ(record.EquivalentLength, 100);
}

// A manual pipe's whole-number size gets the nearest table size's row, not
// whatever row the previous case left in FittingSizeIndex.
TEST(FittingsEquivalentLengthTest, SizeOffTheTableUsesTheNearestRow) {
  struct Case {
    double nominal_size;
    std::int16_t row;
    double gate_k;
  };
  // Size 7 shares row 11 with the 6-inch line, while 0 and 30 land on rows 1 and 19 instead of
  // failing. The gate K differs between these rows, so the length confirms that the row was really
  // used.
  const Case cases[] = {{7, 11, 0.12}, {9, 12, 0.11}, {30, 19, 0.10}, {0, 1, 0.22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.nominal_size);
    model::CaseRecord record = SixInchLine();
    // Row 5 is not the answer to any case, so a step that left the index alone would fail every
    // one of them.
    record.FittingSizeIndex = 5;
    record.NominalPipeSize = c.nominal_size;
    record.GateValveCount = 1;
    FittingsEquivalentLengthStep(record, LoadedTables());
    EXPECT_EQ(record.FittingSizeIndex, c.row);
    EXPECT_FIGURE(record.EquivalentLength - 100, c.gate_k * kFeetPerUnitK);
  }
}

TEST(FittingsEquivalentLengthTest, ZeroFrictionFactorIsADivisionByZero) {
  model::CaseRecord record = SixInchLine();
  // No fitting is set on this line, so the error is required even when there is no K to convert.
  record.FrictionFactor = 0;
  try {
    FittingsEquivalentLengthStep(record, LoadedTables());
    FAIL() << "no ProgramError";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kDivisionByZero);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
