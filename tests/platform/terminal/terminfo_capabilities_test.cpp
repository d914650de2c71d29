#include "platform/terminal/terminfo_capabilities.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::platform {
namespace {

// From the terminfo database every Debian system has (ncurses-base).
TEST(TerminfoCapabilitiesTest, ReadsWhatTheEntrySays) {
  struct Case {
    std::string term;
    TerminfoCapabilities want;
  };
  const std::vector<Case> cases = {
      {"xterm-256color", {true, true, true, true, true, true}},
      {"linux", {true, true, true, true, true, false}},       // no rep
      {"screen-256color", {true, true, false, false, true}},  // no back-colour erase, no rep
      {"tmux-256color", {true, true, false, false, true}},
      {"dumb", {true, false, false, false, false}},
      {"no-such-terminal", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const TerminfoCapabilities got = ReadTerminfoCapabilities(c.term);
    EXPECT_EQ(got.known, c.want.known) << c.term;
    EXPECT_EQ(got.cursor_addressing, c.want.cursor_addressing) << c.term;
    EXPECT_EQ(got.back_colour_erase, c.want.back_colour_erase) << c.term;
    EXPECT_EQ(got.erase_characters, c.want.erase_characters) << c.term;
    EXPECT_EQ(got.erase_to_line_end, c.want.erase_to_line_end) << c.term;
    EXPECT_EQ(got.repeat_character, c.want.repeat_character) << c.term;
  }
}

// rep is used only in the form the renderer sends (the character, then
// CSI n-1 b): entries of our own, compiled with tic into a folder of their
// own, where TERMINFO points while the test runs.
TEST(TerminfoCapabilitiesTest, RepeatOnlyInTheFormTheRendererSends) {
  const char* base = std::getenv("ZELVO_TEST_TMP");
  const std::filesystem::path root =
      base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(root);
  std::string folder = (root / "terminfo-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::filesystem::path source = std::filesystem::path(folder) / "types.src";
  std::ofstream(source) << "zelvo-rep|xterm-256color as it is,\n"
                           "\tuse=xterm-256color,\n"
                           "zelvo-no-rep|xterm-256color without rep,\n"
                           "\trep@, use=xterm-256color,\n"
                           "zelvo-rep-count|rep counting the first character too,\n"
                           "\trep=%p1%c\\E[%p2%db, use=xterm-256color,\n"
                           "zelvo-rep-other|rep of another sequence,\n"
                           "\trep=\\E[%p2%d;%p1%d~, use=xterm-256color,\n";
  const std::string compile = "tic -x -o '" + folder + "' '" + source.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
  ASSERT_EQ(setenv("TERMINFO", folder.c_str(), 1), 0);
  struct Case {
    std::string term;
    bool repeats;
  };
  const std::vector<Case> cases = {
      {"zelvo-rep", true},
      {"zelvo-no-rep", false},
      {"zelvo-rep-count", false},
      {"zelvo-rep-other", false},
  };
  for (const auto& c : cases) {
    const TerminfoCapabilities got = ReadTerminfoCapabilities(c.term);
    EXPECT_TRUE(got.known) << c.term;
    EXPECT_EQ(got.repeat_character, c.repeats) << c.term;
    // The rest of the entry is xterm's.
    EXPECT_TRUE(got.back_colour_erase && got.erase_characters && got.erase_to_line_end) << c.term;
  }
  unsetenv("TERMINFO");
  std::filesystem::remove_all(folder);
}

TEST(TerminfoCapabilitiesTest, RefusesTerminalsThatCannotPlaceTheCursor) {
  const TerminfoCapabilities full{true, true, true, true, true};
  const TerminfoCapabilities without_cup{true, false, true, true, true};
  struct Case {
    std::string term;
    TerminfoCapabilities capabilities;
    std::optional<std::string> want;  // a fragment of the reason
  };
  // The same empty record appears with three names and gives three outcomes, so the name counts as
  // well as the record.
  const std::vector<Case> cases = {
      {"xterm-256color", full, std::nullopt},
      {"dumb", {true, false, false, false, false}, "terminal type 'dumb' cannot place the cursor"},
      {"dumb", {}, "terminal type 'dumb' cannot place the cursor"},  // no entry for it here
      {"printer", without_cup, "terminal type 'printer' cannot place the cursor"},
      {"", {}, "TERM is not set"},
      // A type this machine has no entry for runs on the ANSI sequences.
      {"xterm-kitty", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = WhyTerminalCannotRun(c.term, c.capabilities);
    // Both sides must agree on having a reason before got is dereferenced below; a mismatch ends
    // the whole test, not just this case.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << "'" << c.term << "': " << got.value_or("");
    if (c.want) {
      EXPECT_NE(got->find(*c.want), std::string::npos) << *got;
      EXPECT_EQ(got->find('\n'), std::string::npos) << "one line: " << *got;
    }
  }
}

}  // namespace
}  // namespace zelvo::platform
