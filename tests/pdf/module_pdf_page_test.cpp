#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chart/chart_data.h"
#include "chart/chart_png.h"
#include "drawing_loader/drawing_module.h"
#include "drawing_loader/module_chart_png.h"
#include "drawing_loader/module_pdf_page_writer.h"
#include "errors/program_error.h"
#include "hydraulics/hydraulics_fixtures.h"
#include "pdf/pdf_page_writer.h"
#include "pdf/pdf_test_tools.h"
#include "platform/printer/printer_page.h"
#include "report/report_document.h"
#include "report/report_page.h"
#include "support/recording_printer.h"
#include "support/sample_cases.h"

namespace zelvo::drawing {
namespace {

using namespace std::string_literals;

// The creation date is the only part of the document that changes from run
// to run.
std::string Undated(const std::string& pdf) {
  static const std::regex kDate(R"(/(CreationDate|ModDate) \(D:[^)]*\))");
  return std::regex_replace(pdf, kDate, "/$1 (D:)");
}

// What the module draws is what the page writer linked into the program
// drew before the module was split off: every field of every character,
// every sheet, crosses the boundary.
TEST(ModulePdfPage, TheSameDocumentAsTheWriterLinkedIn) {
  struct Case {
    std::string name;
    std::string printer_bytes;
  };
  const Case cases[] = {
      {"nothing printed", ""},
      {"plain lines", "ZELVO\r\n  PIPELINE\r\n"},
      {"styles and widths",
       "A\x1b"
       "EB\x1bG\x1b"
       "4C\x1b"
       "F\x1bH\x1b"
       "5D\x1b!\x40"
       "E\x0fN\x12\x0eW\r\n\x1b-\x01UNDER\x1b-\x00 \x1bMELITE\r\n"s},
      {"frames", "\xda\xc4\xc4\xbf\r\n\xb3  \xb3\r\n\xc0\xc4\xc4\xd9\r\n"},
      {"text left on an unended line", "HALF A REPORT"},
      {"three sheets", "A\f\fB\f"},
      {"the 67th line on the next sheet", std::string(66, '\n') + "A"},
  };
  ModulePdfPageWriter module_writer;
  pdf::PdfPageWriter linked_in_writer;
  for (const auto& c : cases) {
    const auto sheets = platform::InterpretPrinterBytes(c.printer_bytes);
    const std::string drawn = module_writer.Render(sheets, {});
    EXPECT_EQ(drawn.substr(0, 5), "%PDF-") << c.name;
    EXPECT_TRUE(Undated(drawn) == Undated(linked_in_writer.Render(sheets, {})))
        << c.name << ": the module's document differs";
  }
}

// A computed case, its report's printer bytes and its document.
struct ComputedReport {
  model::CaseRecord record;
  std::string printer_bytes;
  report::ReportDocument document;
};

ComputedReport ReportOf(model::CaseRecord record, std::string project, std::string engineer) {
  record.ProjectTitle = std::move(project);
  record.EngineerName = std::move(engineer);
  hydraulics::fixtures::RunCase(record);
  zelvo::testing::PrinterLog log;
  platform::PrinterPort port(zelvo::testing::RecordingDestination(log));
  report::PrintReportUnattended(port, record);
  return {record, log.bytes,
          report::ReportDocumentOf(record, hydraulics::fixtures::LoadedTables())};
}

// What the front end tells of a report crosses whole: the title, author,
// subject, bold note lines and chart page of the module's document are
// those the linked-in writer makes of the same report, and so is the
// chart's picture.
TEST(ModulePdfPage, TheReportsDocumentAndChartCrossWhole) {
  struct Case {
    std::string name;
    ComputedReport report;
    int number;
  };
  const Case cases[] = {
      {"water, titled", ReportOf(zelvo::testing::DefaultWaterCase(), "TANK FARM", "J. SMITH"), 3},
      {"gas overloaded, untitled",
       ReportOf(zelvo::testing::NaturalGasCase(4, 0.0002, 50000), "", ""), 12},
  };
  ModulePdfPageWriter module_writer;
  pdf::PdfPageWriter linked_in_writer;
  for (const auto& c : cases) {
    ASSERT_TRUE(c.report.document.chart) << c.name;
    const auto sheets = platform::InterpretPrinterBytes(c.report.printer_bytes);
    const platform::ReportFacts facts{c.number, c.report.document};
    const std::string drawn = module_writer.Render(sheets, facts);
    EXPECT_TRUE(Undated(drawn) == Undated(linked_in_writer.Render(sheets, facts)))
        << c.name << ": the module's document differs";
    EXPECT_TRUE(drawing::ChartPng(*c.report.document.chart) ==
                chart::ChartPng(*c.report.document.chart))
        << c.name << ": the module's chart picture differs";
  }
}

TEST(ModulePdfPage, MissingPiecesArePrinterFaultsThatNameThem) {
  const pdf::testing::ScratchFolder folder;
  const std::string not_a_module = (folder / "zelvo-drawing.so").string();
  pdf::testing::WriteAll(not_a_module, "not a shared object");
  const std::string linked_in_font_fault = [] {
    try {
      pdf::PdfPageWriter("Zelvo No Such Font").Render(platform::InterpretPrinterBytes("A"), {});
    } catch (const ProgramError& error) {
      return std::string(error.what());
    }
    return "no fault"s;
  }();
  struct Case {
    std::string name;
    std::string module_path;  // empty: the installed one
    std::string font_family;  // empty: the report font
    std::string want_text;
  };
  const Case cases[] = {
      {"no module there", "/nonexistent/zelvo-drawing.so", "",
       "cannot load the drawing module /nonexistent/zelvo-drawing.so: cannot open shared object "
       "file: No such file or directory"},
      {"a file that is no module", not_a_module, "",
       "cannot load the drawing module " + not_a_module + ": "},
      {"a module of another version", OTHER_VERSION_MODULE, "",
       "the drawing module "s + OTHER_VERSION_MODULE + " is not of this program"},
      {"the font not installed", "", "Zelvo No Such Font", linked_in_font_fault},
  };
  EXPECT_EQ(linked_in_font_fault,
            "no font Zelvo No Such Font for the PDF page (install fonts-dejavu-core)");
  for (const auto& c : cases) {
    ModulePdfPageWriter writer(c.module_path, c.font_family);
    try {
      writer.Render(platform::InterpretPrinterBytes("A"), {});
      ADD_FAILURE() << c.name << ": no fault raised";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.type(), error_type::kPrinterFault) << c.name;
      EXPECT_EQ(std::string(error.what()).substr(0, c.want_text.size()), c.want_text) << c.name;
    }
  }
}

TEST(ModulePdfPage, TheInstalledModuleStandsWhereTheInstallPutsIt) {
  // The tests stand beside the program, in the build tree's bin/.
  const std::string path = InstalledDrawingModulePath();
  EXPECT_TRUE(path.ends_with("/zelvo/zelvo-drawing.so")) << path;
  EXPECT_TRUE(pdf::testing::fs::exists(path)) << path;
  EXPECT_EQ(path.find("/../"), std::string::npos) << path;
}

}  // namespace
}  // namespace zelvo::drawing
