#pragma once
// The printer when none is configured: each report becomes new files,
// zelvo-report-001.prn with the exact printer bytes and beside it
// zelvo-report-001.txt with the page as UTF-8 text, one more for each page
// writer given (zelvo-report-001.pdf) and one for each file attached to the
// report (zelvo-report-001.toml).
//
// A report's files are written under temporary names and take their own
// only once all are whole, and only where no file has those names: a
// number taken, by a file left there or by another program at the same
// moment, moves the report to the next. A report cut short leaves nothing;
// a .txt, page or attachment that cannot be written is left out of its
// report, which keeps the others.

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/printer/printer_port.h"
#include "platform/printer/report_page_writer.h"
#include "platform/printer/temporary_file.h"

namespace zelvo::platform {

class ReportFilesDestination : public PrinterDestination {
 public:
  // `folder` empty means the current directory.
  explicit ReportFilesDestination(std::string folder = "", ReportPageWriters page_writers = {});
  ~ReportFilesDestination() override;

  void Send(std::string_view bytes) override;
  void Finish() override;
  void Abandon() noexcept override;
  std::vector<PrintingRecord::File> TakeReportFiles() override;
  // Replaces an attachment of the same extension not yet written.
  void AttachFile(std::string_view extension, std::string content) override;
  // Handed to the page writers with the next report's sheets.
  void DescribeReport(std::any details) override;

  // One of the report's files besides the .prn, once made: under its
  // temporary name when whole, otherwise why it is not.
  struct Part {
    explicit Part(std::string extension_) : extension(std::move(extension_)) {}
    std::string extension;
    TemporaryFile file;
    int fault_type = 0;
    std::string not_written_because;
  };

 private:
  struct Attachment {
    std::string extension;
    std::string content;
  };

  std::string PathOf(int number, std::string_view extension) const;
  // The first number from `first` on whose files, with these extensions,
  // are all absent; 0 when none is left.
  int FreeNumber(int first, const std::vector<std::string>& extensions) const;
  std::vector<std::string> ReportExtensions() const;
  void Open();
  void MakePart(Part& part, std::string_view content);
  void MakeParts(std::vector<Part>& parts);
  // Gives the .prn and every whole part their names under one number; the
  // number, or 0 with every file removed and `failure` set.
  int Land(std::vector<Part>& parts, int& failure);
  [[noreturn]] void RaiseNoNumberLeft() const;

  std::string folder_;
  ReportPageWriters page_writers_;
  int next_number_ = 1;
  // The report under way: the number it expects (named in its faults until
  // it lands), its printer bytes and the first failure in sending them.
  bool in_report_ = false;
  int expected_number_ = 0;
  TemporaryFile prn_;
  std::string sent_;
  int send_failure_ = 0;
  std::vector<Attachment> report_attachments_;
  std::vector<Attachment> attachments_;  // for the next report
  std::any report_details_;              // of the report under way
  std::any details_;                     // for the next report
  std::vector<PrintingRecord::File> files_;
};

}  // namespace zelvo::platform
