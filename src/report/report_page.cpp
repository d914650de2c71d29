/*
 * Sends a case to the printer as a framed header and a framed body between a set-up and a form
 * feed. FrameLine draws the top and bottom of each box, while BarLine and IdentificationLine put
 * text between two bars by tabbing to fixed columns. Values pass through masks of fixed width,
 * which is what keeps the columns straight. PrintReportUnattended runs the parts in page order
 * inside a ReportUnderWay guard and ends the report before that guard is destroyed.
 */
#include "report/report_page.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "hydraulics/case_outcome.h"
#include "hydraulics/unit_tables.h"
#include "platform/text/number_text.h"

namespace zelvo::report {
namespace {

using platform::MaskedNumber;
using platform::PrinterPort;

// Printer commands (Epson FX).
constexpr std::string_view kResetPrinter = "\x1b@";
// The bytes are ESC, t and 1; the hex escape stops at the t because that is no hex digit. Without
// this command the printer may show other characters for the frame bytes.
constexpr std::string_view kSelectGraphicsCharacters = "\x1bt\x01";  // CP437 box drawing
constexpr std::string_view kFormFeed = "\f";

// Code page 437 frame characters.
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4';
// A string view because it goes to Text as it stands; the corners are single characters that
// FrameLine joins into one string.
constexpr std::string_view kVertical = "\xB3";

constexpr int kBoxLeft = 10;
constexpr int kBoxRight = 79;
constexpr int kIdentificationColumn = 45;
// Columns 11 to 78 lie between the bars: 79 - 10 - 1 = 68. Change it together with kBoxLeft and
// kBoxRight, or the rules no longer meet the bars.
constexpr size_t kInnerWidth = 68;
// The header's top rule is 25 + 18 + 25 = 68 characters, 18 being the name with its two blanks. A
// name of another length needs another width here.
constexpr size_t kMakerRuleWidth = 25;

// The right corner follows the middle without a tab, so the middle must be exactly kInnerWidth
// characters for the corner to land on column 79.
void FrameLine(PrinterPort& printer, char left, std::string_view middle, char right) {
  printer.TabTo(kBoxLeft);
  printer.Text(std::string(1, left) + std::string(middle) + std::string(1, right));
  printer.EndLine();
}

// 179 at column 10, the items from column 11, a tab to column 79, 179.
void BarLine(PrinterPort& printer, std::initializer_list<std::string_view> items = {}) {
  printer.TabTo(kBoxLeft);
  printer.Text(kVertical);
  for (std::string_view item : items) printer.Text(item);
  // The items together may take at most 68 characters if the closing bar is to stand behind them
  // at column 79.
  printer.TabTo(kBoxRight);
  printer.Text(kVertical);
  printer.EndLine();
}

// With the labels PrintHeader passes, the left value has columns 20 to 44, 25 characters, and the
// right value columns 56 to 78, 23 characters. Both values are handed on uncut.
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

// Before any choice is made the report prints the last row's texts, as it
// always has.
std::string_view FluidReferenceText(std::optional<model::FluidType> type) {
  return hydraulics::RowOf(type.value_or(model::FluidType::kGas)).report_reference;
}

std::string_view ViscosityUnitsText(std::optional<model::ViscosityUnits> units) {
  return hydraulics::RowOf(units.value_or(model::ViscosityUnits::kSsu)).report_text;
}

std::string_view FlowUnitsText(std::optional<model::FlowUnits> units) {
  return hydraulics::RowOf(units.value_or(model::FlowUnits::kIcfm)).report_text;
}

// A value per 100 ft of equivalent length; before the first calculation the
// length is 0 and the place stays blank.
std::string Per100Ft(double value, double equivalent_length, std::string_view mask) {
  // As many blanks as the mask has characters, so the line keeps its width; the early return also
  // keeps the zero length out of the division.
  if (equivalent_length == 0) return std::string(mask.size(), ' ');
  // For example, a drop of 12.5 psi over 500 ft gives 100 * 12.5 / 500 = 2.5.
  return MaskedNumber(100 * value / equivalent_length, mask);
}

}  // namespace

std::vector<std::string> ReportNoteLines(const model::CaseRecord& record) {
  // Room for one note: the first in precedence.
  const std::vector<hydraulics::Note> notes = hydraulics::NotesOf(record);
  if (notes.empty()) return {};
  const hydraulics::NoteWords words = hydraulics::WordsOf(notes.front());
  const std::string lead = "    " + std::string(words.lead);
  if (words.figure.empty()) return {lead};
  // A figure that would break the frame goes to a second line.
  const std::string units(FlowUnitsText(record.FlowUnits));
  const size_t room = kBoxRight - kBoxLeft - 1;
  if (lead.size() + 4 + words.figure.size() + units.size() <= room) {
    return {lead + " of " + words.figure + units};
  }
  return {lead, "    of " + words.figure + units};
}

// The program's own commands go as commands; every other item goes as
// text, where a byte the printer would obey cannot pass, whatever a field
// holds.
void PrintSetUp(PrinterPort& printer) {
  // The reset must come first: it returns the printer to its defaults and would undo a character
  // table selected before it.
  printer.Command(kResetPrinter);
  printer.EndLine();
  printer.Command(kSelectGraphicsCharacters);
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
  // Decides three lines of the results: the friction head, the friction head per 100 ft and, below
  // the notes, the horsepower. A case that is not liquid prints none of them.
  const bool liquid = model::IsLiquid(record);
  const double length = record.EquivalentLength;
  FrameLine(printer, kTopLeft, std::string(kInnerWidth, kHorizontal), kTopRight);
  BarLine(printer);
  BarLine(printer, {"  Description of Pipeline:"});
  // The labels of this block are padded to 37 characters, so its numbers start at column 48. Keep
  // that width when a label changes.
  BarLine(printer, {"    Nominal Pipe Size [in]:          ",
                    MaskedNumber(record.NominalPipeSize, "###.##")});
  BarLine(printer,
          {"    Pipe Schedule:                   ", MaskedNumber(record.PipeSchedule, "###")});
  BarLine(printer, {"    Pipe Inside Diameter [in]:       ",
                    MaskedNumber(record.PipeInsideDiameter, "###.##")});
  BarLine(printer,
          {"    Straight Pipe Length [ft]:       ", MaskedNumber(record.PipeLength, "######.##")});
  // The record holds no separate fittings length, so it is derived here: a total of 620 ft with
  // 500 ft of straight pipe prints 120.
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
  // This label is four characters shorter than the others of the block because its mask has four
  // more places before the point: 26 + 8 = 30 + 4, which keeps the decimal points in one column.
  BarLine(printer, {"    Flow Rate =           ", MaskedNumber(record.FlowRate, "########.##"),
                    FlowUnitsText(record.FlowUnits)});
  BarLine(printer);
  BarLine(printer, {"  Results of Analysis:"});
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
  // The notes stand directly under the pressure drop figures and bring their own indent. A case
  // without notes adds no line, not even a blank one.
  for (const std::string& note : ReportNoteLines(record)) BarLine(printer, {note});
  if (liquid) {
    BarLine(printer, {"    Hydraulic Horsepower =      ",
                      MaskedNumber(record.HydraulicHorsepower, "#####.##")});
  }
  BarLine(printer);
  FrameLine(printer, kBottomLeft, std::string(kInnerWidth, kHorizontal), kBottomRight);
}

void PrintFormFeed(PrinterPort& printer) {
  printer.Command(kFormFeed);
  printer.EndLine();
}

void PrintReportUnattended(platform::PrinterPort& printer, const model::CaseRecord& record) {
  // The guard has to be a named object: a temporary would be destroyed at the end of this
  // statement, and CancelReport would run before anything is printed.
  const ReportUnderWay report(printer);
  PrintSetUp(printer);
  PrintHeader(printer, record);
  PrintBody(printer, record);
  PrintFormFeed(printer);
  // Reached only when each part has printed. An exception above skips it, and the guard's
  // destructor then cancels the report while the stack unwinds.
  printer.EndReport();
}

}  // namespace zelvo::report
