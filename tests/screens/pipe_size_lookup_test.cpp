/*
 * Scripted keys drive the pipe lookup, its not-in-database window and its manual definition form;
 * the tests then compare the record, the recorded sights and the console's state with what the
 * path taken should leave. Keys have to be queued before Run, because the windows take them from
 * the backend while they wait, and a look in the queue freezes the screen at that moment. Run
 * passes one record through the lookup and, unless that asks for a restart, through the
 * calculation. Loops over cases reset the record, its kept texts or the sights wherever a leftover
 * could decide the next case.
 */
#include "screens/pipe_size_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hydraulics/case_calculation.h"
#include "screen_fixture.h"
#include "screens/message_window.h"

namespace zelvo::screens {
namespace {

using testing::kHighlight;
using testing::kTitle;
using testing::ScreenTest;
using testing::Sight;
using testing::TextAt;

class PipeSizeLookupTest : public ScreenTest {
 public:
  // The lookup and, as a pass goes on from it, the calculation of the case,
  // whose refusal of an input the pass names in a message.
  LookupOutcome Run() {
    // A restart from the lookup skips the calculation, so the record stays exactly as the lookup
    // left it for the checks that follow.
    if (PipeSizeLookup(console, record, tables) == LookupOutcome::kRestartAtPipingScreen) {
      return LookupOutcome::kRestartAtPipingScreen;
    }
    const auto outcome = hydraulics::CalculateCase(
        record, tables, hydraulics::PipeSource::kAsDefined, model::CalculationMethod::kProgram);
    if (outcome) return LookupOutcome::kContinue;
    // The message waits for a key, so a test that expects a refusal has to queue one more key,
    // such as Space, after those meant for the lookup.
    ShowRefusedInputMessage(console, outcome.error().message);
    return LookupOutcome::kRestartAtPipingScreen;
  }

  // The pipe dimensions and the one default that shows whether the
  // defaults were applied.
  void ExpectPipe(double outside, double inside, double wall) {
    // The third dimension is worked out from the other two, as in 4.5 - 2 * 0.237 = 4.026, and
    // binary rounding can leave it a few last bits off, hence the tolerance.
    EXPECT_NEAR(record.PipeOutsideDiameter, outside, 1e-12);
    EXPECT_NEAR(record.PipeInsideDiameter, inside, 1e-12);
    EXPECT_NEAR(record.PipeWallThickness, wall, 1e-12);
  }
};

// No key is queued, so a window that waited for one would end the test with an exception. The
// unset record gets size 6, schedule 40 and the table's dimensions, which agree with each other:
// 6.625 - 2 * 0.280 = 6.065.
TEST_F(PipeSizeLookupTest, ATableSizeNeedsNoWindowAndGetsTheDefaults) {
  EXPECT_EQ(Run(), LookupOutcome::kContinue);
  EXPECT_EQ(record.NominalPipeSize, 6);
  EXPECT_EQ(record.PipeSchedule, 40);
  ExpectPipe(6.625, 6.065, 0.280);
  EXPECT_EQ(record.PipeLength, 100);
  EXPECT_EQ(record.FlowRate, 100);
  EXPECT_EQ(backend.beeps(), 0);
  EXPECT_EQ(console.OpenWindowCount(), 0);
  EXPECT_TRUE(console.SoftKeyLineOn());
}

TEST_F(PipeSizeLookupTest, NotInDatabaseWindowBeepsTwiceAndAsks) {
  record.NominalPipeSize = 6;
  record.PipeSchedule = 20;
  // The look comes before Enter, so it catches the window with its answer still empty. Enter alone
  // then gives an empty answer, which leads back to the piping screen.
  Look().Keys("Enter");
  EXPECT_EQ(Run(), LookupOutcome::kRestartAtPipingScreen);
  const Sight& sight = OnlySight();
  EXPECT_EQ(backend.beeps(), 2);
  ASSERT_EQ(backend.pauses_ms().size(), 1u);
  EXPECT_GT(backend.pauses_ms()[0], 0);
  EXPECT_EQ(sight.screen.At(5, 10).code, 213);  // style 3 frame
  EXPECT_EQ(sight.Attribute(5, 10), platform::TextAttribute(7, 4));
  EXPECT_TRUE(TextAt(sight, 6, 14, "ZELVO:  Pipeline Pressure Drop and Flow Calculations"));
  EXPECT_TRUE(sight.Coloured(6, 14, 52, kTitle));
  EXPECT_TRUE(TextAt(sight, 8, 17, "Pipe Size/Schedule Combination not in database."));
  EXPECT_TRUE(TextAt(sight, 10, 30, "{R}eenter size data, or"));
  EXPECT_TRUE(TextAt(sight, 11, 30, "{M}anually enter pipe size data"));
  EXPECT_TRUE(TextAt(sight, 13, 30, "Enter Choice (R/M)"));
  EXPECT_TRUE(TextAt(sight, 13, 50, "? "));
  EXPECT_EQ(sight.cursor_row, 13);
  // The answer starts right after the two characters of "? " at column 50, so the cursor waits at
  // 52.
  EXPECT_EQ(sight.cursor_column, 52);
}

// Only an answer that comes down to a single R, in either case, clears both size and schedule:
// leading blanks are dropped and a comma ends the answer. "RR", "X" and an empty answer leave 6
// and 20 alone. Sizes 30 and 0.25 lose just the size on an empty answer, while the schedule stays.
TEST_F(PipeSizeLookupTest, AnswersOtherThanMGoBackToThePipingScreen) {
  struct Case {
    double size;
    std::int16_t schedule;
    std::string answer;
    double want_size;
    std::int16_t want_schedule;
  };
  const std::vector<Case> cases = {
      {6, 20, "r", 0, 0},   {6, 20, "R", 0, 0},  {6, 20, "  r", 0, 0},
      {6, 20, "r,x", 0, 0}, {6, 20, "", 6, 20},  {6, 20, "X", 6, 20},
      {6, 20, "RR", 6, 20}, {30, 40, "", 0, 40}, {0.25, 80, "", 0, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", answer \"" + c.answer + "\"");
    record = {};
    record.NominalPipeSize = c.size;
    record.PipeSchedule = c.schedule;
    Type(c.answer).Keys("Enter");
    EXPECT_EQ(Run(), LookupOutcome::kRestartAtPipingScreen);
    EXPECT_EQ(record.NominalPipeSize, c.want_size);
    EXPECT_EQ(record.PipeSchedule, c.want_schedule);
    EXPECT_EQ(record.PipeLength, 0);  // no defaults
    EXPECT_EQ(console.OpenWindowCount(), 0);
  }
}

// The window shows 17 of the 30 characters, in columns 52 to 68. Backspace leaves 29, still more
// than fit, so both looks have to show the same row with the cursor on the last cell and the frame
// whole.
TEST_F(PipeSizeLookupTest, ALongAnswerStaysInsideTheWindow) {
  record.NominalPipeSize = 6;
  record.PipeSchedule = 20;
  Type(std::string(30, 'R')).Look().Keys("Backspace").Look().Keys("Enter");
  EXPECT_EQ(Run(), LookupOutcome::kRestartAtPipingScreen);
  // If only the first character counted, the answer would be taken as R and the schedule would be
  // 0 here.
  EXPECT_EQ(record.PipeSchedule, 20) << "the whole answer is read: RRR... is no R";
  ASSERT_EQ(sights.size(), 2u);
  for (const Sight& sight : sights) {
    // Room for 17 characters, from column 52 to the frame at column 69.
    EXPECT_TRUE(TextAt(sight, 13, 50, "? " + std::string(17, 'R')));
    EXPECT_EQ(sight.screen.At(13, 69).code, 179);
    EXPECT_EQ(sight.Attribute(13, 69), platform::TextAttribute(7, 4));
    EXPECT_EQ(sight.cursor_column, 68);
  }
}

// Starts from a size that the table lacks, so that the lookup always opens its window and the
// answer M can lead on to the form.
class ManualPipeDefinitionTest : public PipeSizeLookupTest {
 public:
  ManualPipeDefinitionTest() {
    record.NominalPipeSize = 7;  // no such size in the table
    record.PipeSchedule = 40;
  }
  // Answers M, then fills the three fields from the top.
  LookupOutcome Define(const std::string& outside, const std::string& inside,
                       const std::string& wall) {
    // Enter stores a field and moves to the next, and Esc ends the form from the third, where
    // Enter would wrap to the first. An empty text types nothing and leaves whatever the record
    // kept for that field, so callers that reuse the record clear its entries first.
    Type("m").Keys("Enter").Type(outside).Keys("Enter").Type(inside).Keys("Enter").Type(wall);
    Keys("Esc");
    return Run();
  }
};

TEST_F(ManualPipeDefinitionTest, FormShowsItsWindowsAndKeptTextsOnlyWhenEdited) {
  record.OutsideDiameterEntry = "4.5";
  record.InsideDiameterEntry = "4";
  Type("m").Keys("Enter").Look().Keys("Esc");
  EXPECT_EQ(Run(), LookupOutcome::kContinue);
  const Sight& sight = OnlySight();
  EXPECT_TRUE(TextAt(sight, 2, 15, "ZELVO:  Pipeline Pressure Drop and Flow Calculations"));
  EXPECT_TRUE(TextAt(sight, 3, 28, "Manual Pipe Size Definition"));
  EXPECT_EQ(sight.screen.At(1, 1).code, 213);
  EXPECT_TRUE(TextAt(sight, 5, 61, "Help Window"));
  EXPECT_TRUE(sight.Coloured(5, 61, 11, kTitle));
  EXPECT_TRUE(TextAt(sight, 6, 53, "Only two of three inputs"));
  EXPECT_TRUE(TextAt(sight, 7, 53, "are required to define"));
  EXPECT_TRUE(TextAt(sight, 8, 53, "the pipe."));
  EXPECT_TRUE(TextAt(sight, 24, 16, "Hit [ESC] to Continue"));
  EXPECT_TRUE(sight.Coloured(24, 16, 21, kTitle));
  EXPECT_TRUE(TextAt(sight, 7, 3, "Pipe Outside Diameter [in]"));
  EXPECT_TRUE(TextAt(sight, 8, 3, "Pipe Inside Diameter [in]"));
  EXPECT_TRUE(TextAt(sight, 9, 3, "Pipe Wall Thickness [in]"));
  EXPECT_TRUE(TextAt(sight, 7, 42, "4.5   "));
  EXPECT_TRUE(sight.Coloured(7, 42, 6, kHighlight));
  EXPECT_TRUE(TextAt(sight, 8, 42, "      "));  // not drawn before it is edited
  EXPECT_EQ(sight.cursor_row, 7);
  EXPECT_EQ(sight.cursor_column, 45);
  // The kept inside diameter counts although its field was never drawn: (4.5 - 4) / 2 gives the
  // wall of 0.25.
  ExpectPipe(4.5, 4, 0.25);
  EXPECT_EQ(console.OpenWindowCount(), 0);
}

// The fields sit on rows 7, 8 and 9 and form a ring, so Up from the first lands on 9 and Enter on
// the third returns to 7. Only the cursor is checked, so the outcome of Run is not looked at.
TEST_F(ManualPipeDefinitionTest, FieldsWrapRound) {
  struct Case {
    std::string keys;
    int cursor_row;
  };
  const std::vector<Case> cases = {
      {"Up", 9},
      {"Up Up", 8},
      {"Down Down", 9},
      {"Down Down Enter", 7},
  };
  for (const Case& c : cases) {
    sights.clear();
    Type("m").Keys("Enter").Keys(c.keys).Look().Keys("Esc");
    Run();
    EXPECT_EQ(OnlySight().cursor_row, c.cursor_row) << "keys \"" << c.keys << "\"";
  }
}

// Outside = inside + 2 * wall supplies the missing dimension. With all three given the outside
// diameter is replaced: 4 + 2 * 0.3 = 4.6, not 5. The nominal size is the outside diameter rounded
// to a whole number with halves going to the even one, so 4.5 gives 4, 2.5 gives 2 and 4.6 gives
// 5.
TEST_F(ManualPipeDefinitionTest, TwoOfThreeDimensionsDefineThePipe) {
  struct Case {
    std::string outside, inside, wall;
    double want_outside, want_inside, want_wall, want_size;
  };
  const std::vector<Case> cases = {
      {"4.5", "", "0.237", 4.5, 4.026, 0.237, 4},
      {"", "4.026", "0.237", 4.5, 4.026, 0.237, 4},
      {"5", "4", "0.3", 4.6, 4, 0.3, 5},  // inside and wall decide
      {"2.5", "2", "", 2.5, 2, 0.25, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("texts \"" + c.outside + "\", \"" + c.inside + "\", \"" + c.wall + "\"");
    record.OutsideDiameterEntry.clear();
    record.InsideDiameterEntry.clear();
    record.WallThicknessEntry.clear();
    EXPECT_EQ(Define(c.outside, c.inside, c.wall), LookupOutcome::kContinue);
    ExpectPipe(c.want_outside, c.want_inside, c.want_wall);
    EXPECT_EQ(record.NominalPipeSize, c.want_size);
    EXPECT_EQ(record.PipeLength, 100);  // the defaults followed
    EXPECT_EQ(console.OpenWindowCount(), 0);
    // The form has put a size such as 4 into the record. Without going back to 7 the next lookup
    // could find its pipe in the table and open no window for the queued answer.
    record.NominalPipeSize = 7;
  }
}

TEST_F(ManualPipeDefinitionTest, OneDimensionOnlyGoesBackWithNothingChanged) {
  EXPECT_EQ(Define("4.5", "", ""), LookupOutcome::kRestartAtPipingScreen);
  EXPECT_EQ(record.NominalPipeSize, 7);
  ExpectPipe(0, 0, 0);
  EXPECT_EQ(record.PipeLength, 0);
  EXPECT_EQ(record.OutsideDiameterEntry, "4.5");  // kept for the next use
  EXPECT_EQ(console.OpenWindowCount(), 0);
}

// The derived values are 1 - 2 * 0.5 = 0, (4 - 4) / 2 = 0 and 0.1234 - 2 * 99.999 = -199.8746, so
// zero is refused as well as a negative. The last text is too long for one row and pushes the
// request to reenter down to the third.
TEST_F(ManualPipeDefinitionTest, ABoreOrWallNotPositiveIsRefusedWithAMessage) {
  struct Case {
    std::string outside, inside, wall;
    std::vector<std::string> lines;  // centred on message rows 1 to 3
  };
  const std::vector<Case> cases = {
      {"1", "", "0.5", {"Pipe inside diameter 0 is not positive.", "Please reenter data."}},
      {"4", "4", "", {"Pipe wall thickness 0 is not positive.", "Please reenter data."}},
      {"0.1234",
       "",
       "99.999",
       {"Pipe inside diameter -199.8746 is not", "positive.", "Please reenter data."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("texts \"" + c.outside + "\", \"" + c.inside + "\", \"" + c.wall + "\"");
    sights.clear();
    record.OutsideDiameterEntry.clear();
    record.InsideDiameterEntry.clear();
    record.WallThicknessEntry.clear();
    // Define is not used because it runs at once, and the look and the Space for the message have
    // to be queued behind the Esc that ends the form.
    Type("m").Keys("Enter").Type(c.outside).Keys("Enter").Type(c.inside).Keys("Enter");
    Type(c.wall).Keys("Esc").Look().Keys("Space");
    EXPECT_EQ(Run(), LookupOutcome::kRestartAtPipingScreen);
    const Sight& sight = OnlySight();
    EXPECT_TRUE(TextAt(sight, 12, 27, "Strike Any Key to Continue"));
    EXPECT_EQ(sight.Attribute(8, 15), platform::TextAttribute(14, 1));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      // A 39-character line starts at 40 - 19 = 21, the half being cut to a whole number.
      const int column = 40 - static_cast<int>(c.lines[i].size()) / 2;
      EXPECT_TRUE(TextAt(sight, 9 + static_cast<int>(i), column, c.lines[i]));
    }
    // Shown over the form, whose texts stay visible beside it.
    EXPECT_TRUE(TextAt(sight, 7, 3, "Pipe Outside Diameter [in]"));
    ExpectPipe(0, 0, 0);
    EXPECT_EQ(record.NominalPipeSize, 7);
    EXPECT_EQ(console.OpenWindowCount(), 0);
  }
}

// A record otherwise unset passes with the defaults, so the one negative value is what causes each
// refusal. A pointer to member lets the loop set that field and read it back, showing that the
// refused value stays in the record.
TEST_F(PipeSizeLookupTest, NegativeInputsAreRefusedBeforeTheDefaults) {
  struct Case {
    double model::CaseRecord::*field;
    double value;
    std::string line;
  };
  const std::vector<Case> cases = {
      {&model::CaseRecord::AbsoluteRoughness, -0.001, "Absolute roughness -0.001 is negative."},
      {&model::CaseRecord::Viscosity, -1, "Viscosity -1 is negative."},
      {&model::CaseRecord::SpecificGravity, -0.5, "Specific gravity -0.5 is negative."},
      {&model::CaseRecord::Density, -3, "Density -3 is negative."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    sights.clear();
    record = {};
    record.*c.field = c.value;
    Look().Keys("Space");
    EXPECT_EQ(Run(), LookupOutcome::kRestartAtPipingScreen);
    const Sight& sight = OnlySight();
    EXPECT_TRUE(TextAt(sight, 9, 40 - static_cast<int>(c.line.size()) / 2, c.line));
    EXPECT_TRUE(TextAt(sight, 10, 30, "Please reenter data."));
    EXPECT_TRUE(TextAt(sight, 12, 27, "Strike Any Key to Continue"));
    EXPECT_EQ(record.*c.field, c.value);
    EXPECT_EQ(record.PipeLength, 0);  // no defaults written
    EXPECT_EQ(console.OpenWindowCount(), 0);
  }
}

}  // namespace
}  // namespace zelvo::screens
