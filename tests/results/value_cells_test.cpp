#include "results/value_cells.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zelvo::results {
namespace {

// Each row a value as a user sees it in a cell of the results screen.
TEST(ValueCellText, ValuesInTheirCells) {
  struct Case {
    double value;
    const char* mask;
    size_t cells;
    std::string want;
  };
  const Case cases[] = {
      // Values that fit their masks: as the mask gives them.
      {52091.17, "#########", 14, "    52091"},
      {0.0185, "#.####", 13, "0.0185"},
      {123.45, "#######.#", 9, "    123.5"},
      // A Reynolds number past its mask stays whole, its overflow form too.
      {1234567890, "#########", 14, "%1234567890"},
      {1234567890.4, "#########", 14, "%1234567890"},
      {5079307899.626, "#########", 14, "%5079307900"},
      {99999999999999.6, "#########", 14, "%1.000E+014"},
      // An overflow form that fits its cell stays as it is.
      {123456.7, "#####.##", 11, "%123456.7"},
      {1055798.455, "######.#", 13, "%1055798.455"},
      {1e16, "######.#", 13, "%1E+016"},
      // Too wide: four significant digits, whatever the cell's width.
      {1055798.455, "#####.##", 11, "%1.056E+006"},
      {9.3474e15, "######.#", 13, "%9.347E+015"},
      {9.3474e11, "#####.##", 11, "%9.347E+011"},
      {4.04859e15, "######.#", 13, "%4.049E+015"},
      {1.00000000001e16, "######.#", 13, "%1.000E+016"},
      {-1055798.455, "#####.##", 12, "%-1.056E+006"},
      {12345678901.5, "#######.#", 13, "%1.235E+010"},
      // A cell too narrow for four digits takes fewer, never a cut mantissa.
      {-1055798.455, "#####.##", 11, "%-1.06E+006"},
      {1e9, "#######.#", 9, "%1.0E+009"},
      {1e9, "#######.#", 6, "%%%%%%"},
      {std::numeric_limits<double>::infinity(), "#####.##", 11, "%INF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueCellText(c.value, c.mask, c.cells), c.want)
        << c.value << " in " << c.mask << ", " << c.cells << " cells";
  }
}

}  // namespace
}  // namespace zelvo::results
