#pragma once
// The printer as the report sees it: text items, tabs and line ends on
// 80-column lines, sent to a destination that checks its status after every
// item. A fault raises ProgramError (printer time-out, out of paper or
// input/output fault); the caller's guard shows it and goes on with its next
// step, which tries the printer again and, as nobody knows where the print
// head stopped, starts on a fresh line.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/printer/printing_record.h"

namespace zelvo {
class ProgramError;
}

namespace zelvo::platform {

// Where the bytes of a report go. One job per report: the destination opens
// it when the first bytes arrive and finishes it when the report ends.
class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  // Sends the bytes of one item and checks the printer's status; opens the
  // job first when none is open. Raises ProgramError on any fault.
  virtual void Send(std::string_view bytes) = 0;
  // Ends the open job, if any, and reports how it went. Raises ProgramError.
  virtual void Finish() = 0;
  // Ends the open job, if any, without reporting anything.
  virtual void Abandon() noexcept = 0;
  // For a destination that keeps files: each file the jobs since the last
  // call made or meant to make, in order, and why one is not there.
  virtual std::vector<PrintingRecord::File> TakeReportFiles() { return {}; }
  // A file to keep beside the next report (for example the case as a case
  // file, extension "toml"), for a destination that keeps files; the others
  // have nowhere to put it.
  virtual void AttachFile(std::string_view /*extension*/, std::string /*content*/) {}
  // What the next report is about, for a destination whose page writers
  // make more of it than the printed sheets; the others ignore it.
  virtual void DescribeReport(std::any /*details*/) {}
};

inline constexpr int kPrinterLineWidth = 80;

class PrinterPort {
 public:
  // Files written and faults go into `record` when one is given.
  explicit PrinterPort(std::unique_ptr<PrinterDestination> destination,
                       PrintingRecord* record = nullptr);
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // A new report at column 1. A report left unfinished before (a restart
  // out of an error window) is abandoned first.
  void BeginReport();
  // A printer command of the program's own, sent as it is; it takes no
  // place on the line.
  void Command(std::string_view bytes);
  // One text item; bytes 128 to 255 pass unchanged, and a byte the printer
  // would take for a command (below 32, or 127) prints as "?". An item that
  // does not fit in the rest of the line starts a new line, and after the
  // 80th character of a line the line ends at once.
  void Text(std::string_view text);
  // Blanks up to column `column` (1 to 80); when the line already reaches
  // past it, the line ends first and the new line is padded instead.
  void TabTo(int column);
  // Carriage return and line feed.
  void EndLine();
  // Finishes the job. A fault in finishing is raised only when no item of
  // this report raised one, so a printer left off shows one error per step.
  void EndReport();
  // Abandons the report under way, if any: it was cut short.
  void CancelReport() noexcept;
  // Hands the destination a file to keep beside the next report.
  void AttachFile(std::string_view extension, std::string content) {
    destination_->AttachFile(extension, std::move(content));
  }
  // Tells the destination what the next report is about.
  void DescribeReport(std::any details) { destination_->DescribeReport(std::move(details)); }

  // The column the next character goes to.
  int Column() const { return column_; }

 private:
  void Send(std::string_view bytes);
  std::string ItemStart() const;
  void AbandonReport() noexcept;
  void NoteFault(const ProgramError& fault);
  void NoteReportFiles() noexcept;

  std::unique_ptr<PrinterDestination> destination_;
  PrintingRecord* record_;
  int column_ = 1;
  bool in_report_ = false;
  bool faulted_ = false;
  bool line_unknown_ = false;
};

}  // namespace zelvo::platform
