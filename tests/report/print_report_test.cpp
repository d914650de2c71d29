/*
 * Checks the printed report byte by byte against pages the tests build themselves, along with the
 * print window, the notes under the results and the handling of printer faults. A scripted key
 * answers the print window, PrintReport sends its bytes through a PrinterPort into a log, and
 * Lines splits the log for comparison with Page, which joins set-up lines, header, body and form
 * feed. Body line n therefore stands at index 9 + n, which the index checks rely on. The last
 * tests print unattended, without a console, to look for control codes in the page.
 */
#include "report/print_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casefile/case_file_reader.h"
#include "errors/program_error.h"
#include "hydraulics/hydraulics_fixtures.h"
#include "model/case_record.h"
#include "platform/console/console.h"
#include "platform/printer/device_destination.h"
#include "platform/printer/printer_port.h"
#include "platform/text/cp437.h"
#include "platform/text/text_screen.h"
#include "report/report_page.h"
#include "support/recording_printer.h"
#include "support/screen_reading.h"
#include "support/scripted_backend.h"

namespace zelvo::report {
namespace {

using platform::TextAttribute;
using testing::PrinterLog;
using testing::RowText;

// --- The page as it should come out, line by line (code page 437 bytes).

const std::string kIndent(9, ' ');  // the boxes start at column 10
const std::string kBar = "\xB3";

// One byte of code page 437 fills one column, so string lengths serve as column counts in these
// helpers.
std::string Rule(size_t count) {
  return std::string(count, '\xC4');
}
// Nine blanks, a corner, 68 rule characters and a corner end the line at column 79.
std::string BoxTop() {
  return kIndent + "\xDA" + Rule(68) + "\xBF";
}
std::string BoxBottom() {
  return kIndent + "\xC0" + Rule(68) + "\xD9";
}
// A bar line: content from column 11, the closing bar at column 79.
std::string Bar(const std::string& content = "") {
  // The content may be at most 68 bytes: the number of blanks is unsigned, so a longer text would
  // wrap it to a huge value and the string constructor would throw.
  return kIndent + kBar + content + std::string(68 - content.size(), ' ') + kBar;
}
// An identification line: the right-hand label at column 45.
std::string Identification(const std::string& left, const std::string& right) {
  // Content starts at column 11, so padding the left part to 34 characters puts the label at 45.
  // The labels passed in by Header are padded to 11 characters, which makes the right-hand values
  // start at column 56. The left part may not exceed 34 characters, for the same reason as in Bar.
  return Bar(left + std::string(34 - left.size(), ' ') + right);
}

std::vector<std::string> Header(const std::string& comp, const std::string& engr,
                                const std::string& date, const std::string& project,
                                const std::string& pipeline, const std::string& fluid) {
  // The top rule keeps the width of the other lines: 25, then 18 for the title with its blanks,
  // then 25 make 68.
  return {
      kIndent + "\xDA" + Rule(25) + " QUON ENGINEERING " + Rule(25) + "\xBF",
      Bar("          ZELVO:  Pipeline Flow and Pressure Drop Analysis "),
      Bar(),
      Identification("  COMP:  " + comp, "PROJECT:   " + project),
      Identification("  ENGR:  " + engr, "PIPELINE:  " + pipeline),
      Identification("  DATE:  " + date, "FLUID:     " + fluid),
      BoxBottom(),
  };
}

// The lines of the whole byte stream, split at each line end; the set-up
// commands and the form feed are checked as lines of their own.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each round takes the text up to the next line end and steps over its two bytes. Empty lines
  // are kept as empty strings, so the indexes stay true to the page.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // A tail without a line end is marked so that it cannot match an expected line: "A\r\nB" gives
  // "A" and "B<no line end>".
  if (start < bytes.size()) lines.push_back(bytes.substr(start) + "<no line end>");
  return lines;
}

// Two set-up lines and seven header lines come before the body. A liquid body has 29 lines and a
// gas body 26, which with the header makes the 36 and 33 in the size checks.
std::vector<std::string> Page(const std::vector<std::string>& header,
                              const std::vector<std::string>& body) {
  std::vector<std::string> page = {"\x1b@", "\x1bt\x01"};
  page.insert(page.end(), header.begin(), header.end());
  page.insert(page.end(), body.begin(), body.end());
  page.push_back("\f");
  return page;
}

// Several printed values are derived from these: the fittings are 553.25 - 500 = 53.25 ft, the
// friction head per 100 ft is 12.345 / 553.25 x 100 = 2.23, and the pressure drop per 100 ft is
// 5.3456 / 553.25 x 100 = 0.97. Other tests copy the record and change single fields, so a new
// value here can move their expected lines too.
model::CaseRecord LiquidCase() {
  model::CaseRecord record;
  record.CompanyName = "ACME PIPING";
  record.EngineerName = "J. SMITH";
  record.ProjectDate = "03-07-2026";
  record.ProjectTitle = "TANK FARM";
  record.PipelineTitle = "LINE 4";
  record.FluidTitle = "WATER";
  record.NominalPipeSize = 4;
  record.PipeSchedule = 40;
  record.PipeInsideDiameter = 4.026;
  record.PipeLength = 500;
  record.EquivalentLength = 553.25;
  record.Density = 62.37;
  record.SpecificGravity = 1;
  record.Viscosity = 1;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  record.InletTemperature = 60;
  record.InletPressure = 14.7;
  record.FlowRate = 250;
  record.FlowUnits = model::FlowUnits::kGpm;
  record.FluidType = model::FluidType::kLiquid;
  record.FlowVelocity = 6.3;
  record.ReynoldsNumber = 123456.7;
  record.FrictionFactor = 0.0185;
  record.FrictionHead = 12.345;
  record.PressureDrop = 5.3456;
  record.HydraulicHorsepower = 0.784;
  return record;
}

// The Reynolds number and the pressure drop are too wide for their fields and print with a leading
// %, while the drop per 100 ft, 123456.7 / 1000 x 100 = 12345.67, still fits. Equal pipe and
// equivalent lengths give fittings of 0.00, and flow in kIcfm is labelled [ACFM].
model::CaseRecord GasCase() {
  model::CaseRecord record;
  record.CompanyName = "GAS CO";
  record.EngineerName = "R. ROE";
  record.ProjectDate = "12-31-1999";
  record.ProjectTitle = "COMPRESSOR 2";
  record.PipelineTitle = "HEADER";
  record.FluidTitle = "NATURAL GAS";
  record.NominalPipeSize = 0.75;
  record.PipeSchedule = 80;
  record.PipeInsideDiameter = 0.742;
  record.PipeLength = 1000;
  record.EquivalentLength = 1000;
  record.Density = 0.0765;
  record.SpecificGravity = 0.65;
  record.Viscosity = 0.019;
  record.ViscosityUnits = model::ViscosityUnits::kSsu;
  record.InletTemperature = -40;
  record.InletPressure = 114.7;
  record.FlowRate = 2500;
  record.FlowUnits = model::FlowUnits::kIcfm;
  record.FluidType = model::FluidType::kGas;
  record.FlowVelocity = 45.678;
  record.ReynoldsNumber = 1234567890;
  record.FrictionFactor = 0.0213;
  record.FrictionHead = 77;  // not printed for a gas
  record.PressureDrop = 123456.7;
  record.HydraulicHorsepower = 9;  // not printed for a gas
  return record;
}

// Joins a console on scripted keys to a printer that writes into a log. The declaration order
// matters: the console uses the backend and the printer's destination uses the log, so each is
// built after, and destroyed before, what it depends on.
struct PrintFixture {
  PrintFixture() : printer(testing::RecordingDestination(log)) {
    console.SetColours(7, 1, 1);
    console.ClearScreen();
    // Faults are collected as pairs of type and location in the order they are reported, so a test
    // can compare the whole sequence.
    console.SetErrorHandler([this](int type, int location) { errors.push_back({type, location}); });
  }
  std::vector<std::string> Print(const model::CaseRecord& record) {
    // Answers the print window's prompt; without a key the wait would throw InputClosed and
    // nothing would be printed.
    backend.Press("Enter");
    PrintReport(console, printer, record);
    return Lines(log.bytes);
  }

  platform::ScriptedBackend backend;
  platform::Console console{backend};
  PrinterLog log;
  platform::PrinterPort printer;
  std::vector<std::pair<int, int>> errors;
};

TEST(PrintReport, LiquidPageByteForByte) {
  PrintFixture fixture;
  auto got = fixture.Print(LiquidCase());
  auto want = Page(Header("ACME PIPING", "J. SMITH", "03-07-2026", "TANK FARM", "LINE 4", "WATER"),
                   {
                       BoxTop(),
                       Bar(),
                       Bar("  Description of Pipeline:"),
                       Bar("    Nominal Pipe Size [in]:            4.00"),
                       Bar("    Pipe Schedule:                    40"),
                       Bar("    Pipe Inside Diameter [in]:         4.03"),
                       Bar("    Straight Pipe Length [ft]:          500.00"),
                       Bar("    Equiv. Length of Fittings [ft]:      53.25"),
                       Bar("    Total Equiv. Length [ft]:           553.25"),
                       Bar(),
                       Bar("  Description of Fluid:"),
                       Bar("    Density [lbs/ft^3] =        62.370000"),
                       Bar("    Specific Gravity =           1.000 (Water = 1)"),
                       Bar("    Viscosity =                  1.000 Centipoise, cp"),
                       Bar("    Inlet Temperature [F] =     60.00"),
                       Bar("    Inlet Pressure [psia] =     14.70"),
                       Bar("    Flow Rate =                250.00 [GPM]"),
                       Bar(),
                       Bar("  Results of Analysis:"),
                       Bar("    Flow Velocity [ft/sec] =        6.30"),
                       Bar("    Reynolds Number =              123457"),
                       Bar("    Friction Factor =               0.0185"),
                       Bar("    Friction Head, Hf =            12.35"),
                       Bar("    Friction Head / 100 ELF =       2.23"),
                       Bar("    Pressure Drop [psi] =           5.35"),
                       Bar("    Pressure Drop / 100 ELF =       0.97"),
                       Bar("    Hydraulic Horsepower =          0.78"),
                       Bar(),
                       BoxBottom(),
                   });
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 2 + 36 + 1u);
  EXPECT_EQ(fixture.log.finished, 1);
  EXPECT_TRUE(fixture.errors.empty());
}

TEST(PrintReport, GasPageLeavesOutTheLiquidLines) {
  PrintFixture fixture;
  auto got = fixture.Print(GasCase());
  // Friction head, friction head per 100 ft and horsepower are absent although the record holds
  // values for head and power: the fluid type decides, not the numbers.
  auto want =
      Page(Header("GAS CO", "R. ROE", "12-31-1999", "COMPRESSOR 2", "HEADER", "NATURAL GAS"),
           {
               BoxTop(),
               Bar(),
               Bar("  Description of Pipeline:"),
               Bar("    Nominal Pipe Size [in]:            0.75"),
               Bar("    Pipe Schedule:                    80"),
               Bar("    Pipe Inside Diameter [in]:         0.74"),
               Bar("    Straight Pipe Length [ft]:         1000.00"),
               Bar("    Equiv. Length of Fittings [ft]:       0.00"),
               Bar("    Total Equiv. Length [ft]:          1000.00"),
               Bar(),
               Bar("  Description of Fluid:"),
               Bar("    Density [lbs/ft^3] =         0.076500"),
               Bar("    Specific Gravity =           0.650 (Air = 1)"),
               Bar("    Viscosity =                  0.019 SSU"),
               Bar("    Inlet Temperature [F] =    -40.00"),
               Bar("    Inlet Pressure [psia] =    114.70"),
               Bar("    Flow Rate =               2500.00 [ACFM]"),
               Bar(),
               Bar("  Results of Analysis:"),
               Bar("    Flow Velocity [ft/sec] =       45.68"),
               Bar("    Reynolds Number =           %1234567890"),
               Bar("    Friction Factor =               0.0213"),
               Bar("    Pressure Drop [psi] =       %123456.7"),
               Bar("    Pressure Drop / 100 ELF =   12345.67"),
               Bar(),
               BoxBottom(),
           });
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 2 + 33 + 1u);
}

TEST(PrintReport, CodeTexts) {
  struct Case {
    std::string fluid_type, viscosity_units, flow_units;
    std::string specific_gravity_line, viscosity_line, flow_line;
  };
  // Blank codes print the same text as the fallback: a blank fluid type gives the air wording,
  // blank viscosity units give SSU and blank flow units give ACFM.
  const Case cases[] = {
      {"1", "2", "2", "   1.000 (Water = 1)", "   1.000 Centistokes, cs", "     250.00 [BPH]"},
      {"2", "1", "3", "   1.000 (Air = 1)", "   1.000 Centipoise, cp", "     250.00 [lb/hr]"},
      {"", "", "4", "   1.000 (Air = 1)", "   1.000 SSU", "     250.00 [SCFM]"},
      {"2", "2", "", "   1.000 (Air = 1)", "   1.000 Centistokes, cs", "     250.00 [ACFM]"},
  };
  for (const auto& c : cases) {
    PrintFixture fixture;
    auto record = LiquidCase();
    model::StoreSelectorCode(record, model::Selector::kFluidType, c.fluid_type);
    model::StoreSelectorCode(record, model::Selector::kViscosityUnits, c.viscosity_units);
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.flow_units);
    auto got = fixture.Print(record);
    std::string name = "codes " + c.fluid_type + "/" + c.viscosity_units + "/" + c.flow_units;
    // The highest index read below is 9 + 16 = 25, so a short page stops the test before the
    // vector is read out of range.
    ASSERT_GT(got.size(), 26u) << name;
    EXPECT_EQ(got[9 + 12], Bar("    Specific Gravity =        " + c.specific_gravity_line)) << name;
    EXPECT_EQ(got[9 + 13], Bar("    Viscosity =               " + c.viscosity_line)) << name;
    EXPECT_EQ(got[9 + 16], Bar("    Flow Rate =           " + c.flow_line)) << name;
  }
}

TEST(PrintReport, LongTitlesPushTheClosingBarToTheNextLine) {
  PrintFixture fixture;
  auto record = LiquidCase();
  record.ProjectTitle = "ABCDEFGHIJKLMNOPQRSTUVW";    // 23: still fits
  record.PipelineTitle = "ABCDEFGHIJKLMNOPQRSTUVWX";  // 24: reaches column 79
  record.FluidTitle = "ABCDEFGHIJKLMNOPQRSTUVWXY";    // 25: fills column 80
  auto got = fixture.Print(record);
  const std::string left_of_right_column = kIndent + kBar;
  std::vector<std::string> want = {
      Identification("  COMP:  ACME PIPING", "PROJECT:   ABCDEFGHIJKLMNOPQRSTUVW"),
      kIndent + kBar + "  ENGR:  J. SMITH" + std::string(17, ' ') +
          "PIPELINE:  ABCDEFGHIJKLMNOPQRSTUVWX",
      std::string(78, ' ') + kBar,
      kIndent + kBar + "  DATE:  03-07-2026" + std::string(15, ' ') +
          "FLUID:     ABCDEFGHIJKLMNOPQRSTUVWXY",
      std::string(78, ' ') + kBar,
      BoxBottom(),
  };
  ASSERT_GE(got.size(), 11u);
  // Right-hand values start at column 56, so 23 characters end at 78 and leave room for the bar,
  // 24 end at 79 and 25 at 80. In the last two cases the bar goes to column 79 of the next line,
  // and these two extra lines raise the count from 36 to 38.
  EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.begin() + 11), want);
  EXPECT_EQ(got.size(), 2 + 38 + 1u);
}

// The values per 100 ft divide by the total equivalent length, which a record without a
// calculation does not have yet. Blanks as wide as the field take their place, so the closing bar
// stays in its column.
TEST(PrintReport, PerHundredFeetValuesStayBlankBeforeTheFirstCalculation) {
  PrintFixture fixture;
  model::CaseRecord record;
  record.FluidType = model::FluidType::kLiquid;
  auto got = fixture.Print(record);
  ASSERT_EQ(got.size(), 2 + 36 + 1u);
  const std::string blank_value(8, ' ');
  EXPECT_EQ(got[9 + 23], Bar("    Friction Head / 100 ELF =   " + blank_value));
  EXPECT_EQ(got[9 + 25], Bar("    Pressure Drop / 100 ELF =   " + blank_value));
  EXPECT_EQ(got[9 + 7], Bar("    Equiv. Length of Fittings [ft]:       0.00"));
}

// The report's lines hold exactly the want notes right after the pressure
// drop, each on a bar line of its own, then the closing bar.
void ExpectNotesAfterPressureDrop(const std::vector<std::string>& got,
                                  const std::vector<std::string>& want) {
  // Holds for gas pages only, with their 33 lines of header and body plus the notes. A failed
  // ASSERT leaves just this helper and not the calling test, so the caller's loop goes on to its
  // next case.
  ASSERT_EQ(got.size(), 2 + 33 + want.size() + 1);
  const size_t after_pressure_drop = 9 + 24;
  // Skipping the indent and the bar leaves the label, 27 characters long. Checking it shows that
  // the notes are looked for in the right place.
  EXPECT_EQ(got[after_pressure_drop - 1].substr(10, 27), "    Pressure Drop / 100 ELF");
  EXPECT_EQ(std::vector<std::string>(got.begin() + after_pressure_drop,
                                     got.begin() + after_pressure_drop + want.size()),
            want);
  // A blank bar line straight after the last expected note proves that no further note was
  // printed.
  EXPECT_EQ(got[after_pressure_drop + want.size()], Bar());
}

TEST(PrintReport, OverloadedGasLineSaysWhichFlowTheResultsAreFor) {
  struct Case {
    std::string flow_units;
    double volumetric_flow;
    std::vector<std::string> want;
  };
  // The flow is given to four significant digits: 2050.6 becomes 2051 and 123456.7 becomes 123500.
  // The text with 0.0022 [SCFM] fills the 68 columns exactly; with 123500 [lb/hr] it would need
  // 69, so it breaks before "of".
  const Case cases[] = {
      {"4",
       2050.6 / 60,  // SCFM at 60 F and 14.7 psia: ft3/s x 60
       {Bar("    Line overloaded: results are for the limit flow of 2051 [SCFM]")}},
      {"4",
       0.0022 / 60,
       {Bar("    Line overloaded: results are for the limit flow of 0.0022 [SCFM]")}},
      {"3",
       123456.7 / 3600,  // lb/hr at a density of 1 lb/ft3
       {Bar("    Line overloaded: results are for the limit flow"), Bar("    of 123500 [lb/hr]")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("units ") + c.flow_units);
    PrintFixture fixture;
    auto record = GasCase();
    record.LineOverloaded = true;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.flow_units);
    record.VolumetricFlow = c.volumetric_flow;
    // At 60 F and 14.7 psia the inlet flow equals the flow at standard conditions, and a density
    // of 1 makes pounds per hour equal to cubic feet per hour. The expected numbers then follow
    // from the volumetric flow alone.
    record.InletTemperature = 60;
    record.InletPressure = 14.7;
    record.Density = 1;
    ExpectNotesAfterPressureDrop(fixture.Print(record), c.want);
  }
}

// After "Pressure Drop / 100 ELF" a bar line says when the Weymouth formula
// gave the result; the overload note comes before it when both hold.
TEST(PrintReport, WeymouthResultIsNotedAfterThePressureDrop) {
  struct Case {
    const char* name;
    bool overloaded;
    bool weymouth;
    std::vector<std::string> want;
  };
  // The last case expects no note: with both flags off, the blank bar line must follow the
  // pressure drop per 100 ft directly.
  const Case cases[] = {
      {"Weymouth",
       false,
       true,
       {Bar("    Weymouth formula: the simplified formula cannot pass this flow")}},
      {"overloaded too",
       true,
       true,
       {Bar("    Line overloaded: results are for the limit flow of 2051 [SCFM]"),
        Bar("    Weymouth formula: the simplified formula cannot pass this flow")}},
      {"simplified formula", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintFixture fixture;
    auto record = GasCase();
    record.LineOverloaded = c.overloaded;
    record.WeymouthFormulaUsed = c.weymouth;
    record.FlowUnits = model::FlowUnits::kScfm;
    record.VolumetricFlow = 2050.6 / 60;
    record.InletTemperature = 60;
    record.InletPressure = 14.7;
    ExpectNotesAfterPressureDrop(fixture.Print(record), c.want);
  }
}

// Every note that applies follows the pressure drop on bar lines of its
// own, in order of precedence, the flow in the report's own units ("ACFM"
// for flows at inlet conditions).
TEST(PrintReport, EveryNoteThatAppliesInOrderOfPrecedence) {
  struct Case {
    const char* name;
    bool beyond_choked_flow;
    bool overloaded;
    bool weymouth;
    double outlet_mach;
    double reynolds;
    std::vector<std::string> want;
  };
  // The choked flow is held in the report's own units and printed without conversion, whereas the
  // limit flow comes from the volumetric flow in ft3/s: 1250 / 60 x 60 = 1250.
  const std::string choked = "    Beyond choked flow: this line passes at most 0.0022 [ACFM]";
  const std::string overloaded =
      "    Line overloaded: results are for the limit flow of 1250 [ACFM]";
  const std::string weymouth = "    Weymouth formula: the simplified formula cannot pass this flow";
  const std::string fast = "    High velocity (outlet Mach 0.35): this drop may read low";
  const std::string transitional =
      "    Transitional flow (Re 2000 to 4000): friction factor uncertain";
  // The cases sit on the limits. Reynolds numbers of 2000 and 3999.9 count as transitional and
  // 4000 does not; an outlet Mach number of 0.35 brings the velocity note and 0.2 does not.
  const Case cases[] = {
      {"all five",
       true,
       true,
       true,
       0.35,
       2000,
       {Bar(choked), Bar(overloaded), Bar(weymouth), Bar(fast), Bar(transitional)}},
      {"choked and fast", true, false, false, 0.35, 123456, {Bar(choked), Bar(fast)}},
      {"Mach 0.2 is not yet high", false, false, false, 0.2, 3999.9, {Bar(transitional)}},
      {"Re 4000 is turbulent", false, false, false, 0.1, 4000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintFixture fixture;
    auto record = GasCase();
    record.ChokedFlow = 0.0022;
    record.BeyondChokedFlow = c.beyond_choked_flow;
    record.LineOverloaded = c.overloaded;
    record.WeymouthFormulaUsed = c.weymouth;
    record.VolumetricFlow = 1250.0 / 60;  // ICFM: ft3/s x 60
    record.OutletMach = c.outlet_mach;
    record.ReynoldsNumber = c.reynolds;
    ExpectNotesAfterPressureDrop(fixture.Print(record), c.want);
  }
}

// By the exact method a line beyond its choked flow has no drop: its places
// stay blank and the note says why.
TEST(PrintReport, NoDropBeyondChokedFlowLeavesItsPlacesBlank) {
  PrintFixture fixture;
  auto record = GasCase();
  record.Method = model::CalculationMethod::kExact;
  // NaN is how the record says there is no pressure drop. The value per 100 ft is derived from it,
  // so both places must print as eight blanks, the width of the field.
  record.PressureDrop = std::numeric_limits<double>::quiet_NaN();
  record.ChokedFlow = 1250;
  record.BeyondChokedFlow = true;
  auto got = fixture.Print(record);
  ASSERT_EQ(got.size(), 2 + 33 + 1 + 1u);
  const std::string blank_value(8, ' ');
  EXPECT_EQ(got[9 + 22], Bar("    Pressure Drop [psi] =       " + blank_value));
  EXPECT_EQ(got[9 + 23], Bar("    Pressure Drop / 100 ELF =   " + blank_value));
  EXPECT_EQ(got[9 + 24], Bar("    Beyond choked flow: this line passes at most 1250 [ACFM]"));
}

TEST(PrintReport, PrintWindowPromptsAndWaits) {
  PrintFixture fixture;
  // No key in the script: the wait ends the run before anything is printed.
  EXPECT_THROW(PrintReport(fixture.console, fixture.printer, LiquidCase()), platform::InputClosed);
  const auto& console = fixture.console;
  // The exception leaves PrintReport while its window is still open, so the prompt can be read
  // from the screen.
  EXPECT_EQ(console.OpenWindowCount(), 1);
  // The frame spans 40 columns: a corner, 11 rule characters, the 16 of the title, 11 more and a
  // corner. The title therefore starts at column 13, where its own colour is checked below.
  EXPECT_EQ(RowText(console, 5, 1, 40), "\xD6" + std::string(11, '\xC4') + "[ PRINT WINDOW ]" +
                                            std::string(11, '\xC4') + "\xB7");
  EXPECT_EQ(RowText(console, 7, 1, 40), "\xBA   HIT ANY KEY WHEN PRINTER IS ON     \xBA");
  EXPECT_EQ(RowText(console, 8, 1, 40), "\xBA   LINE AND HAS BEEN SET TO TOP OF    \xBA");
  EXPECT_EQ(RowText(console, 9, 1, 40), "\xBA   FORM." + std::string(30, ' ') + "\xBA");
  EXPECT_EQ(RowText(console, 15, 1, 40), "\xD3" + std::string(38, '\xC4') + "\xBD");
  EXPECT_EQ(testing::AttributeAt(console, 5, 1), TextAttribute(14, 2));
  EXPECT_EQ(testing::AttributeAt(console, 5, 13), TextAttribute(15, 1));
  EXPECT_EQ(testing::AttributeAt(console, 7, 5), TextAttribute(15, 1));
  EXPECT_EQ(testing::AttributeAt(console, 16, 1), TextAttribute(7, 1));  // no shadow
  EXPECT_TRUE(fixture.log.bytes.empty());
}

TEST(PrintReport, PleaseWaitWhilePrintingThenTheScreenIsRestored) {
  PrintFixture fixture;
  // A copy, since the console's screen changes while the window is up.
  const platform::TextScreen before = fixture.console.Screen();
  std::vector<std::string> seen;
  // Runs as bytes are sent and so sees the console while printing is under way. The first call
  // stores all nine inside rows; later calls find the list filled and return.
  fixture.log.on_send = [&] {
    if (!seen.empty()) return;
    for (int row = 6; row <= 14; ++row) seen.push_back(RowText(fixture.console, row, 2, 39));
  };
  fixture.Print(LiquidCase());
  const std::string blank(38, ' ');
  // Nine rows of 38 characters are the inside of the window without its frame.
  std::vector<std::string> want = {
      blank, std::string(14, ' ') + "PLEASE WAIT" + std::string(13, ' '),
      blank, std::string(14, ' ') + "PRINTING..." + std::string(13, ' '),
      blank, blank,
      blank, blank,
      blank};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(fixture.console.OpenWindowCount(), 0);
  EXPECT_TRUE(fixture.console.Screen() == before);
}

// The four steps are tried one after another whatever happened before, and a fault gives up the
// rest of its own step. A dead printer therefore brings four errors, not one for each line.
TEST(PrintReport, PrinterLeftOffShowsOneErrorPerStep) {
  using Errors = std::vector<std::pair<int, int>>;
  {
    PrintFixture fixture;
    fixture.log.send_fault = error_type::kPrinterTimeOut;
    fixture.Print(LiquidCase());
    const int t = error_type::kPrinterTimeOut;
    EXPECT_EQ(fixture.errors, (Errors{{t, kPrintSetUpLocation},
                                      {t, kPrintHeaderLocation},
                                      {t, kPrintBodyLocation},
                                      {t, kPrintFormFeedLocation}}));
    EXPECT_EQ(fixture.console.OpenWindowCount(), 0);
    // With faults along the way the destination is not finished, so no fifth error comes from
    // finishing.
    EXPECT_EQ(fixture.log.finished, 0);
  }
  {
    // A real destination that takes nothing: the disk is full.
    PrintFixture fixture;
    // Writes to this Linux device fail for lack of space, which is reported as out of paper. The
    // Print helper would use the fixture's own printer, so the key and the call are given
    // directly.
    platform::PrinterPort full(std::make_unique<platform::DeviceDestination>("/dev/full"));
    fixture.backend.Press("Enter");
    PrintReport(fixture.console, full, GasCase());
    const int p = error_type::kPrinterOutOfPaper;
    EXPECT_EQ(fixture.errors, (Errors{{p, kPrintSetUpLocation},
                                      {p, kPrintHeaderLocation},
                                      {p, kPrintBodyLocation},
                                      {p, kPrintFormFeedLocation}}));
  }
  {
    // Everything went out but the destination reports a failure at the end.
    PrintFixture fixture;
    // All four steps succeed here, so the fault from finishing is the only error, with a location
    // of its own.
    fixture.log.finish_fault = error_type::kPrinterFault;
    fixture.Print(LiquidCase());
    EXPECT_EQ(fixture.errors, (Errors{{error_type::kPrinterFault, kPrintFinishLocation}}));
  }
}

TEST(PrintReport, PrinterThatComesBackMidwayPrintsTheRemainingSteps) {
  PrintFixture fixture;
  int items = 0;
  // Item 1 is the set-up and item 2 starts the header, and both time out. From item 3 on the fault
  // is cleared again, so the body and the form feed go through.
  fixture.log.on_send = [&] {
    // Off for the set-up and the first item of the header box.
    fixture.log.send_fault = ++items <= 2 ? error_type::kPrinterTimeOut : 0;
  };
  auto got = fixture.Print(LiquidCase());
  EXPECT_EQ(fixture.errors, (std::vector<std::pair<int, int>>{
                                {error_type::kPrinterTimeOut, kPrintSetUpLocation},
                                {error_type::kPrinterTimeOut, kPrintHeaderLocation}}));
  // The body box starts on a fresh line: after the fault the head may stand
  // anywhere.
  ASSERT_EQ(got.size(), 1 + 29 + 1u);
  EXPECT_EQ(got[0], "");
  EXPECT_EQ(got[1], BoxTop());
  EXPECT_EQ(got.back(), "\f");
}

// What in a report's bytes the printer would obey besides the program's
// own set-up, line ends and form feed: empty when nothing.
std::string StrayPrinterCommands(std::string bytes) {
  const std::string set_up = "\x1b@\r\n\x1bt\x01\r\n";
  const std::string end = "\f\r\n";
  if (!bytes.starts_with(set_up)) return "no set-up";
  if (!bytes.ends_with(end)) return "no form feed at the end";
  // The end begins with a form feed, which the set-up does not contain, so the two cannot overlap
  // and the length between them cannot drop below zero.
  bytes = bytes.substr(set_up.size(), bytes.size() - set_up.size() - end.size());
  std::string stray;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Where char is signed, a byte from 0x80 up would be negative without the cast, and the box
    // characters would count as control codes.
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // A carriage return passes only with a line feed right after it, and the pair is skipped.
    // Either one alone is reported, as is an escape or a form feed inside the page.
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      // The nine bytes of the set-up are added back, so the positions refer to the whole stream.
      stray += "byte " + std::to_string(byte) + " at " + std::to_string(i + set_up.size()) + "; ";
    }
  }
  return stray;
}

std::string UnattendedReportBytes(const model::CaseRecord& record) {
  // Declared before the printer, so the log still exists when the printer and its destination are
  // destroyed.
  PrinterLog log;
  platform::PrinterPort printer(testing::RecordingDestination(log));
  PrintReportUnattended(printer, record);
  return log.bytes;
}

// Every character a case file can put in the texts, each in every title:
// the page holds no printer command but the program's own.
TEST(PrintReport, NoAcceptedCasePutsAPrinterCommandOnThePage) {
  // Nine batches in steps of 25 cover 0x20 to 0xFF; the last starts at 232 and is cut short by the
  // min. A full batch of 25 characters also takes the right-hand titles out to column 80.
  for (int first = 0x20; first < 0x100; first += 25) {
    std::string titles;
    for (int code = first; code < std::min(first + 25, 0x100); ++code) {
      if (code == 0x7F) continue;
      const char32_t glyph = platform::Cp437ToUnicode(static_cast<std::uint8_t>(code));
      // The titles go into quoted strings of the case text, where a quote or a backslash needs a
      // backslash before it.
      if (glyph == U'"' || glyph == U'\\') titles += '\\';
      platform::AppendUtf8(titles, glyph);
    }
    std::string text = "[project]\n";
    for (const char* key :
         {"company", "engineer", "project_title", "pipeline_title", "fluid_title"}) {
      text += std::string(key) + " = \"" + titles + "\"\n";
    }
    text += "date = \"12-31/2026\"\n";
    // Both fluids are tried because their pages have different bodies.
    for (const char* fluid : {"liquid", "gas"}) {
      const casefile::CaseReading reading =
          casefile::ParseCaseText(text + "[fluid]\ntype = \"" + fluid + "\"\n");
      ASSERT_TRUE(reading) << "from code " << first << ": " << reading.error().message;
      model::CaseRecord record = *reading;
      // Calculates the case first, so the result lines are checked with computed values in them.
      hydraulics::fixtures::RunCase(record);
      EXPECT_EQ(StrayPrinterCommands(UnattendedReportBytes(record)), "")
          << "from code " << first << ", " << fluid;
    }
  }
}

// A record holding a control code in its texts (which no key and no file
// can give it) prints it as "?": the bytes of the page are those of the
// same record with "?" in its place.
TEST(PrintReport, AControlCodeInATextPrintsAsAQuestionMark) {
  std::vector<char> codes;
  // Codes 1 to 31 and 0x7F make 32 codes; 0 is not among them.
  for (char code = 1; code < 0x20; ++code) codes.push_back(code);
  codes.push_back('\x7F');
  for (char code : codes) {
    model::CaseRecord record = LiquidCase();
    model::CaseRecord shown = record;
    // Pointers to members let one loop put the same text into all six fields of both records.
    for (std::string model::CaseRecord::*text :
         {&model::CaseRecord::CompanyName, &model::CaseRecord::EngineerName,
          &model::CaseRecord::ProjectDate, &model::CaseRecord::ProjectTitle,
          &model::CaseRecord::PipelineTitle, &model::CaseRecord::FluidTitle}) {
      record.*text = "A" + std::string(1, code) + "B";
      shown.*text = "A?B";
    }
    const std::string bytes = UnattendedReportBytes(record);
    EXPECT_EQ(StrayPrinterCommands(bytes), "") << "code " << int{code};
    // Comparing with the second record also catches a code that is dropped or turned into some
    // other character, which would change the line without leaving a control byte.
    EXPECT_EQ(bytes, UnattendedReportBytes(shown)) << "code " << int{code};
  }
}

}  // namespace
}  // namespace zelvo::report
