/*
 * Checks which paper SystemPaperSize picks from the environment: PAPERCONF points at a scratch
 * file holding a4 for the whole test, while PAPERSIZE changes row by row.
 */
#include "pdf/paper_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pdf/pdf_test_tools.h"

namespace zelvo::pdf {
namespace {

using testing::ScopedVariable;

// PAPERSIZE first, then the file PAPERCONF names (standing in for
// /etc/papersize), as libpaper looks them up.
TEST(PaperSize, PapersizeThenThePaperFile) {
  testing::ScratchFolder folder;
  const auto a4_file = folder / "papersize";
  testing::WriteAll(a4_file, "a4\n");
  struct Case {
    std::string name;
    std::optional<std::string> papersize;  // nothing: unset
    std::string want_name;
    double want_width, want_height;
  };
  // An unknown PAPERSIZE gives letter although the file says a4, so a bad name does not fall
  // through to the file.
  const Case cases[] = {
      {"PAPERSIZE a4", "a4", "a4", 595.276, 841.89},
      {"PAPERSIZE A4, any case", "A4", "a4", 595.276, 841.89},
      {"PAPERSIZE letter", "letter", "letter", 612, 792},
      {"the paper file", std::nullopt, "a4", 595.276, 841.89},
      {"a name libpaper does not know", "zelvo-sheet", "letter", 612, 792},
  };
  ScopedVariable paper_file("PAPERCONF", a4_file.string());
  for (const Case& c : cases) {
    // Lasts for one row; nullopt unsets the variable, so a PAPERSIZE inherited from the shell
    // cannot hide the file.
    ScopedVariable papersize("PAPERSIZE", c.papersize);
    const PaperSize paper = SystemPaperSize();
    EXPECT_EQ(paper.name, c.want_name) << c.name;
    EXPECT_NEAR(paper.width_pt, c.want_width, 0.5) << c.name;
    EXPECT_NEAR(paper.height_pt, c.want_height, 0.5) << c.name;
  }
}

}  // namespace
}  // namespace zelvo::pdf
