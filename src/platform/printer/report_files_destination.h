#pragma once
// The printer when none is configured: each report becomes two new files,
// zelvo-report-001.prn with the exact printer bytes and beside it
// zelvo-report-001.txt with the page as UTF-8 text, one more for each page
// writer given (zelvo-report-001.pdf) and one for each file attached to the
// report (zelvo-report-001.toml). Files are created exclusively: an existing
// name is skipped, never overwritten.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/program_error.h"
#include "platform/printer/printer_io.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/report_page_writer.h"

namespace zelvo::platform {

class ReportFilesDestination : public PrinterDestination {
 public:
  // `folder` empty means the current directory.
  explicit ReportFilesDestination(std::string folder = "", ReportPageWriters page_writers = {});
  ~ReportFilesDestination() override;

  void Send(std::string_view bytes) override;
  void Finish() override;
  void Abandon() noexcept override;
  std::vector<std::string> TakeWrittenFiles() override;
  // Replaces an attachment of the same extension not yet written.
  void AttachFile(std::string_view extension, std::string content) override;
  // Handed to the page writers with the next report's sheets.
  void DescribeReport(std::any details) override;

  // The printer-bytes file of the open or the last report; empty before.
  const std::string& ReportPath() const { return prn_path_; }

  // A page writer's file while its report is open.
  struct PageFile {
    UniqueFd fd;
    std::string path;
  };

 private:
  void Open();
  std::string PathOf(int number, std::string_view extension) const;
  // Closes both files; the errno of the first failure, 0 when all went well.
  int CloseFiles(const std::vector<PrintedSheet>& sheets);
  // Writes and closes the attached files just created; one that fails is
  // removed. Raises the first fault once all were tried.
  void WriteAttachments(std::vector<UniqueFd>& files, const std::vector<std::string>& paths,
                        size_t first);
  // Writes and closes each page file; one that fails is removed. Gives the
  // first fault.
  std::optional<ProgramError> WritePageFiles(const std::vector<PrintedSheet>& sheets) noexcept;

  std::string folder_;
  ReportPageWriters page_writers_;
  std::vector<PageFile> page_files_;  // one per page writer while a report is open
  int next_number_ = 1;
  UniqueFd prn_;
  UniqueFd txt_;
  std::string prn_path_;
  std::string sent_;
  std::vector<std::string> written_;
  struct Attachment {
    std::string extension;
    std::string content;
  };
  std::vector<Attachment> attachments_;  // for the next report
  std::any next_details_;                // for the next report
  ReportFacts open_facts_;               // of the open report
};

}  // namespace zelvo::platform
