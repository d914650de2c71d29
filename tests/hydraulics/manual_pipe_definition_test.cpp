/*
 * Checks how a pipe is defined from typed dimensions, where any two of outside diameter, inside
 * diameter and wall thickness are enough. The third follows from outside = inside + 2 x wall,
 * computed values are rounded, and the nominal size is the outside diameter rounded to a whole
 * number. The outcome tells a defined pipe from too few entries and from a refused one, and only a
 * defined pipe is written to the record.
 */
#include "hydraulics/manual_pipe_definition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

constexpr std::optional<double> kEmpty = std::nullopt;

TEST(ManualPipeDefinitionTest, AnyTwoDimensionsDefineThePipe) {
  struct Case {
    const char* name;
    std::optional<double> outside, inside, wall;
    double outside_after, inside_after, wall_after, nominal_size;
  };
  // With all three given the typed outside diameter is dropped: 4 + 2 x 0.3 = 4.6, and the nominal
  // size follows the new value and becomes 5. Halves round to the even neighbour, which is why 4.5
  // and 3.5 both give 4 and 2.5 gives 2. A typed wall of 0 is replaced by (3 - 2.5) / 2 = 0.25.
  const Case cases[] = {
      {"outside and wall", 4.5, kEmpty, 0.237, 4.5, 4.026, 0.237, 4},
      {"inside and wall", kEmpty, 4.026, 0.237, 4.5, 4.026, 0.237, 4},
      {"all three: inside and wall win", 5, 4, 0.3, 4.6, 4, 0.3, 5},
      {"outside and inside", 2.5, 2, kEmpty, 2.5, 2, 0.25, 2},
      {"a typed 0 counts as given and is derived", 3, 2.5, 0, 3, 2.5, 0.25, 3},
      {"3.5 rounds to the even 4", 3.5, 3, kEmpty, 3.5, 3, 0.25, 4},
      {"6.5 rounds to the even 6", 6.5, 6, kEmpty, 6.5, 6, 0.25, 6},
      {"0.84 rounds to 1", 0.84, kEmpty, 0.109, 0.84, 0.622, 0.109, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    const ManualPipeResult result = DefineManualPipe(record, c.outside, c.inside, c.wall);
    ASSERT_EQ(result.outcome, ManualPipeOutcome::Defined) << result.refusal;
    EXPECT_FIGURE(record.PipeOutsideDiameter, c.outside_after);
    EXPECT_FIGURE(record.PipeInsideDiameter, c.inside_after);
    EXPECT_FIGURE(record.PipeWallThickness, c.wall_after);
    EXPECT_EQ(record.NominalPipeSize, c.nominal_size);
  }
}

// Each dimension the definition computes is kept to the millionth of an
// inch; a typed one is stored as typed.
TEST(ManualPipeDefinitionTest, ComputedDimensionsAreRoundedToTheMillionth) {
  struct Case {
    const char* name;
    std::optional<double> outside, inside, wall;
    double outside_after, inside_after, wall_after;
  };
  // With outside 1.0000004 and wall 0.1 the inside is 0.8000004, kept as 0.8, and the expected
  // outside of 1 equals 0.8 + 2 x 0.1. In the last row 0.1234567 + 0.2 = 0.3234567 is computed and
  // becomes 0.323457, while the typed inside keeps its seventh decimal.
  const Case cases[] = {
      {"inside from outside and wall", 1.05, kEmpty, 0.113, 1.05, 0.824, 0.113},
      {"outside from inside and wall", kEmpty, 0.824, 0.113, 1.05, 0.824, 0.113},
      {"wall from outside and inside", 1.05, 0.824, kEmpty, 1.05, 0.824, 0.113},
      {"outside recomputed from all three", 2, 0.824, 0.113, 1.05, 0.824, 0.113},
      {"below a millionth is rounded away", 1.0000004, kEmpty, 0.1, 1, 0.8, 0.1},
      {"typed dimensions are kept", kEmpty, 0.1234567, 0.1, 0.323457, 0.1234567, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    const ManualPipeResult result = DefineManualPipe(record, c.outside, c.inside, c.wall);
    ASSERT_EQ(result.outcome, ManualPipeOutcome::Defined) << result.refusal;
    // These comparisons are exact, unlike the figure checks above, because a leftover binary error
    // in a difference such as 1.05 - 0.226 is what the rounding has to remove.
    EXPECT_EQ(record.PipeOutsideDiameter, c.outside_after);
    EXPECT_EQ(record.PipeInsideDiameter, c.inside_after);
    EXPECT_EQ(record.PipeWallThickness, c.wall_after);
  }
}

// Neither too few entries nor a refused pipe may touch the case.
TEST(ManualPipeDefinitionTest, IncompleteOrImpossiblePipesChangeNothing) {
  struct Case {
    const char* name;
    std::optional<double> outside, inside, wall;
    ManualPipeOutcome outcome;
    std::string refusal;
  };
  // The message names the dimension that came out wrong, with its computed value: 4 - 2 x 2.5 = -1
  // for the inside, (4 - 5) / 2 = -0.5 for the wall. Zero is refused as well as negative values.
  const Case cases[] = {
      {"outside only", 4.5, kEmpty, kEmpty, ManualPipeOutcome::NotEnoughInputs, ""},
      {"wall only", kEmpty, kEmpty, 0.2, ManualPipeOutcome::NotEnoughInputs, ""},
      {"nothing", kEmpty, kEmpty, kEmpty, ManualPipeOutcome::NotEnoughInputs, ""},
      {"wall half the outside diameter", 4, kEmpty, 2, ManualPipeOutcome::Refused,
       "Pipe inside diameter 0 is not positive"},
      {"wall over half the outside diameter", 4, kEmpty, 2.5, ManualPipeOutcome::Refused,
       "Pipe inside diameter -1 is not positive"},
      {"inside equal to outside", 4, 4, kEmpty, ManualPipeOutcome::Refused,
       "Pipe wall thickness 0 is not positive"},
      {"inside above outside", 4, 5, kEmpty, ManualPipeOutcome::Refused,
       "Pipe wall thickness -0.5 is not positive"},
      {"negative wall typed", kEmpty, 4, -0.1, ManualPipeOutcome::Refused,
       "Pipe wall thickness -0.1 is not positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    // The record starts as a complete 6-inch pipe whose values differ from those in the cases, so
    // even a partial write before the refusal would be noticed.
    record.NominalPipeSize = 6;
    record.PipeOutsideDiameter = 6.625;
    record.PipeInsideDiameter = 6.065;
    record.PipeWallThickness = 0.280;
    const ManualPipeResult result = DefineManualPipe(record, c.outside, c.inside, c.wall);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(record.NominalPipeSize, 6);
    EXPECT_EQ(record.PipeOutsideDiameter, 6.625);
    EXPECT_EQ(record.PipeInsideDiameter, 6.065);
    EXPECT_EQ(record.PipeWallThickness, 0.280);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
