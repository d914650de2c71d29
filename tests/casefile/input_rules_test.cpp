// The reading rules below the command line: inputs read in bounded pieces,
// keys of more than two parts found before the TOML parser, numbers typed
// as text read whole, numbers held as their field holds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casefile/bounded_input.h"
#include "casefile/case_file_reader.h"
#include "casefile/case_value.h"
#include "casefile/dotted_keys.h"

namespace zelvo::casefile {
namespace {

// One byte is taken, then "ab" is put in front of the "d" still waiting, so ReadAll gives "abd";
// the "c" already taken does not come back.
TEST(BoundedInput, ReadsWhatWasPutBackFirst) {
  BoundedInput input("cd");
  EXPECT_EQ(input.Get(), 'c');
  input.PutBack("ab");
  const Expected<std::string, CaseError> all = ReadAll(input, 10);
  ASSERT_TRUE(all);
  EXPECT_EQ(*all, "abd");
}

TEST(BoundedInput, RefusesMoreThanTheLimit) {
  // Five bytes against a limit of four: ReadAll fails as a whole instead of returning the first
  // four, and the message names the limit, not the size found.
  BoundedInput input("12345");
  const Expected<std::string, CaseError> all = ReadAll(input, 4);
  ASSERT_FALSE(all);
  EXPECT_EQ(all.error().message, "is larger than 4 bytes");
  EXPECT_EQ(SizeText(std::uintmax_t{1} << 30), "1 GB");
}

TEST(DottedKeys, MoreThanOneDotOutsideStringsAndComments) {
  struct Case {
    std::string text;
    int line, column;  // 0: none found
  };
  // Line and column count from 1 and point at the key's first character, its quote included, not
  // at the bracket before it: "[a.b.c]" gives column 2. Spaces around the dots don't split a key.
  // Dots inside strings, multi-line ones too, and comments don't count, and one dot, as in 1.5 or
  // a time's fraction, is allowed. In the last case the escaped quote keeps the string open, so
  // its own dot is skipped and the two after it are found.
  const Case cases[] = {
      {"[pipe]\nlength = 1.5\n", 0, 0},
      {"pipe.length = 1.5\n", 0, 0},
      {"[a.b.c]\n", 1, 2},
      {"\n  a . b . c = 1\n", 2, 3},
      {"x = { \"a\".'b'.c = 1 }\n", 1, 7},
      {"[ \"a.b.c\" ]\n", 0, 0},
      {"# a.b.c\ncompany = \"x.y.z\" # p.q.r\n", 0, 0},
      {"t = \"\"\"a.\nb.c.d\"\"\"\n", 0, 0},
      {"d = 1979-05-27T07:32:00.999\n", 0, 0},
      {"x = \"a\\\".b\".c.d\n", 1, 5},
  };
  for (const Case& c : cases) {
    const std::optional<CaseError> found = KeyWithManyDots(c.text);
    EXPECT_EQ(found ? found->line : 0, c.line) << c.text;
    EXPECT_EQ(found ? found->column : 0, c.column) << c.text;
  }
}

TEST(CaseValues, TypedNumbersReadWholeAndNumbersAsTheirFieldHoldsThem) {
  struct Case {
    std::string toml;
    std::string want;  // the stored text or number, or the error
  };
  // Quoted numbers keep their typed form, spaces included, but must be a number from end to end.
  // Unquoted ones take the form their field holds: 0.056 becomes 0.06 at two decimals, 5e-324
  // becomes 0, and 1.2345e-300 is refused because its 11 characters don't fit a field of 8.
  const Case cases[] = {
      {"[fluid]\nspecific_gravity = \"0,85\"",
       "2:20: fluid.specific_gravity \"0,85\" is not a number"},
      {"[fluid]\nspecific_gravity = \" 0.85 \"", " 0.85 "},
      {"[fluid]\nspecific_gravity = \"-.5E+1\"", "-.5E+1"},
      {"[fluid]\nspecific_gravity = \".\"", "2:20: fluid.specific_gravity \".\" is not a number"},
      {"[fluid]\nspecific_gravity = \"1.2.3\"",
       "2:20: fluid.specific_gravity \"1.2.3\" is not a number"},
      {"[fluid]\nspecific_gravity = 0.85", "0.85"},
      {"[fluid]\nspecific_gravity = 2", "2"},
      {"[pipe]\nroughness = 0.0002", "0.0002"},
      {"[pipe]\nroughness = 1.2345e-300",
       "2:13: pipe.roughness has 11 characters; the field holds 8"},
      {"[fluid]\ninlet_pressure = 0.056", "0.06"},
      {"[fluid]\ninlet_pressure = 0.054", "0.05"},
      {"[pipe]\nlength = 5e-324", "0"},
  };
  for (const Case& c : cases) {
    const CaseReading reading = ParseCaseText(c.toml);
    std::string got;
    if (!reading) {
      // An error is flattened to line:column: message, so one expected string serves both
      // outcomes.
      got = std::to_string(reading.error().line) + ":" + std::to_string(reading.error().column) +
            ": " + reading.error().message;
    } else if (c.toml.find("specific_gravity") != std::string::npos) {
      // The key found in the TOML text picks the field to compare; a new case with another key
      // needs its own branch, or it is compared with the pipe length.
      got = reading->SpecificGravityEntry;
    } else if (c.toml.find("roughness") != std::string::npos) {
      got = reading->RoughnessEntry;
    } else if (c.toml.find("inlet_pressure") != std::string::npos) {
      got = DecimalText(reading->InletPressure);
    } else {
      got = DecimalText(reading->PipeLength);
    }
    EXPECT_EQ(got, c.want) << c.toml;
  }
}

}  // namespace
}  // namespace zelvo::casefile
