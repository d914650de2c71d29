#pragma once
// The printed report of the current case from the screens: a prompt
// window, then the report page, each part guarded.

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

// Prompts, waits for any key, prints. Reads the record only.
void PrintReport(platform::Console& console, platform::PrinterPort& printer,
                 const model::CaseRecord& record);

}  // namespace zelvo::report
