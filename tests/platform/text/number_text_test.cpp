/*
 * Number text is checked in both directions here: doubles into plain, printed or masked text, and
 * typed text back into doubles. The tests run tables of inputs through the conversion functions
 * and compare whole strings or exact doubles, so a missing sign blank or a last digit that is off
 * fails. The closing round trip joins the two sides by reading plain text back as a number.
 */
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

struct PlainCase {
  double value;
  std::string want;
};

TEST(PlainNumberText, SignDigitsAndExponentForm) {
  // The first character is the sign column, blank unless the value is negative, and negative zero
  // counts as zero. In these cases plain digits serve from .1 up to just below 1E+016, with no
  // zero before the point; outside that range the exponent form takes over, with at least three
  // exponent digits.
  const PlainCase cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {0.25, " .25"},
      {6, " 6"},
      {14.7, " 14.7"},
      {-14.7, "-14.7"},
      {0.75, " .75"},
      {0.1, " .1"},
      {-0.5, "-.5"},
      {0.019, " 1.9E-002"},
      {0.05, " 5E-002"},
      {0.01, " 1E-002"},
      {-0.0185, "-1.85E-002"},
      {1e-300, " 1E-300"},
      {100, " 100"},
      {5000, " 5000"},
      {1234.56789, " 1234.56789"},
      {1234567890, " 1234567890"},
      {1.0 / 3.0, " .3333333333333333"},
      {2.0 / 3.0, " .6666666666666666"},
      {0.123456789012345678, " .1234567890123457"},
      {9999999999999998.0, " 9999999999999998"},
      {1e16, " 1E+016"},
      {1e20, " 1E+020"},
      {-1.5e300, "-1.5E+300"},
      {0.09999999999999999, " 9.999999999999999E-002"},
      // The fewest digits that read back when they are 16 or fewer, not the
      // 16-digit noise of the binary value; 17 digits are taken to 16.
      {0.815, " .815"},
      {0.81, " .81"},
      {0.1 + 0.2, " .3"},
      {6.625 - 2 * 0.280, " 6.065"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value), c.want) << "value " << c.value;
  }
}

TEST(PlainNumberText, PrefixesAndPrintedItem) {
  // substr cuts without rounding, so the 6 after 1234.5 is simply dropped; a text shorter than 7
  // characters, such as " 60", comes back whole.
  EXPECT_EQ(PlainNumberText(1234.56789).substr(0, 7), " 1234.5");
  EXPECT_EQ(PlainNumberText(60).substr(0, 7), " 60");
  EXPECT_EQ(PrintedNumber(0.01), " 1E-002 ");
  EXPECT_EQ(PrintedNumber(100), " 100 ");
  EXPECT_EQ(PrintedNumber(0.1), " .1 ");
  EXPECT_EQ(PrintedNumber(-2), "-2 ");
}

TEST(PlainNumberText, NotFinite) {
  EXPECT_EQ(PlainNumberText(std::numeric_limits<double>::infinity()), " INF");
  EXPECT_EQ(PlainNumberText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(PlainNumberText(std::numeric_limits<double>::quiet_NaN()), " NAN");
  // An infinity fits no mask, so it takes the overflow mark, and the blank sign column of the
  // plain form is gone.
  EXPECT_EQ(MaskedNumber(std::numeric_limits<double>::infinity(), "#####.##"), "%INF");
}

struct MaskCase {
  double value;
  std::string mask;
  std::string want;
};

TEST(MaskedNumber, WidthRoundingZerosAndOverflow) {
  // A value that fits is padded to the length of its mask; one that does not comes out unrounded
  // after a % and may be longer. Halves round away from zero on the decimal digits, so 2.675 gives
  // 2.68 although its binary value lies just below. A minus sign uses up a cell: -0.125 in "#.##"
  // has to drop its leading zero, while "##.##" keeps it. A negative value that rounds to zero
  // loses its sign.
  const MaskCase cases[] = {
      {123456.7, "#####.##", "%123456.7"},
      {0.0185, "#####.####", "    0.0185"},
      {123456.7, "#########", "   123457"},
      {9.999, "#.####", "9.9990"},
      {1234567890, "#########", "%1234567890"},
      {1.0, "#.#", "1.0"},
      {10, "#.#", "%10"},
      {0.75, "###.##", "  0.75"},
      {0.75, ".##", ".75"},
      {0, "###.##", "  0.00"},
      {0, "###", "  0"},
      {0, "#.#", "0.0"},
      {40, "###", " 40"},
      {6.065, "###.##", "  6.07"},  // 6.065 to 16 digits ends in 5: up
      {2.675, "#.##", "2.68"},
      {0.125, "#.##", "0.13"},
      {-0.125, "#.##", "-.13"},
      {-0.125, "##.##", "-0.13"},
      {-0.5, "#.#", "-.5"},
      {-12.5, "###", "-13"},
      {-123.4, "###", "%-123.4"},
      {-12.34, "###.#", "-12.3"},
      {-0.004, "#.##", "0.00"},
      {9.996, "#.##", "%9.996"},  // rounding carries past the places
      {9.996, "##.##", "10.00"},
      {99.95, "###.#", "100.0"},
      {0.4, "#", "0"},
      {0.5, "#", "1"},
      {1.5, ".##", "%1.5"},
      {62.4, "####.######", "  62.400000"},
      {1e20, "#########", "%1E+020"},
      {12345678901234567890.0, "####################", "12345678901234570000"},
      {1e-20, "#.####", "0.0000"},
      {5e-5, "#.####", "0.0001"},
      {4.9999e-5, "#.####", "0.0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaskedNumber(c.value, c.mask), c.want) << "value " << c.value << " mask " << c.mask;
  }
}

// A masked number kept to a number of cells: what fits is unchanged; an
// overflow form loses decimals, then takes the exponent form, and never
// loses a digit before its point.
TEST(MaskedNumberIn, CutToItsCellsWithoutUnderstatingTheValue) {
  struct Case {
    double value;
    const char* mask;
    size_t cells;
    std::string want;
  };
  // Decimals are cut, not rounded: .626789 becomes .626. A point is not left bare, so 12 cells
  // hold the 11 characters of %5079307899. The exponent form does round, which carries
  // 9.99999E+017 up to 1E+018. When even its shortest form is too long, as the 8 characters of
  // %-1E+005 are for 7 cells, the cells fill with % marks.
  const Case cases[] = {
      {6.065, "###.##", 6, "  6.07"},
      {123456.7, "#####.##", 9, "%123456.7"},
      {5079307899.626789, "#########", 15, "%5079307899.626"},
      {5079307899.6, "#########", 12, "%5079307899"},
      {1234567890, "#########", 10, "%1.23E+009"},
      {1234567890, "#########", 8, "%1E+009"},
      {2.361527734417598e18, "######.#", 13, "%2.36153E+018"},
      {9.99999e17, "######.#", 10, "%1E+018"},
      {-123456.7, "###.#", 9, "%-123456"},
      {-123456.7, "###.#", 7, "%%%%%%%"},
      {1e20, "#########", 6, "%%%%%%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskedNumberIn(c.value, c.mask, c.cells), c.want)
        << "value " << c.value << " mask " << c.mask << " in " << c.cells << " cells";
  }
}

struct ReadCase {
  std::string text;
  double want;
};

TEST(TextToNumber, ReadsAsFarAsANumberGoes) {
  // Reading skips leading blanks and tabs and stops at the first character that cannot continue
  // the number. D works as an exponent letter like E, and an exponent without digits is ignored,
  // so 1E+ reads as 1. Text with no digits gives 0, as do the words inf and nan.
  const ReadCase cases[] = {
      {"  12.5abc", 12.5},
      {"1.5E3", 1500},
      {"1.5e3", 1500},
      {"2D-2", 0.02},
      {"2d+2", 200},
      {"-.5", -0.5},
      {"+3", 3},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"1.2.3", 1.2},
      {"1E", 1},
      {"1E+", 1},
      {"1E-x", 1},
      {"inf", 0},
      {"nan", 0},
      {"-inf", 0},
      {"0x10", 0},
      {"  -", 0},
      {".", 0},
      {"-.", 0},
      {"+-3", 0},
      {"5.", 5},
      {"007", 7},
      {"0.0185", 0.0185},
      {"62.4 LB", 62.4},
      {"1,5", 1},
      {"\t8", 8},
      {"1E-400", 0},
      {"0E999999", 0},
      {"0.00000000000000000000000000000000000000001E40", 0.1},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.want) << "text \"" << c.text << "\"";
  }
}

TEST(TextToNumber, TooLargeIsAnInfinityOfItsSign) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(TextToNumber("1E400"), inf);
  EXPECT_EQ(TextToNumber("-1E999999999999"), -inf);
  // Neither part is out of range alone; together they come to about 1E+314, above the largest
  // double.
  EXPECT_EQ(TextToNumber("99999999999999E300"), inf);
  EXPECT_EQ(TextToNumber("0.0001E-400"), 0);
}

TEST(NumberText, PlainTextReadsBackAsTheSameValue) {
  // These values need 16 digits or fewer, so nothing is lost on the way out. The sum 0.1 + 0.2
  // would not survive, since it prints as .3.
  for (double value : {0.25, 14.7, 0.019, -1234.56789, 1e20, 6.02e-23}) {
    EXPECT_EQ(TextToNumber(PlainNumberText(value)), value) << "value " << value;
  }
}

}  // namespace
}  // namespace zelvo::platform
