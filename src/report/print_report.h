#pragma once
// The one-page printed report of the current case: a prompt window, then a
// framed header with the case's identification and a framed body with the
// pipeline, the fluid and the results, on an Epson FX printer with code
// page 437 box characters.

#include <string>
#include <vector>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"

namespace zelvo::report {

// Where a printer fault is caught: one guarded step each, so a printer left
// off shows one error window per step and printing goes on with the next.
inline constexpr int kPrintSetUpLocation = 7101;
inline constexpr int kPrintHeaderLocation = 7102;
inline constexpr int kPrintBodyLocation = 7103;
inline constexpr int kPrintFormFeedLocation = 7104;
inline constexpr int kPrintFinishLocation = 7105;  // the destination's own verdict

// The note lines of the body as printed, from column 11 (the overload note,
// on two lines when the flow is long, or the Weymouth note); none when the
// case has no note.
std::vector<std::string> ReportNoteLines(const model::CaseRecord& record);

// Prompts, waits for any key, prints. Reads the record only.
void PrintReport(platform::Console& console, platform::PrinterPort& printer,
                 const model::CaseRecord& record);

// The same page without a prompt or a window, for runs without a terminal;
// the first printer fault ends it (ProgramError), the job abandoned.
void PrintReportUnattended(platform::PrinterPort& printer, const model::CaseRecord& record);

}  // namespace zelvo::report
