/*
 * Checks the notes about a line near its limits: their exact wording, their length and the
 * thresholds at which they apply. The functions are called directly with plain numbers, so no case
 * record or calculation is involved.
 */
#include "hydraulics/line_limit_notes.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::hydraulics {
namespace {

TEST(LineLimitNotesTest, NoteTexts) {
  struct Case {
    std::string got;
    std::string want;
  };
  // The flow is rounded to four significant digits without trailing zeros: 699.0365 gives 699 and
  // 0.0123456 gives 0.01235. The Mach number has two decimals, so 0.2049 reads 0.20 although it
  // lies above the 0.2 threshold. A huge value such as 1e300 switches to exponent form, which
  // keeps the text short.
  const Case cases[] = {
      {BeyondChokedFlowNote(699.0365, "[SCFM]"),
       "Beyond choked flow: this line passes at most 699 [SCFM]"},
      {BeyondChokedFlowNote(1234.567, "[lb/hr]"),
       "Beyond choked flow: this line passes at most 1235 [lb/hr]"},
      {BeyondChokedFlowNote(0.0123456, "[ICFM]"),
       "Beyond choked flow: this line passes at most 0.01235 [ICFM]"},
      {HighVelocityNote(0.35), "High velocity (outlet Mach 0.35): this drop may read low"},
      {HighVelocityNote(0.2049), "High velocity (outlet Mach 0.20): this drop may read low"},
      {HighVelocityNote(2.6), "High velocity (outlet Mach 2.60): this drop may read low"},
      {HighVelocityNote(999.994), "High velocity (outlet Mach 999.99): this drop may read low"},
      {HighVelocityNote(1e300), "High velocity (outlet Mach 1e+300): this drop may read low"},
      {kTransitionalFlowNote, "Transitional flow (Re 2000 to 4000): friction factor uncertain"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Each note fits the results window's note row (77 columns) with a flow of
// many digits and a long unit label.
TEST(LineLimitNotesTest, NotesFitTheNoteRow) {
  EXPECT_LE(BeyondChokedFlowNote(123456789012.0, "[lb/hr]").size(), 77u);
  EXPECT_LE(BeyondChokedFlowNote(0.00000123456, "[SCFM]").size(), 77u);
  EXPECT_LE(HighVelocityNote(123.456).size(), 77u);
  EXPECT_LE(std::string(kTransitionalFlowNote).size(), 77u);
}

TEST(LineLimitNotesTest, WhenEachNoteApplies) {
  struct Case {
    const char* name;
    bool got;
    bool want;
  };
  // The choked flow and Mach limits are exclusive: a value equal to the limit gets no note. The
  // transitional range includes its lower end and excludes its upper one, so Re 2000 is in and Re
  // 4000 is out.
  const Case cases[] = {
      {"flow above choked flow", IsBeyondChokedFlow(700, 699.04), true},
      {"flow at choked flow", IsBeyondChokedFlow(699.04, 699.04), false},
      {"flow below choked flow", IsBeyondChokedFlow(600, 699.04), false},
      {"outlet Mach above 0.2", IsHighVelocity(0.2001), true},
      {"outlet Mach 0.2", IsHighVelocity(0.2), false},
      {"outlet Mach 0.1", IsHighVelocity(0.1), false},
      {"Re just below 2000 is laminar", IsTransitionalFlow(1999.99), false},
      {"Re 2000", IsTransitionalFlow(2000), true},
      {"Re 3999.9", IsTransitionalFlow(3999.9), true},
      {"Re 4000 is turbulent", IsTransitionalFlow(4000), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

}  // namespace
}  // namespace zelvo::hydraulics
