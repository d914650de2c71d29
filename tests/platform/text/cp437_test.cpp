/*
 * Checks the mapping between CP437 codes and Unicode in both directions, then the UTF-8 text built
 * from it.
 */
#include "platform/text/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::platform {
namespace {

TEST(Cp437, KnownGlyphs) {
  struct Case {
    // Held as int so that a failure message prints the code as a number and not as a character.
    int code;
    char32_t want;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {31, U'\u25BC'},  {32, U' '},       {65, U'A'},
      {126, U'~'},      {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'}, {179, U'\u2502'},
      {186, U'\u2551'}, {191, U'\u2510'}, {192, U'\u2514'}, {196, U'\u2500'}, {201, U'\u2554'},
      {205, U'\u2550'}, {217, U'\u2518'}, {218, U'\u250C'}, {219, U'\u2588'}, {224, U'\u03B1'},
      {225, U'\u00DF'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.want) << "code " << c.code;
  }
}

TEST(Cp437, EveryCodeButZeroRoundTrips) {
  // Codes 0 and 32 both give a space, and a space comes back as 32, so 0 cannot round-trip.
  for (int code = 1; code < 256; ++code) {
    auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code) << "code " << code;
  }
  EXPECT_EQ(UnicodeToCp437(U'\0'), 0);
  // Code 225 yields U+00DF, yet U+03B2 is accepted for it too, so the reverse mapping takes more
  // characters than the forward one produces.
  EXPECT_EQ(UnicodeToCp437(U'\u03B2'), 225);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());
}

TEST(Cp437, Utf8Rendering) {
  // The space after \xBF also ends the hex escape; an A directly behind it would be read as
  // another digit.
  EXPECT_EQ(Cp437ToUtf8("\xDA\xC4\xBF A\xB3"), "\u250C\u2500\u2510 A\u2502");
  std::string four;
  AppendUtf8(four, U'\U0001F600');
  EXPECT_EQ(four, "\xF0\x9F\x98\x80");
  std::string two;
  AppendUtf8(two, U'\u00E9');
  EXPECT_EQ(two, "\xC3\xA9");
}

}  // namespace
}  // namespace zelvo::platform
