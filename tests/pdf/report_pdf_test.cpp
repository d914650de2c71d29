#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kDpi = 100;

struct ReportCase {
  std::string name;
  model::CaseRecord record;
};

// The two kinds of page the program prints, computed as a pass computes them.
std::vector<ReportCase> ReportCases() {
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

// F7 on the case, the printer at `port`; the error windows it showed.
Errors PrintReport(platform::PrinterPort& port, const model::CaseRecord& record) {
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
  zelvo::testing::PrinterLog log;
  platform::PrinterPort port(zelvo::testing::RecordingDestination(log));
  EXPECT_EQ(PrintReport(port, record), Errors{});
  return log.bytes;
}

std::string Report(const ScratchFolder& folder, int number, const std::string& extension) {
  char name[32];
  std::snprintf(name, sizeof name, "zelvo-report-%03d.%s", number, extension.c_str());
  return (folder / name).string();
}

TEST(ReportPdf, ThePdfHasTheWordsOfTheTextPageOnTheSameLines) {
  for (const auto& c : ReportCases()) {
    ScratchFolder folder;
    platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
    EXPECT_EQ(PrintReport(port, c.record), Errors{}) << c.name;
    const std::string bytes = ReportBytes(c.record);
    EXPECT_EQ(ReadAll(Report(folder, 1, "prn")), bytes) << c.name;
    const std::string text = ReadAll(Report(folder, 1, "txt"));
    EXPECT_EQ(text, platform::PrinterPageText(bytes)) << c.name;

    const auto pdf = Report(folder, 1, "pdf");
    auto info = testing::CommandOutput({"pdfinfo", pdf});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << c.name << "\n" << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << c.name;
    auto want = testing::WordLines(text);
    EXPECT_GE(want.size(), 25u) << c.name;
    EXPECT_EQ(testing::WordLines(testing::PdfLayoutText(pdf)), want) << c.name;
  }
}

// Each box of the text page: the lines of its top and bottom corners and
// the columns of its left and right edges (1-based).
struct Box {
  int top_line, bottom_line, left_column, right_column;
};

std::vector<Box> BoxesOf(const std::string& text) {
  std::vector<std::u32string> lines;
  std::u32string line;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (byte == 0xE2) {  // the frame characters are three bytes each
      line.push_back(((byte & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F));
      i += 2;
    } else {
      line.push_back(byte);
    }
  }
  std::vector<Box> boxes;
  for (size_t top = 0; top < lines.size(); ++top) {
    size_t left = lines[top].find(U'\u250C');
    if (left == std::u32string::npos) continue;
    size_t right = lines[top].find(U'\u2510');
    size_t bottom = top + 1;
    while (bottom < lines.size() && lines[bottom].find(U'\u2514') != left) ++bottom;
    boxes.push_back({static_cast<int>(top + 1), static_cast<int>(bottom + 1),
                     static_cast<int>(left + 1), static_cast<int>(right + 1)});
  }
  return boxes;
}

TEST(ReportPdf, FrameEdgesAreUnbrokenFromCornerToCorner) {
  for (const auto& c : ReportCases()) {
    ScratchFolder folder;
    platform::PrinterPort port(ReportFilesWithPdf(folder.path().string()));
    EXPECT_EQ(PrintReport(port, c.record), Errors{}) << c.name;
    auto boxes = BoxesOf(ReadAll(Report(folder, 1, "txt")));
    ASSERT_EQ(boxes.size(), 2u) << c.name << ": the header and the body";
    auto image = testing::PdfRaster(Report(folder, 1, "pdf"), kDpi);
    ASSERT_EQ(image.width, 850) << c.name;
    ASSERT_EQ(image.height, 1100) << c.name;
    for (const auto& box : boxes) {
      const std::string where = c.name + ", box from line " + std::to_string(box.top_line);
      EXPECT_EQ(box.left_column, 10) << where;
      EXPECT_EQ(box.right_column, 79) << where;
      const double left = testing::ColumnMiddleInches(box.left_column);
      const double right = testing::ColumnMiddleInches(box.right_column);
      EXPECT_EQ(testing::VerticalEdgeBreak(image, kDpi, left, box.top_line, box.bottom_line), "")
          << where << ", left edge";
      EXPECT_EQ(testing::VerticalEdgeBreak(image, kDpi, right, box.top_line, box.bottom_line), "")
          << where << ", right edge";
      EXPECT_EQ(testing::HorizontalEdgeBreak(image, kDpi, box.bottom_line, left, right), "")
          << where << ", bottom edge";
    }
  }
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
  const size_t pdf_size = PdfPageWriter().Render(platform::InterpretPrinterBytes(bytes)).size();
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
    if (const char* was = std::getenv("ZELVO_PRINTER")) previous_printer_ = was;
    if (printer != nullptr) {
      setenv("ZELVO_PRINTER", printer, 1);
    } else {
      unsetenv("ZELVO_PRINTER");
    }
    testing::fs::current_path(folder);
  }
  ~ProgramSurroundings() {
    testing::fs::current_path(previous_folder_);
    if (previous_printer_) {
      setenv("ZELVO_PRINTER", previous_printer_->c_str(), 1);
    } else {
      unsetenv("ZELVO_PRINTER");
    }
  }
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
  const Case cases[] = {
      {"unset", nullptr, {"zelvo-report-001.pdf", "zelvo-report-001.prn", "zelvo-report-001.txt"}},
      {"empty", "", {"zelvo-report-001.pdf", "zelvo-report-001.prn", "zelvo-report-001.txt"}},
      {"a file", "printer.out", {"printer.out"}},
  };
  const auto record = ReportCases()[0].record;
  for (const auto& c : cases) {
    ScratchFolder folder;
    {
      ProgramSurroundings surroundings(c.printer, folder.path());
      platform::PrinterPort port(ConfiguredPrinterDestination());
      EXPECT_EQ(PrintReport(port, record), Errors{}) << c.name;
    }
    std::vector<std::string> files;
    for (const auto& entry : testing::fs::directory_iterator(folder.path())) {
      files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.want_files) << c.name;
    if (c.want_files.size() == 1) {
      EXPECT_EQ(ReadAll(folder / "printer.out"), ReportBytes(record)) << c.name;
    }
  }
}

}  // namespace
}  // namespace zelvo::pdf
