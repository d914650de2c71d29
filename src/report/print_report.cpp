#include "report/print_report.h"

#include "report/report_page.h"

namespace zelvo::report {

using platform::TextAttribute;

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
  console.Present();

  const ReportUnderWay report(printer);
  platform::Guarded(console, kPrintSetUpLocation, [&] { PrintSetUp(printer); });
  platform::Guarded(console, kPrintHeaderLocation, [&] { PrintHeader(printer, record); });
  platform::Guarded(console, kPrintBodyLocation, [&] { PrintBody(printer, record); });
  console.CloseWindow();
  platform::Guarded(console, kPrintFormFeedLocation, [&] { PrintFormFeed(printer); });
  platform::Guarded(console, kPrintFinishLocation, [&] { printer.EndReport(); });
}

}  // namespace zelvo::report
