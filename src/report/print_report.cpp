/*
 * Prints the case report as one framed page, using small line helpers that keep the box between
 * columns 10 and 79. PrintReport prompts on the console and runs set-up, header, body, form feed
 * and finish as separate guarded steps. PrintReportUnattended runs the same steps in the same
 * order without guards, so a layout change in a shared helper reaches both. The record is only
 * read; its code fields choose the unit texts and whether the liquid-only lines appear.
 * ReportNoteLines only builds text, which PrintBody then frames.
 */
#include "report/print_report.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/gas_pressure_drop.h"
#include "platform/text/number_text.h"
#include "platform/text/text_screen.h"

namespace zelvo::report {
namespace {

using platform::MaskedNumber;
using platform::PrinterPort;
using platform::TextAttribute;

// Printer commands (Epson FX).
constexpr std::string_view kResetPrinter = "\x1b@";
constexpr std::string_view kSelectGraphicsCharacters = "\x1bt\x01";  // CP437 box drawing
constexpr std::string_view kFormFeed = "\f";

// Code page 437 frame characters.
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
// A char, unlike the vertical bar, because the rules are built by repeating it with the
// std::string fill constructor.
constexpr char kHorizontal = '\xC4';
constexpr std::string_view kVertical = "\xB3";

constexpr int kBoxLeft = 10;
constexpr int kBoxRight = 79;
constexpr int kIdentificationColumn = 45;
// The columns between the two frame characters: 79 - 10 - 1 = 68.
constexpr size_t kInnerWidth = 68;
// The maker's name with a blank on each side takes 18 characters, and 25 + 18 + 25 = 68 fills the
// inner width. If that text changes length, this width must change too.
constexpr size_t kMakerRuleWidth = 25;

// The middle must be exactly kInnerWidth characters. Starting at column 10, 1 + 68 + 1 characters
// then end at column 79, under the bars of the other lines; nothing here pads or cuts it.
void FrameLine(PrinterPort& printer, char left, std::string_view middle, char right) {
  printer.TabTo(kBoxLeft);
  printer.Text(std::string(1, left) + std::string(middle) + std::string(1, right));
  printer.EndLine();
}

// 179 at column 10, the items from column 11, a tab to column 79, 179.
void BarLine(PrinterPort& printer, std::initializer_list<std::string_view> items = {}) {
  printer.TabTo(kBoxLeft);
  printer.Text(kVertical);
  // The items may be views of temporary strings built in the caller's argument list. Those live
  // until the call ends, so they must be sent here and not kept.
  for (std::string_view item : items) printer.Text(item);
  printer.TabTo(kBoxRight);
  printer.Text(kVertical);
  printer.EndLine();
}

// Prints two labelled values side by side. With the labels PrintHeader passes, 9 characters on the
// left and 11 on the right, there is room for 25 characters of the left value before column 45 and
// 23 of the right one before the closing bar.
void IdentificationLine(PrinterPort& printer, std::string_view left_label, std::string_view left,
                        std::string_view right_label, std::string_view right) {
  printer.TabTo(kBoxLeft);
  printer.Text(kVertical);
  printer.Text(left_label);
  printer.Text(left);
  printer.TabTo(kIdentificationColumn);
  printer.Text(right_label);
  printer.Text(right);
  printer.TabTo(kBoxRight);
  printer.Text(kVertical);
  printer.EndLine();
}

// Code "1" is a liquid, compared with water; any other value, even an empty one, is treated as a
// gas and compared with air.
std::string FluidReferenceText(const std::string& fluid_type) {
  return fluid_type == "1" ? " (Water = 1)" : " (Air = 1)";
}

std::string ViscosityUnitsText(const std::string& units) {
  if (units == "1") return " Centipoise, cp";
  if (units == "2") return " Centistokes, cs";
  // Also the answer for an empty or unknown code, not just for a third one.
  return " SSU";
}

// Each text starts with a blank, so it can follow a number directly. Codes other than "1" to "4"
// give ACFM.
std::string FlowUnitsText(const std::string& units) {
  if (units == "1") return " [GPM]";
  if (units == "2") return " [BPH]";
  if (units == "3") return " [lb/hr]";
  if (units == "4") return " [SCFM]";
  return " [ACFM]";
}

// A value per 100 ft of equivalent length; before the first calculation the
// length is 0 and the place stays blank.
std::string Per100Ft(double value, double equivalent_length, std::string_view mask) {
  // The blanks are as wide as the mask, so the line keeps its layout and the division by zero is
  // avoided. Otherwise 12.5 psi over 500 ft gives 100 * 12.5 / 500 = 2.5.
  if (equivalent_length == 0) return std::string(mask.size(), ' ');
  return MaskedNumber(100 * value / equivalent_length, mask);
}

// One decimal, no padding: "2050.6".
std::string OneDecimal(double value) {
  // The mask is wide enough for 15 digits before the point; the leading blanks it leaves for
  // shorter numbers are cut off next.
  std::string text = MaskedNumber(value, "###############.#");
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

// The results describe the limit flow, not the flow asked for: say so. A
// long flow goes to a second line rather than break the frame.
std::vector<std::string> ReportNoteLines(const model::CaseRecord& record) {
  // Tested first and always returning, so a case with both flags set gets the overload note alone.
  if (record.LineOverloaded) {
    const std::string flow = OneDecimal(hydraulics::FlowInUserUnits(record));
    const std::string units = FlowUnitsText(record.FlowUnits);
    const std::string note = "    Line overloaded: results are for the limit flow";
    const size_t room = kBoxRight - kBoxLeft - 1;
    // The 4 is the length of " of ". The note has 51 characters, which leaves 13 of the 68 for
    // flow and units: "2050.6" with " [GPM]" makes 67 and stays on one line, while with " [lb/hr]"
    // it makes 69 and takes two.
    if (note.size() + 4 + flow.size() + units.size() <= room) {
      return {note + " of " + flow + units};
    }
    return {note, "    of " + flow + units};
  }
  if (record.WeymouthFormulaUsed) {
    return {std::string("    ") + hydraulics::kWeymouthFormulaNote};
  }
  return {};
}

namespace {

// The reset must go first: it puts the printer back to its defaults, which would undo a character
// table chosen before it. Without that table the frame characters would not print as lines.
void PrintSetUp(PrinterPort& printer) {
  printer.Text(kResetPrinter);
  printer.EndLine();
  printer.Text(kSelectGraphicsCharacters);
  printer.EndLine();
}

void PrintHeader(PrinterPort& printer, const model::CaseRecord& record) {
  const std::string rule(kMakerRuleWidth, kHorizontal);
  FrameLine(printer, kTopLeft, rule + " QUON ENGINEERING " + rule, kTopRight);
  BarLine(printer, {"          ZELVO:  Pipeline Flow and Pressure Drop Analysis "});
  BarLine(printer);
  IdentificationLine(printer, "  COMP:  ", record.CompanyName, "PROJECT:   ", record.ProjectTitle);
  IdentificationLine(printer, "  ENGR:  ", record.EngineerName,
                     "PIPELINE:  ", record.PipelineTitle);
  IdentificationLine(printer, "  DATE:  ", record.ProjectDate, "FLUID:     ", record.FluidTitle);
  FrameLine(printer, kBottomLeft, std::string(kInnerWidth, kHorizontal), kBottomRight);
}

void PrintBody(PrinterPort& printer, const model::CaseRecord& record) {
  // The same test as in FluidReferenceText. It decides below whether friction head and hydraulic
  // horsepower are printed, so a gas report is shorter.
  const bool liquid = record.FluidType == "1";
  // The total length, straight pipe included. The fittings line subtracts the pipe: a total of
  // 1200 ft with 1000 ft of pipe shows 200 ft.
  const double length = record.EquivalentLength;
  FrameLine(printer, kTopLeft, std::string(kInnerWidth, kHorizontal), kTopRight);
  BarLine(printer);
  BarLine(printer, {"  Description of Pipeline:"});
  BarLine(printer, {"    Nominal Pipe Size [in]:          ",
                    MaskedNumber(record.NominalPipeSize, "###.##")});
  BarLine(printer,
          {"    Pipe Schedule:                   ", MaskedNumber(record.PipeSchedule, "###")});
  BarLine(printer, {"    Pipe Inside Diameter [in]:       ",
                    MaskedNumber(record.PipeInsideDiameter, "###.##")});
  BarLine(printer,
          {"    Straight Pipe Length [ft]:       ", MaskedNumber(record.PipeLength, "######.##")});
  BarLine(printer, {"    Equiv. Length of Fittings [ft]:  ",
                    MaskedNumber(length - record.PipeLength, "######.##")});
  BarLine(printer, {"    Total Equiv. Length [ft]:        ", MaskedNumber(length, "######.##")});
  BarLine(printer);
  BarLine(printer, {"  Description of Fluid:"});
  BarLine(printer, {"    Density [lbs/ft^3] =      ", MaskedNumber(record.Density, "####.######")});
  BarLine(printer,
          {"    Specific Gravity =        ", MaskedNumber(record.SpecificGravity, "####.###"),
           FluidReferenceText(record.FluidType)});
  BarLine(printer, {"    Viscosity =               ", MaskedNumber(record.Viscosity, "####.###"),
                    ViscosityUnitsText(record.ViscosityUnits)});
  BarLine(printer,
          {"    Inlet Temperature [F] =   ", MaskedNumber(record.InletTemperature, "####.##")});
  BarLine(printer,
          {"    Inlet Pressure [psia] =   ", MaskedNumber(record.InletPressure, "####.##")});
  // This label is 26 characters against 30 in the lines above, but its mask has eight places
  // before the point instead of four. Both put the point after 34 characters, so the column stays
  // aligned.
  BarLine(printer, {"    Flow Rate =           ", MaskedNumber(record.FlowRate, "########.##"),
                    FlowUnitsText(record.FlowUnits)});
  BarLine(printer);
  BarLine(printer, {"  Results of Analysis:"});
  // Labels in this section are padded to 32 characters, and the masks with decimals have five
  // places before the point, which lines the points up. A new line should keep to both.
  BarLine(printer,
          {"    Flow Velocity [ft/sec] =    ", MaskedNumber(record.FlowVelocity, "#####.##")});
  BarLine(printer,
          {"    Reynolds Number =           ", MaskedNumber(record.ReynoldsNumber, "#########")});
  BarLine(printer,
          {"    Friction Factor =           ", MaskedNumber(record.FrictionFactor, "#####.####")});
  if (liquid) {
    BarLine(printer,
            {"    Friction Head, Hf =         ", MaskedNumber(record.FrictionHead, "#####.##")});
    BarLine(printer, {"    Friction Head / 100 ELF =   ",
                      Per100Ft(record.FrictionHead, length, "#####.##")});
  }
  BarLine(printer,
          {"    Pressure Drop [psi] =       ", MaskedNumber(record.PressureDrop, "#####.##")});
  BarLine(printer,
          {"    Pressure Drop / 100 ELF =   ", Per100Ft(record.PressureDrop, length, "#####.##")});
  // The overload note says more, so it comes first and alone.
  for (const std::string& note : ReportNoteLines(record)) BarLine(printer, {note});
  if (liquid) {
    BarLine(printer, {"    Hydraulic Horsepower =      ",
                      MaskedNumber(record.HydraulicHorsepower, "#####.##")});
  }
  BarLine(printer);
  FrameLine(printer, kBottomLeft, std::string(kInnerWidth, kHorizontal), kBottomRight);
}

void PrintFormFeed(PrinterPort& printer) {
  printer.Text(kFormFeed);
  printer.EndLine();
}

}  // namespace

void PrintReport(platform::Console& console, platform::PrinterPort& printer,
                 const model::CaseRecord& record) {
  console.OpenWindow({.top = 5,
                      .left = 1,
                      .height = 11,
                      .width = 40,
                      .text_attribute = TextAttribute(15, 1),
                      .frame_attribute = TextAttribute(14, 2),
                      .frame_style = platform::FrameStyle::kDoubleVertical});
  console.WindowTitle(2, TextAttribute(15, 1), "[ PRINT WINDOW ]");
  console.WindowPrint(2, 4, "HIT ANY KEY WHEN PRINTER IS ON");
  console.WindowPrint(3, 4, "LINE AND HAS BEEN SET TO TOP OF");
  console.WindowPrint(4, 4, "FORM.");
  console.WaitForKey();
  console.ClearWindow();
  console.WindowCentre(2, "PLEASE WAIT");
  console.WindowCentre(4, "PRINTING...");
  // No key is waited for after this, so the window has to be shown explicitly before printing
  // starts.
  console.Present();

  printer.BeginReport();
  platform::Guarded(console, kPrintSetUpLocation, [&] { PrintSetUp(printer); });
  platform::Guarded(console, kPrintHeaderLocation, [&] { PrintHeader(printer, record); });
  platform::Guarded(console, kPrintBodyLocation, [&] { PrintBody(printer, record); });
  // Closed outside the guarded steps, so a fault caught in one of them doesn't leave the window
  // open.
  console.CloseWindow();
  platform::Guarded(console, kPrintFormFeedLocation, [&] { PrintFormFeed(printer); });
  platform::Guarded(console, kPrintFinishLocation, [&] { printer.EndReport(); });
}

// Without guards, an exception from one step skips the rest, EndReport included. A step added here
// or in PrintReport has to be added to the other as well to keep the pages the same.
void PrintReportUnattended(platform::PrinterPort& printer, const model::CaseRecord& record) {
  printer.BeginReport();
  PrintSetUp(printer);
  PrintHeader(printer, record);
  PrintBody(printer, record);
  PrintFormFeed(printer);
  printer.EndReport();
}

}  // namespace zelvo::report
