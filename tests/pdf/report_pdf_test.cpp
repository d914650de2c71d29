#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing_loader/module_pdf_page_writer.h"
#include "errors/program_error.h"
#include "hydraulics/hydraulics_fixtures.h"
#include "pdf/pdf_page_writer.h"
#include "pdf/pdf_test_tools.h"
#include "pdf/report_destination.h"
#include "platform/console/console.h"
#include "platform/printer/printer_page_text.h"
#include "platform/printer/report_files_destination.h"
#include "report/print_report.h"
#include "report/report_document.h"
#include "support/file_size_limit.h"
#include "support/recording_printer.h"
#include "support/sample_cases.h"
#include "support/scripted_backend.h"

namespace zelvo::pdf {
namespace {

using testing::ReadAll;
using testing::ScratchFolder;
using testing::fs::exists;
using Errors = std::vector<std::pair<int, int>>;

// A letter sheet becomes 850 x 1100 pixels, which the frame test asserts before it looks at any of
// them.
constexpr int kDpi = 100;

// The two papers every system has among libpaper's: PAPERSIZE, the size
// pdfinfo gives, the sheet's width and height in inches.
struct Paper {
  const char* papersize;
  const char* pdfinfo_size;
  double width_in, height_in;
};
constexpr Paper kPapers[] = {
    {"letter", "612 x 792 pts (letter)", 8.5, 11},
    {"a4", "595.276 x 841.89 pts (A4)", 595.276 / 72, 841.89 / 72},
};

// The record is already computed and titled, ready to print.
struct ReportCase {
  std::string name;
  model::CaseRecord record;
};

// The two kinds of page the program prints, computed as a pass computes them.
std::vector<ReportCase> ReportCases() {
  // Takes the record by value, so the titles and computed figures go into the returned copy and
  // not into the caller's record.
  auto titled = [](model::CaseRecord record, std::string fluid) {
    record.CompanyName = "ACME PIPING";
    record.EngineerName = "J. SMITH";
    record.ProjectDate = "03-07-2026";
    record.ProjectTitle = "TANK FARM";
    record.PipelineTitle = "LINE 4";
    record.FluidTitle = std::move(fluid);
    hydraulics::fixtures::RunCase(record);
    return record;
  };
  auto water = zelvo::testing::DefaultWaterCase();
  water.GateValveCount = 2;
  water.Standard90ElbowCount = 4;
  return {{"liquid", titled(water, "WATER")},
          {"gas", titled(zelvo::testing::NaturalGasCase(2, 0.00015, 800), "NATURAL GAS")}};
}

// F7 on the case as the program presses it, the report described first
// (its title, notes and chart) as the front ends describe it; the printer
// at `port`; the error windows it showed.
Errors PrintReport(platform::PrinterPort& port, const model::CaseRecord& record) {
  port.DescribeReport(report::ReportDocumentOf(record, hydraulics::fixtures::LoadedTables()));
  platform::ScriptedBackend backend;
  platform::Console console(backend);
  Errors errors;
  console.SetErrorHandler([&](int type, int location) { errors.push_back({type, location}); });
  backend.Press("Enter");
  report::PrintReport(console, port, record);
  return errors;
}

// The exact bytes the report sends to a printer.
std::string ReportBytes(const model::CaseRecord& record) {
  // Declared before the port, so the log is still there when the port and the destination that
  // writes to it are destroyed.
  zelvo::testing::PrinterLog log;
  platform::PrinterPort port(zelvo::testing::RecordingDestination(log));
  EXPECT_EQ(PrintReport(port, record), Errors{});
  return log.bytes;
}

std::string Report(const ScratchFolder& folder, int number, const std::string& extension) {
  // Number 1 with "prn" gives zelvo-report-001.prn, 20 characters, which fits with room to spare.
  char name[32];
  std::snprintf(name, sizeof name, "zelvo-report-%03d.%s", number, extension.c_str());
  return (folder / name).string();
}

TEST(ReportPdf, ThePdfHasTheWordsOfTheTextPageOnTheSameLines) {
  testing::ScopedVariable papersize("PAPERSIZE", "letter");
  for (const auto& c : ReportCases()) {
    ScratchFolder folder;
    platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
    EXPECT_EQ(PrintReport(port, c.record), Errors{}) << c.name;
    const std::string bytes = ReportBytes(c.record);
    EXPECT_EQ(ReadAll(Report(folder, 1, "prn")), bytes) << c.name;
    const std::string text = ReadAll(Report(folder, 1, "txt"));
    EXPECT_EQ(text, platform::PrinterPageText(bytes)) << c.name;

    const auto pdf = Report(folder, 1, "pdf");
    EXPECT_EQ(testing::PdfInfoField(pdf, "Pages"), "2") << c.name << ": the page and the chart";
    auto want = testing::WordLines(text);
    EXPECT_GE(want.size(), 25u) << c.name;
    EXPECT_EQ(testing::WordLines(testing::PdfPageText(pdf, 1)), want) << c.name;
  }
}

// Whatever the paper, what was printed stands in the middle of the sheet:
// the frames' outer edges are as far from the left edge as from the right.
TEST(ReportPdf, TheSystemsPaperWithThePageCentredAcrossIt) {
  for (const Paper& paper : kPapers) {
    testing::ScopedVariable papersize("PAPERSIZE", paper.papersize);
    ScratchFolder folder;
    platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
    EXPECT_EQ(PrintReport(port, ReportCases()[0].record), Errors{}) << paper.papersize;
    const auto pdf = Report(folder, 1, "pdf");
    EXPECT_EQ(testing::PdfInfoField(pdf, "Page size"), paper.pdfinfo_size) << paper.papersize;
    for (int page : {1, 2}) {
      const auto image = testing::PdfRaster(pdf, kDpi, page);
      const auto [first, last] = testing::InkColumns(image);
      const double left_margin = static_cast<double>(first) / kDpi;
      const double right_margin = static_cast<double>(image.width - 1 - last) / kDpi;
      const std::string where = std::string(paper.papersize) + ", page " + std::to_string(page);
      EXPECT_NEAR(left_margin, right_margin, 0.25) << where;
      EXPECT_GT(left_margin, 0.4) << where;
    }
  }
}

// Each box of the text page: the lines of its top and bottom corners and
// the columns of its left and right edges (1-based).
struct Box {
  int top_line, bottom_line, left_column, right_column;
};

// Decodes the text to one element per printed column first, so that a position found in a line is
// a column. In the raw bytes each frame character would count as three.
std::vector<Box> BoxesOf(const std::string& text) {
  std::vector<std::u32string> lines;
  std::u32string line;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      // A line is stored when its newline comes, so text after the last newline is left out.
      lines.push_back(line);
      line.clear();
    } else if (byte == 0xE2) {  // the frame characters are three bytes each
      // The bytes E2 94 8C give 0x2000 + 0x500 + 0x0C = 0x250C, the top left corner.
      line.push_back(((byte & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F));
      i += 2;
    } else {
      line.push_back(byte);
    }
  }
  std::vector<Box> boxes;
  for (size_t top = 0; top < lines.size(); ++top) {
    // Finds the first top left corner of a line, so this counts one box per line at most.
    size_t left = lines[top].find(U'\u250C');
    if (left == std::u32string::npos) continue;
    size_t right = lines[top].find(U'\u2510');
    size_t bottom = top + 1;
    while (bottom < lines.size() && lines[bottom].find(U'\u2514') != left) ++bottom;
    // Positions count from 0 here and from 1 in Box. The bottom is the first later line whose
    // bottom left corner stands in the same column as the top one.
    boxes.push_back({static_cast<int>(top + 1), static_cast<int>(bottom + 1),
                     static_cast<int>(left + 1), static_cast<int>(right + 1)});
  }
  return boxes;
}

TEST(ReportPdf, FrameEdgesAreUnbrokenFromCornerToCorner) {
  for (const Paper& paper : kPapers) {
    testing::ScopedVariable papersize("PAPERSIZE", paper.papersize);
    // The 11-inch form centred down the sheet.
    const double form_top = (paper.height_in - 11) / 2;
    for (const auto& c : ReportCases()) {
      const std::string name = c.name + " on " + paper.papersize;
      ScratchFolder folder;
      platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
      EXPECT_EQ(PrintReport(port, c.record), Errors{}) << name;
      auto boxes = BoxesOf(ReadAll(Report(folder, 1, "txt")));
      ASSERT_EQ(boxes.size(), 2u) << name << ": the header and the body";
      auto image = testing::PdfRaster(Report(folder, 1, "pdf"), kDpi);
      // pdftoppm rounds a part pixel up or down.
      ASSERT_NEAR(image.width, paper.width_in * kDpi, 1) << name;
      ASSERT_NEAR(image.height, paper.height_in * kDpi, 1) << name;
      for (const auto& box : boxes) {
        const std::string where = name + ", box from line " + std::to_string(box.top_line);
        EXPECT_EQ(box.left_column, 10) << where;
        EXPECT_EQ(box.right_column, 79) << where;
        const double left = testing::ReportColumnMiddleInches(box.left_column, paper.width_in);
        const double right = testing::ReportColumnMiddleInches(box.right_column, paper.width_in);
        EXPECT_EQ(
            testing::VerticalEdgeBreak(image, kDpi, left, box.top_line, box.bottom_line, form_top),
            "")
            << where << ", left edge";
        EXPECT_EQ(
            testing::VerticalEdgeBreak(image, kDpi, right, box.top_line, box.bottom_line, form_top),
            "")
            << where << ", right edge";
        EXPECT_EQ(testing::HorizontalEdgeBreak(image, kDpi, box.bottom_line, left, right, form_top),
                  "")
            << where << ", bottom edge";
      }
    }
  }
}

// The document names what it is about: the project and the pipeline, the
// engineer, the line; an untitled case by its report's number.
TEST(ReportPdf, TitleAuthorSubjectAndCreator) {
  auto untitled = zelvo::testing::DefaultWaterCase();
  hydraulics::fixtures::RunCase(untitled);
  auto project_only = untitled;
  project_only.ProjectTitle = "TANK FARM";
  struct Case {
    std::string name;
    model::CaseRecord record;
    std::string title, author, subject;
  };
  const Case cases[] = {
      {"titled", ReportCases()[0].record, "TANK FARM - LINE 4", "J. SMITH",
       "Nominal 6 in Schedule 40, ID 6.065 in, 100 ft straight, 146.8 ft equivalent"},
      {"untitled, the report's number", untitled, "ZELVO report 002", "",
       "Nominal 6 in Schedule 40, ID 6.065 in, 100 ft straight, 100.0 ft equivalent"},
      {"a project alone", project_only, "TANK FARM", "",
       "Nominal 6 in Schedule 40, ID 6.065 in, 100 ft straight, 100.0 ft equivalent"},
  };
  ScratchFolder folder;
  platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
  int number = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(PrintReport(port, c.record), Errors{}) << c.name;
    const auto pdf = Report(folder, ++number, "pdf");
    EXPECT_EQ(testing::PdfInfoField(pdf, "Title"), c.title) << c.name;
    EXPECT_EQ(testing::PdfInfoField(pdf, "Author"), c.author) << c.name;
    EXPECT_EQ(testing::PdfInfoField(pdf, "Subject"), c.subject) << c.name;
    const std::string creator = testing::PdfInfoField(pdf, "Creator");
    EXPECT_TRUE(creator.size() > 6 && creator.rfind("zelvo ", 0) == 0 &&
                std::isdigit(static_cast<unsigned char>(creator[6])))
        << c.name << ": Creator " << creator;
  }
}

// Page 2: the chart with its axis titles and units, and the table of the
// six points with their flows.
TEST(ReportPdf, TheSecondPageHoldsTheChartAndTheTableOfItsPoints) {
  struct Case {
    std::string name;
    model::CaseRecord record;
    std::vector<std::string> captions;
    std::vector<std::string> flows;  // the table's first cells after the percents
  };
  const auto cases = ReportCases();
  const Case pages[] = {
      {"liquid",
       cases[0].record,
       {"Flow Rate [GPM]", "Friction Head [ft]", "LINE 4"},
       {"25", "50", "75", "100", "125", "150"}},
      {"gas",
       cases[1].record,
       {"Flow Rate [SCFM]", "Pressure Drop [psi]", "LINE 4"},
       {"200", "400", "600", "800", "1000", "1200"}},
  };
  for (const auto& c : pages) {
    ScratchFolder folder;
    platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
    EXPECT_EQ(PrintReport(port, c.record), Errors{}) << c.name;
    const std::string text = testing::PdfPageText(Report(folder, 1, "pdf"), 2);
    for (const auto& caption : c.captions) {
      EXPECT_NE(text.find(caption), std::string::npos) << c.name << ": " << caption << " in\n"
                                                       << text;
    }
    for (std::string heading : {"Velocity", "[ft/s]", "Reynolds", "Number"}) {
      EXPECT_NE(text.find(heading), std::string::npos) << c.name << ": " << heading;
    }
    std::vector<std::string> table_flows;
    for (const auto& words : testing::WordLines(text)) {
      // "125 % 1000 72.69 ..."; a point beyond the line's limit ends in "*".
      if (words.size() >= 6 && words[1] == "%") table_flows.push_back(words[2]);
    }
    EXPECT_EQ(table_flows, c.flows) << c.name << "\n" << text;
  }
}

// Before the first calculation there is no curve to draw: the PDF is the
// printed page alone.
TEST(ReportPdf, NoChartPageBeforeTheFirstCalculation) {
  ScratchFolder folder;
  platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
  EXPECT_EQ(PrintReport(port, model::CaseRecord{}), Errors{});
  const auto pdf = Report(folder, 1, "pdf");
  EXPECT_EQ(testing::PdfInfoField(pdf, "Pages"), "1");
  EXPECT_EQ(testing::PdfInfoField(pdf, "Title"), "ZELVO report 001");
}

// The note under the results is set in bold on the PDF, the line above it
// in the regular face; the printer bytes have no emphasis for it.
TEST(ReportPdf, NoteLinesAreBold) {
  auto overloaded = zelvo::testing::NaturalGasCase(4, 0.0002, 50000);
  hydraulics::fixtures::RunCase(overloaded);
  ASSERT_TRUE(overloaded.LineOverloaded);
  ScratchFolder folder;
  platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
  EXPECT_EQ(PrintReport(port, overloaded), Errors{});
  EXPECT_EQ(ReportBytes(overloaded)
                .find("\x1b"
                      "E"),
            std::string::npos);
  const std::string xml = testing::CommandOutput(
      {"pdftohtml", "-xml", "-i", "-stdout", "-f", "1", "-l", "1", Report(folder, 1, "pdf")});
  // One <text> a line; pdftohtml marks a line in a bold face with <b>.
  auto bold = [&](const std::string& words) {
    const size_t at = xml.find(words);
    if (at == std::string::npos) return std::string("not found");
    const size_t start = xml.rfind("<text", at);
    return std::string(xml.substr(start, at - start).find("<b>") != std::string::npos ? "bold"
                                                                                      : "regular");
  };
  EXPECT_EQ(bold("Line overloaded: results are for the limit flow"), "bold") << xml;
  EXPECT_EQ(bold("Pressure Drop / 100 ELF"), "regular") << xml;
}

using zelvo::testing::FileSizeLimit;

// The PDF page as the program draws it, through the drawing module.
platform::ReportPageWriters ModulePdfWriter(const std::string& module_path,
                                            const std::string& family) {
  platform::ReportPageWriters writers;
  writers.push_back(std::make_unique<drawing::ModulePdfPageWriter>(module_path, family));
  return writers;
}

TEST(ReportPdf, APdfThatCannotBeWrittenIsAPrinterFaultAndLeavesNoHalfFile) {
  const auto record = ReportCases()[0].record;
  const std::string bytes = ReportBytes(record);
  const std::string text = platform::PrinterPageText(bytes);
  const size_t pdf_size = PdfPageWriter().Render(platform::InterpretPrinterBytes(bytes), {}).size();
  // Room for the .prn and the .txt, not for the PDF.
  const size_t limit = std::max(bytes.size(), text.size()) + 1;
  ASSERT_GT(pdf_size, limit);

  struct Case {
    std::string name;
    std::string module_path;  // empty: the installed one
    std::string font_family;
    size_t file_size_limit;  // 0: none
    int type;                // the error window's number
  };
  const Case cases[] = {
      // A full file is out of paper, like a full disk.
      {"the write fails part way", "", kReportFontFamily, limit, error_type::kPrinterOutOfPaper},
      {"the font is not installed", "", "Zelvo No Such Font", 0, error_type::kPrinterFault},
      {"the drawing module is missing", "/nonexistent/zelvo-drawing.so", "", 0,
       error_type::kPrinterFault},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    platform::PrinterPort port(std::make_unique<platform::ReportFilesDestination>(
        folder.path().string(), ModulePdfWriter(c.module_path, c.font_family)));
    Errors errors;
    if (c.file_size_limit != 0) {
      FileSizeLimit full(c.file_size_limit);
      errors = PrintReport(port, record);
    } else {
      errors = PrintReport(port, record);
    }
    EXPECT_EQ(errors, (Errors{{c.type, report::kPrintFinishLocation}})) << c.name;
    EXPECT_FALSE(exists(Report(folder, 1, "pdf"))) << c.name;
    EXPECT_EQ(ReadAll(Report(folder, 1, "prn")), bytes) << c.name;
    EXPECT_EQ(ReadAll(Report(folder, 1, "txt")), text) << c.name;

    // The program goes on: the next report takes the next number.
    EXPECT_EQ(PrintReport(port, record).size(), c.file_size_limit != 0 ? 0u : 1u) << c.name;
    EXPECT_EQ(ReadAll(Report(folder, 2, "prn")), bytes) << c.name;
    EXPECT_EQ(exists(Report(folder, 2, "pdf")), c.file_size_limit != 0) << c.name;
  }
}

TEST(ReportPdf, AnExistingPdfKeepsItsNumber) {
  ScratchFolder folder;
  // Only the PDF of number 1 exists. That alone must make the whole report move on to 002, so that
  // its three files keep one number.
  testing::WriteAll(Report(folder, 1, "pdf"), "keep");
  platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
  EXPECT_EQ(PrintReport(port, ReportCases()[1].record), Errors{});
  EXPECT_EQ(ReadAll(Report(folder, 1, "pdf")), "keep");
  EXPECT_FALSE(exists(Report(folder, 1, "prn")));
  EXPECT_FALSE(exists(Report(folder, 1, "txt")));
  EXPECT_EQ(ReadAll(Report(folder, 2, "pdf")).substr(0, 5), "%PDF-");
}

// Half a report is no report: none of its files is left, and no file
// under a temporary name either.
TEST(ReportPdf, AReportLeftUnfinishedLeavesNoFile) {
  ScratchFolder folder;
  platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
  port.BeginReport();
  port.Text("HALF A REPORT");
  port.EndLine();
  port.BeginReport();  // a restart out of an error window
  EXPECT_TRUE(testing::fs::is_empty(folder.path()));
}

// ZELVO_PRINTER set for the life of the object, and the working directory
// moved, as the program would find them.
class ProgramSurroundings {
 public:
  ProgramSurroundings(const char* printer, const testing::fs::path& folder)
      : previous_folder_(testing::fs::current_path()) {
    // Copied into a string at once, since the pointer from getenv may not survive the setenv or
    // unsetenv that follows.
    if (const char* was = std::getenv("ZELVO_PRINTER")) previous_printer_ = was;
    if (printer != nullptr) {
      setenv("ZELVO_PRINTER", printer, 1);
    } else {
      unsetenv("ZELVO_PRINTER");
    }
    testing::fs::current_path(folder);
  }
  ~ProgramSurroundings() {
    // The folder is put back first of all, so the scratch folder is no longer the working
    // directory when it is removed.
    testing::fs::current_path(previous_folder_);
    // The optional tells a variable that was unset from one that was empty, and each is restored
    // as it was.
    if (previous_printer_) {
      setenv("ZELVO_PRINTER", previous_printer_->c_str(), 1);
    } else {
      unsetenv("ZELVO_PRINTER");
    }
  }
  // Environment and working directory belong to the whole process; a copy would restore them a
  // second time.
  ProgramSurroundings(const ProgramSurroundings&) = delete;
  ProgramSurroundings& operator=(const ProgramSurroundings&) = delete;

 private:
  testing::fs::path previous_folder_;
  std::optional<std::string> previous_printer_;
};

TEST(ReportPdf, OnlyTheDefaultDestinationWritesThePdf) {
  struct Case {
    std::string name;
    const char* printer;  // ZELVO_PRINTER, nullptr: unset
    std::vector<std::string> want_files;
  };
  // An empty variable counts as unset. A file name sends the raw bytes to that one file, with no
  // numbered files beside it.
  const Case cases[] = {
      {"unset", nullptr, {"zelvo-report-001.pdf", "zelvo-report-001.prn", "zelvo-report-001.txt"}},
      {"empty", "", {"zelvo-report-001.pdf", "zelvo-report-001.prn", "zelvo-report-001.txt"}},
      {"a file", "printer.out", {"printer.out"}},
  };
  const auto record = ReportCases()[0].record;
  for (const auto& c : cases) {
    ScratchFolder folder;
    {
      // Must come before the port. The name "printer.out" is relative, so the port has to be
      // opened in the scratch folder, and it is destroyed before the old folder returns.
      ProgramSurroundings surroundings(c.printer, folder.path());
      platform::PrinterPort port(ConfiguredPrinterDestination());
      EXPECT_EQ(PrintReport(port, record), Errors{}) << c.name;
    }
    std::vector<std::string> files;
    for (const auto& entry : testing::fs::directory_iterator(folder.path())) {
      files.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, while the expected names are sorted.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.want_files) << c.name;
    if (c.want_files.size() == 1) {
      EXPECT_EQ(ReadAll(folder / "printer.out"), ReportBytes(record)) << c.name;
    }
  }
}

}  // namespace
}  // namespace zelvo::pdf
