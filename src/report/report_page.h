#pragma once
// The one-page report of a case as the printer gets it: a framed header
// with the case's identification and a framed body with the pipeline, the
// fluid and the results, in Epson FX commands with code page 437 box
// characters.

#include <string>
#include <vector>

#include "model/case_record.h"
#include "platform/printer/printer_port.h"

namespace zelvo::report {

// A report left before its end (a restart, the quit, a request to end, a
// fault in a run without a terminal) is no report: its files go at once.
class ReportUnderWay {
 public:
  explicit ReportUnderWay(platform::PrinterPort& printer) : printer_(printer) {
    printer_.BeginReport();
  }
  ~ReportUnderWay() { printer_.CancelReport(); }
  ReportUnderWay(const ReportUnderWay&) = delete;
  ReportUnderWay& operator=(const ReportUnderWay&) = delete;

 private:
  platform::PrinterPort& printer_;
};

// The parts of the page, in the order they are printed.
void PrintSetUp(platform::PrinterPort& printer);
void PrintHeader(platform::PrinterPort& printer, const model::CaseRecord& record);
void PrintBody(platform::PrinterPort& printer, const model::CaseRecord& record);
void PrintFormFeed(platform::PrinterPort& printer);

// The whole page without a prompt or a window, for runs without a terminal;
// the first printer fault ends it (ProgramError), the job abandoned.
void PrintReportUnattended(platform::PrinterPort& printer, const model::CaseRecord& record);

}  // namespace zelvo::report
