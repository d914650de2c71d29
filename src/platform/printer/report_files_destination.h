#pragma once
// The printer when none is configured: each report becomes two new files,
// zelvo-report-001.prn with the exact printer bytes and beside it
// zelvo-report-001.txt with the page as UTF-8 text. Files are created
// exclusively: an existing name is skipped, never overwritten.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/printer/printer_io.h"
#include "platform/printer/printer_port.h"

namespace zelvo::platform {

class ReportFilesDestination : public PrinterDestination {
 public:
  // `folder` empty means the current directory.
  explicit ReportFilesDestination(std::string folder = "");
  ~ReportFilesDestination() override;

  void Send(std::string_view bytes) override;
  void Finish() override;
  void Abandon() noexcept override;
  // Replaces an attachment of the same extension not yet written.
  void AttachFile(std::string_view extension, std::string content) override;

  // The printer-bytes file of the open or the last report; empty before.
  const std::string& ReportPath() const { return prn_path_; }

 private:
  void Open();
  std::string PathOf(int number, std::string_view extension) const;
  // Closes both files; the errno of the first failure, 0 when all went well.
  int CloseFiles();

  std::string folder_;
  int next_number_ = 1;
  UniqueFd prn_;
  UniqueFd txt_;
  std::string prn_path_;
  std::string sent_;
  std::vector<std::pair<std::string, std::string>> attachments_;  // extension, content
};

}  // namespace zelvo::platform
