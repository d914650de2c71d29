#include "results/show_results.h"

#include <string_view>

#include "hydraulics/unit_tables.h"
#include "platform/console/scoped_soft_key.h"
#include "platform/text/number_text.h"
#include "results/system_curve.h"
#include "results/value_cells.h"

namespace zelvo::results {
namespace {

using platform::PlainNumberText;
using platform::TextAttribute;

constexpr int kGraphKey = 6;
constexpr int kShortNumberWidth = 7;
constexpr int kNoteRow = 15;       // the results window's free last row
constexpr size_t kNoteWidth = 77;  // from window column 2 to the frame

// The results window starts on screen row 8, column 1: window row r is
// screen row r + 8.
constexpr int kResultsTop = 8;
// Each row has two halves: the left one ends a blank before the right-hand
// label at screen column 43, the right one a blank before the window's frame.
constexpr int kLeftHalfLastColumn = 41;
constexpr int kRightHalfLastColumn = 78;
constexpr int kRightHalfColumn = 43;

// A value at a window row and an absolute screen column, in the current
// colour, then the end of the line. A value too wide for its mask keeps to
// its half of the row.
void Value(platform::Console& console, int window_row, int screen_column, double value,
           std::string_view mask) {
  const int last = screen_column < kRightHalfColumn ? kLeftHalfLastColumn : kRightHalfLastColumn;
  console.Locate(window_row + kResultsTop, screen_column);
  const int cells = last - screen_column + 1;
  console.WriteLine(ValueCellText(value, mask, static_cast<size_t>(cells)));
}

// A label with its value on the left half of a row that has a right-hand
// label too.
void LeftText(platform::Console& console, int window_row, const std::string& text) {
  console.WindowPrint(window_row, 2, text.substr(0, kLeftHalfLastColumn - 2));
}

void ShowHeader(platform::Console& console, const model::CaseRecord& record) {
  console.OpenWindow({.top = 4,
                      .left = 1,
                      .height = 5,
                      .width = 80,
                      .text_attribute = TextAttribute(15, 1),
                      .frame_attribute = TextAttribute(7, 4),
                      .frame_style = platform::FrameStyle::kSingle});
  console.WindowPrint(1, 2, "Company:   " + record.CompanyName);
  console.WindowPrint(2, 2, "Engineer:  " + record.EngineerName);
  console.WindowPrint(3, 2, "Date:      " + record.ProjectDate);
  console.WindowPrint(1, 42, "Project:  " + record.ProjectTitle);
  console.WindowPrint(2, 42, "Pipeline: " + record.PipelineTitle);
  console.WindowPrint(3, 42, "Fluid:    " + record.FluidTitle);
}

void ShowPiping(platform::Console& console, const model::CaseRecord& record) {
  LeftText(console, 1, "Nominal Pipe Size [in]:  " + PlainNumberText(record.NominalPipeSize));
  console.WindowPrint(1, 42, "Straight Pipe [ft]:          ");
  Value(console, 1, 70, record.PipeLength, "#######.#");
  LeftText(console, 2, "Pipe Schedule:           " + PlainNumberText(record.PipeSchedule));
  console.WindowPrint(2, 42, "Eq. Length Fittings [ft]: ");
  Value(console, 2, 70, record.EquivalentLength - record.PipeLength, "#######.#");
  LeftText(console, 3, "Pipe Inside Diam [in]:   " + PlainNumberText(record.PipeInsideDiameter));
  console.WindowPrint(3, 42, "Total Equiv. Length [ft]:    ");
  Value(console, 3, 70, record.EquivalentLength, "#######.#");
  console.WindowPrint(4, 2, "Absolute Roughness [FT]  ");
  Value(console, 4, 29, record.AbsoluteRoughness, "#.######");
}

void ShowFluid(platform::Console& console, const model::CaseRecord& record) {
  LeftText(console, 6,
           "Flow Rate :          " + PlainNumberText(record.FlowRate) + " " +
               std::string(hydraulics::CaptionOf(record.FlowUnits)));
  console.WindowPrint(6, 42, "Reynolds Number : ");
  Value(console, 6, 65, record.ReynoldsNumber, "#########");
  console.WindowPrint(7, 2, "Density [lb/ft^3] :  ");
  Value(console, 7, 24, record.Density, "###.#####");
  console.WindowPrint(7, 42, "Friction Factor : ");
  Value(console, 7, 66, record.FrictionFactor, "#.####");
  console.WindowPrint(8, 2,
                      "Viscosity :          " + PlainNumberText(record.Viscosity) + " " +
                          std::string(hydraulics::CaptionOf(record.ViscosityUnits)));
  console.WindowPrint(9, 2,
                      "Inlet Temp [F] :     " +
                          PlainNumberText(record.InletTemperature).substr(0, kShortNumberWidth));
  console.WindowPrint(
      10, 2,
      "Inlet Press [psia] : " + PlainNumberText(record.InletPressure).substr(0, kShortNumberWidth));
}

void ShowLosses(platform::Console& console, const model::CaseRecord& record) {
  const bool liquid = model::IsLiquid(record);
  if (liquid) {
    console.WindowPrint(12, 2, "Friction Head, Hf [ft] :");
    Value(console, 12, 29, record.FrictionHead, "######.#");
    console.WindowPrint(12, 42, "Friction Head / 100 ft: ");
    Value(console, 12, 68, record.FrictionHeadPer100Ft, "#####.##");
  }
  console.WindowPrint(13, 2, "Pressure Loss [psi] :   ");
  Value(console, 13, 29, record.PressureDrop, "######.#");
  console.WindowPrint(13, 42, "Delta PSI / 100 ft :    ");
  Value(console, 13, 68, record.PressureDropPer100Ft, "#####.##");
  if (liquid) {
    console.WindowPrint(14, 2, "Hydraulic Horsepower :  ");
    Value(console, 14, 29, record.HydraulicHorsepower, "######.#");
  }
  console.WindowPrint(14, 42, "Flow Velocity [f/s] :   ");
  Value(console, 14, 68, record.FlowVelocity, "#####.##");
}

}  // namespace

void ShowResults(platform::Console& console, const model::CaseRecord& record,
                 const model::Tables& tables, const hydraulics::CaseOutcome& outcome) {
  console.SetColours(7, 1, 1);
  // Switched off again however the screen is left.
  const platform::ScopedSoftKey graph_key(
      console, kGraphKey, "GRAPH", kGraphHandlerLocation,
      [&console, &record, &tables] { ShowSystemCurve(console, record, tables); });
  console.SetColours(15, 1, 1);
  ShowHeader(console, record);
  console.OpenWindow({.top = kResultsTop,
                      .left = 1,
                      .height = 17,
                      .width = 80,
                      .text_attribute = TextAttribute(15, 1),
                      .frame_attribute = TextAttribute(7, 4),
                      .frame_style = platform::FrameStyle::kSingle});
  console.WindowTitle(2, TextAttribute(15, 1), " Analysis Results ");
  console.WindowTitle(5, TextAttribute(31, 1), " Hit Any Key to Continue ");
  ShowPiping(console, record);
  ShowFluid(console, record);
  ShowLosses(console, record);
  // The row has room for one note: the first in precedence.
  if (!outcome.notes.empty()) {
    console.WindowPrint(kNoteRow, 2, NoteLine(outcome.notes.front(), record).substr(0, kNoteWidth));
  }
  console.WaitForKey();
  console.CloseWindow();
  console.CloseWindow();
  console.SetColours(7, 1, 1);
}

}  // namespace zelvo::results
