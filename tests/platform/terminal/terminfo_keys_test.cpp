/*
 * Checks the key strings that TerminfoKeyStrings reports for a terminal, choosing the entry
 * through the TERM environment variable. The fixture opens a pseudo-terminal and keeps its
 * terminal side for the queries. KeyStringsFor sets TERM and then asks, so one test can move
 * through several entries on the same descriptor. BytesOf reduces each answer to a single string
 * that the tests can compare. TERM is shared by the whole process, which is why it is saved before
 * a test and restored after it.
 */
#include "platform/terminal/terminfo_keys.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::platform {
namespace {

// A pseudo-terminal to ask about, as the program asks about its own, with
// TERM put back as it was afterwards.
class TerminfoKeysTest : public testing::Test {
 protected:
  // TERM is saved before the first possible skip, because TearDown still runs after a skip and
  // would otherwise unset it.
  void SetUp() override {
    if (const char* term = std::getenv("TERM")) saved_term_ = term;
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The terminal side can be opened only after grantpt and unlockpt have succeeded on the
    // master.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
      GTEST_SKIP() << "no pseudo-terminal to be had";
    }
    const char* name = ptsname(master_);
    if (name != nullptr) terminal_ = open(name, O_RDWR | O_NOCTTY);
    if (terminal_ < 0) GTEST_SKIP() << "cannot open the pseudo-terminal";
  }

  void TearDown() override {
    // An empty optional means TERM was not set at all, which differs from set to an empty string,
    // so it is unset again.
    if (saved_term_) {
      setenv("TERM", saved_term_->c_str(), 1);
    } else {
      unsetenv("TERM");
    }
    if (terminal_ >= 0) close(terminal_);
    if (master_ >= 0) close(master_);
  }

  std::vector<TerminalKeyString> KeyStringsFor(const char* term) {
    setenv("TERM", term, 1);
    return TerminfoKeyStrings(terminal_);
  }

  std::optional<std::string> saved_term_;
  int master_ = -1;
  int terminal_ = -1;
};

// The bytes given for `key`, or "(none)"; "(twice)" when it comes twice.
std::string BytesOf(const std::vector<TerminalKeyString>& found, Key key) {
  std::string bytes = "(none)";
  for (const auto& key_string : found) {
    if (key_string.key != key) continue;
    // A first match replaces "(none)"; a second finds real bytes there and turns them into
    // "(twice)", which further matches leave as it is.
    bytes = bytes == "(none)" ? key_string.bytes : "(twice)";
  }
  return bytes;
}

TEST_F(TerminfoKeysTest, TakesTheKeyStringsOfTheTerminalNamedByTerm) {
  struct Case {
    const char* term;
    Key key;
    std::string bytes;
  };
  // Asked in turn, so that an entry read before cannot answer for the next.
  const std::vector<Case> cases = {
      {"linux", FunctionKey(1), "\x1b[[A"},
      {"xterm", FunctionKey(1), "\x1bOP"},
      {"linux", FunctionKey(5), "\x1b[[E"},
      {"linux", FunctionKey(10), "\x1b[21~"},
      {"xterm", FunctionKey(5), "\x1b[15~"},
      {"linux", Extended(keys::kUp), "\x1b[A"},
      {"xterm", Extended(keys::kUp), "\x1bOA"},
      {"linux", Extended(keys::kHome), "\x1b[1~"},
      {"linux", Extended(keys::kPageDown), "\x1b[6~"},
      {"linux", Extended(keys::kDelete), "\x1b[3~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BytesOf(KeyStringsFor(c.term), c.key), c.bytes)
        << "TERM=" << c.term << " key " << KeyName(c.key);
  }
}

TEST_F(TerminfoKeysTest, EveryKeyTheProgramUsesOnceWhereTheEntryHasThemAll) {
  std::vector<Key> wanted;
  for (int n = 1; n <= 10; ++n) wanted.push_back(FunctionKey(n));
  for (auto code : {keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kHome, keys::kEnd,
                    keys::kPageUp, keys::kPageDown, keys::kInsert, keys::kDelete}) {
    wanted.push_back(Extended(code));
  }
  const auto found = KeyStringsFor("linux");
  // Ten function keys and ten extended keys make 20. An equal count, with each wanted key found
  // exactly once below, leaves no room for extra entries.
  EXPECT_EQ(found.size(), wanted.size());
  for (const Key key : wanted) {
    const std::string bytes = BytesOf(found, key);
    // Both placeholders from BytesOf start with '(', so a missing or repeated key fails the escape
    // check.
    EXPECT_TRUE(bytes.size() > 1 && bytes[0] == '\x1b')
        << KeyName(key) << ": got " << testing::PrintToString(bytes);
  }
}

TEST_F(TerminfoKeysTest, NoEntryGivesNoKeyStrings) {
  EXPECT_TRUE(KeyStringsFor("zelvo-no-such-terminal").empty());
  EXPECT_TRUE(KeyStringsFor("").empty());
  unsetenv("TERM");
  EXPECT_TRUE(TerminfoKeyStrings(terminal_).empty());
  // A known terminal still reads after the failures.
  EXPECT_EQ(BytesOf(KeyStringsFor("linux"), FunctionKey(1)), "\x1b[[A");
}

}  // namespace
}  // namespace zelvo::platform
