/*
 * Prints a case's report through a printer port and turns what the port recorded into lines for
 * the user. Write attaches the case file, describes the report, prints it, then reads the shared
 * printing record and empties it for the next case.
 */
#include "batch/case_reports.h"

#include <ctime>
#include <optional>
#include <string_view>
#include <utility>

#include "casefile/case_file_writer.h"
#include "errors/program_error.h"
#include "pdf/report_destination.h"
#include "platform/text/zero_padded.h"
#include "report/report_document.h"
#include "report/report_page.h"

namespace zelvo::batch {

// The port writes into printing_, which is declared before printer_ so that it exists first and
// outlives it.
CaseReports::CaseReports() : printer_(pdf::ReportFilesWithPdf(), &printing_) {}

std::vector<std::string> CaseReports::Write(const model::CaseRecord& record,
                                            const model::Tables& tables, bool& failed) {
  // The copy takes the date, so the attached case file and the printed report agree while the
  // caller's record stays unchanged.
  model::CaseRecord dated = record;
  if (dated.ProjectDate.empty()) dated.ProjectDate = TodayAsTyped();
  std::optional<ProgramError> fault;
  try {
    printer_.AttachFile("toml", casefile::CaseFileText(dated));
    printer_.DescribeReport(report::ReportDocumentOf(dated, tables));
    report::PrintReportUnattended(printer_, dated);
  } catch (const ProgramError& error) {
    // Kept, not rethrown, so that files finished before the fault are still told.
    fault = error;
  }
  // Must be set before the loop, which may reset the fault.
  failed = fault.has_value();
  const std::string fault_number =
      fault ? " (printer error " + std::to_string(fault->type()) + ")" : "";
  std::vector<std::string> lines;
  std::string written;
  for (const platform::PrintingRecord::File& file : std::exchange(printing_.files, {})) {
    if (file.not_written_because.empty()) {
      written += (written.empty() ? "wrote " : ", ") + file.path;
      continue;
    }
    std::string line = file.path + " not written: " + file.not_written_because;
    // The fault names the file it is about ("zelvo-report-001.pdf: ...").
    if (fault && std::string_view(fault->what()).starts_with(file.path + ": ")) {
      line += fault_number;
      // Told on its file's line, the fault must not be added again at the end.
      fault.reset();
    }
    lines.push_back(std::move(line));
  }
  printing_.faults.clear();
  if (!written.empty()) lines.insert(lines.begin(), written);
  if (fault)
    lines.push_back("printer error " + std::to_string(fault->type()) + ": " + fault->what());
  return lines;
}

std::string TodayAsTyped() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return platform::ZeroPadded(local.tm_mon + 1, 2) + "-" + platform::ZeroPadded(local.tm_mday, 2) +
         "-" + platform::ZeroPadded(local.tm_year + 1900, 4);
}

}  // namespace zelvo::batch
