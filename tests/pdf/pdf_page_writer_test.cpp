#include "pdf/pdf_page_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "pdf/pdf_test_tools.h"
#include "platform/printer/printer_page.h"

namespace zelvo::pdf {
namespace {

using namespace std::string_literals;

using testing::CommandOutput;
using testing::ScratchFolder;

// At this resolution the 2 pixels of play in the edge checks are 0.02 inch.
constexpr int kDpi = 100;

// The bytes as a PDF file on Letter in `folder`.
testing::fs::path WritePdf(const ScratchFolder& folder, const std::string& bytes,
                           const platform::ReportFacts& facts = {}) {
  PdfPageWriter writer(kReportFontFamily, PaperSizeNamed("letter"));
  auto path = folder / "page.pdf";
  testing::WriteAll(path, writer.Render(platform::InterpretPrinterBytes(bytes), facts));
  return path;
}

// A dot at column 1 and at column 80 on a line below the rest: what was
// printed then spans the whole 8-inch line, which the page centres at
// 0.25 in from the left of the Letter sheet.
std::string AcrossTheLine(const std::string& bytes) {
  return bytes + "\r\n." + std::string(78, ' ') + ".\r\n";
}

// Positions are in points, with `bottom` measured downwards, so a later line has the larger value.
struct WordBox {
  std::string word;
  double left, right, bottom;
};

std::vector<WordBox> WordBoxes(const testing::fs::path& pdf) {
  std::string html = CommandOutput({"pdftotext", "-bbox", pdf.string(), "-"});
  const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="[-0-9.]+" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<WordBox> boxes;
  // The iterator points into `html` and `word`, so both must stay alive and unchanged during the
  // loop. The groups are left, right, bottom and then the text; yMin is matched but not captured.
  for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it) {
    boxes.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  }
  return boxes;
}

// Places are measured from the "A" at column 1, wherever the centring put
// the page.
TEST(PdfPage, CharactersStandAtThePrintersPlacesAndWidths) {
  struct Case {
    std::string name;
    std::string bytes;         // one line, the word WXYZ in it
    double left_pt, width_pt;  // left as though column 1 stood at 18 pt
  };
  // Pica 10 per inch (7.2 pt), elite 12, condensed 17.1, double width twice.
  const Case cases[] = {
      {"pica", "WXYZ", 18, 4 * 7.2},
      {"pica after blanks", "     WXYZ", 18 + 5 * 7.2, 4 * 7.2},
      {"condensed", "\x0fWXYZ\x12", 18, 4 * 4.2},
      {"condensed after pica blanks", "  \x1b\x0fWXYZ", 18 + 2 * 7.2, 4 * 4.2},
      {"elite", "\x1bMWXYZ\x1bP", 18, 4 * 6},
      {"double width", "\x1bW1WXYZ\x1bW0", 18, 4 * 14.4},
      {"double width for the line", "\x0eWXYZ", 18, 4 * 14.4},
      {"double condensed", "\x1b!\x24WXYZ", 18, 4 * 8.4},
      {"emphasized keeps the width",
       "\x1b"
       "EWXYZ",
       18, 4 * 7.2},
  };
  ScratchFolder folder;
  for (const auto& c : cases) {
    // Three lines down, so the line pitch shows too.
    auto boxes = WordBoxes(WritePdf(folder, "A\r\nA\r\nA\r\n" + c.bytes + "\r\n"));
    ASSERT_EQ(boxes.size(), 4u) << c.name;
    EXPECT_EQ(boxes[3].word, "WXYZ") << c.name;
    EXPECT_NEAR(boxes[3].left - boxes[0].left, c.left_pt - 18, 0.05) << c.name;
    EXPECT_NEAR(boxes[3].right - boxes[3].left, c.width_pt, 0.05) << c.name;
    EXPECT_NEAR(boxes[3].bottom - boxes[0].bottom, 3 * 12, 0.05) << c.name << ": 6 lines per inch";
  }
}

TEST(PdfPage, FramesJoinInEveryWidthAndInDoubleLines) {
  struct Case {
    std::string name;
    std::string bytes;
    double left_inches, right_inches;  // middles of the corner characters
  };
  // Four rows from the top corner to the bottom one, a tee row between
  // (where double lines leave a gap, so only the corner rows are whole).
  auto box = [](std::string mode, char tl, char h, char tr, char v, char tee_left, char tee_right,
                char bl, char br) {
    std::string rule(6, h);
    std::string bytes;
    for (std::string row : {std::string(1, tl) + rule + tr, v + std::string(6, ' ') + v,
                            tee_left + rule + tee_right, bl + rule + br}) {
      bytes += "  " + mode + row + "\x12\x14\x1bW0\r\n";
    }
    return bytes;
  };
  const double pica = 0.1, condensed = 7.0 / 120, doubled = 0.2;
  const double start = 0.25 + 2 * pica;
  const Case cases[] = {
      {"single, pica", box("", '\xDA', '\xC4', '\xBF', '\xB3', '\xC3', '\xB4', '\xC0', '\xD9'),
       start + pica / 2, start + 7 * pica + pica / 2},
      {"double, pica", box("", '\xC9', '\xCD', '\xBB', '\xBA', '\xCC', '\xB9', '\xC8', '\xBC'),
       start + pica / 2, start + 7 * pica + pica / 2},
      {"single, condensed",
       box("\x0f", '\xDA', '\xC4', '\xBF', '\xB3', '\xC3', '\xB4', '\xC0', '\xD9'),
       start + condensed / 2, start + 7 * condensed + condensed / 2},
      {"mixed, double width",
       box("\x0e", '\xD5', '\xCD', '\xB8', '\xB3', '\xC6', '\xB5', '\xD4', '\xBE'),
       start + doubled / 2, start + 7 * doubled + doubled / 2},
  };
  ScratchFolder folder;
  for (const auto& c : cases) {
    auto image = testing::PdfRaster(WritePdf(folder, AcrossTheLine(c.bytes)), kDpi);
    EXPECT_EQ(testing::VerticalEdgeBreak(image, kDpi, c.left_inches, 1, 4), "") << c.name;
    EXPECT_EQ(testing::VerticalEdgeBreak(image, kDpi, c.right_inches, 1, 4), "") << c.name;
    for (int line : {1, 4}) {
      EXPECT_EQ(testing::HorizontalEdgeBreak(image, kDpi, line, c.left_inches, c.right_inches), "")
          << c.name << ", line " << line;
    }
  }
}

TEST(PdfPage, UnderlineRunsUnderTheUnderlinedWordOnly) {
  ScratchFolder folder;
  auto image = testing::PdfRaster(
      WritePdf(folder, AcrossTheLine("\x1b-\x01UNDER\x1b-\x00 PLAIN\r\n"s)), 200);
  // Just below the baseline (9 pt down the 12-pt line): under the first
  // word every pixel is ink, under the second none.
  auto ink_across = [&](int first_column, int last_column) {
    int dark = 0, all = 0;
    const int y = static_cast<int>((9 + 1.95) / 72 * 200);
    for (int x = static_cast<int>((0.25 + (first_column - 1) * 0.1) * 200) + 1;
         x < static_cast<int>((0.25 + last_column * 0.1) * 200) - 1; ++x, ++all) {
      dark += image.At(x, y) < testing::kDark;
    }
    return static_cast<double>(dark) / all;
  };
  EXPECT_EQ(ink_across(1, 5), 1.0);
  EXPECT_EQ(ink_across(7, 11), 0.0);
}

TEST(PdfPage, StylesUseTheFourFacesOfTheFont) {
  ScratchFolder folder;
  // A and D are regular, B is bold, C bold and oblique, and E oblique through the \x40 mode bit.
  // The literals are split because a hex escape takes in every hex digit that follows: "\x1bE"
  // would be read as one character.
  auto fonts = CommandOutput({"pdffonts", WritePdf(folder,
                                                   "A\x1b"
                                                   "EB\x1bG\x1b"
                                                   "4C\x1b"
                                                   "F\x1bH\x1b"
                                                   "5D\x1b!\x40"
                                                   "E\r\n")
                                              .string()});
  for (std::string face : {"DejaVuSansMono ", "DejaVuSansMono-Bold ", "DejaVuSansMono-Oblique ",
                           "DejaVuSansMono-BoldOblique "}) {
    // An embedded font subset is listed as a tag, a plus sign and the name. The blank at the end
    // of each face keeps the regular one from matching "DejaVuSansMono-Bold".
    EXPECT_NE(fonts.find("+" + face), std::string::npos) << face << "in\n" << fonts;
  }
}

TEST(PdfPage, OnePagePerPrintedSheet) {
  struct Case {
    std::string name;
    std::string bytes;
    int pages;
  };
  const Case cases[] = {
      {"nothing printed", "", 1},
      {"paper fed on after the sheet", "A\r\n\f\r\n", 1},
      {"two sheets", "A\fB", 2},
      {"a blank sheet between", "A\f\fB\f", 3},
      {"the 67th line on the next sheet", std::string(66, '\n') + "A", 2},
  };
  ScratchFolder folder;
  for (const auto& c : cases) {
    auto info = CommandOutput({"pdfinfo", WritePdf(folder, c.bytes).string()});
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
        << c.name << "\n"
        << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << c.name;
  }
}

TEST(PdfPage, AMissingFontIsAPrinterFaultThatNamesIt) {
  PdfPageWriter writer("Zelvo No Such Font");
  try {
    writer.Render(platform::InterpretPrinterBytes("A"), {});
    FAIL() << "no fault raised";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kPrinterFault);
    EXPECT_NE(std::string(error.what()).find("Zelvo No Such Font"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("fonts-dejavu-core"), std::string::npos);
  }
}

}  // namespace
}  // namespace zelvo::pdf
