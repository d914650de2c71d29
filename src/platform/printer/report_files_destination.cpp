#include "platform/printer/report_files_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <utility>
#include <vector>

#include "errors/program_error.h"
#include "platform/printer/printer_page_text.h"
#include "platform/text/zero_padded.h"

namespace zelvo::platform {
namespace {

constexpr int kLastReportNumber = 99999;
constexpr mode_t kReportFileMode = 0644;

int CreateExclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kReportFileMode);
}

void WritePageFile(ReportFilesDestination::PageFile& file, ReportPageWriter& writer,
                   const std::vector<PrintedSheet>& sheets, const ReportFacts& facts) {
  int failure = WriteWithin(file.fd.get(), writer.Render(sheets, facts), kPrinterTimeoutMs);
  int close_failure = file.fd.Close();
  if (failure == 0) failure = close_failure;
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), file.path, failure);
}

}  // namespace

ReportFilesDestination::ReportFilesDestination(std::string folder, ReportPageWriters page_writers)
    : folder_(std::move(folder)), page_writers_(std::move(page_writers)) {}

ReportFilesDestination::~ReportFilesDestination() {
  // A report still open is abandoned. A destructor reaches no override,
  // so the call names this class's own.
  ReportFilesDestination::Abandon();
}

std::string ReportFilesDestination::PathOf(int number, std::string_view extension) const {
  std::string path = folder_.empty() ? "" : folder_ + "/";
  return path + "zelvo-report-" + ZeroPadded(number, 3) + "." + std::string(extension);
}

void ReportFilesDestination::Open() {
  for (int number = next_number_; number <= kLastReportNumber; ++number) {
    // Every file of one number is created before any is written; a name
    // taken by someone else moves the whole report to the next number.
    std::vector<std::string> paths = {PathOf(number, "prn"), PathOf(number, "txt")};
    for (const auto& writer : page_writers_) paths.push_back(PathOf(number, writer->Extension()));
    for (const auto& attachment : attachments_) {
      paths.push_back(PathOf(number, attachment.extension));
    }
    std::vector<UniqueFd> files;
    int failure = 0;
    for (const std::string& path : paths) {
      UniqueFd file(CreateExclusive(path));
      if (!file.valid()) {
        failure = errno;
        break;
      }
      files.push_back(std::move(file));
    }
    if (files.size() < paths.size()) {
      // The files made so far are ours and still empty: give the number back.
      for (size_t i = 0; i < files.size(); ++i) {
        files[i].Reset();
        ::unlink(paths[i].c_str());
      }
      if (failure == EEXIST) continue;
      RaisePrinterFault(OpenFaultType(failure), paths[files.size()], failure);
    }
    next_number_ = number + 1;
    open_facts_ = {number, std::exchange(next_details_, {})};
    prn_ = std::move(files[0]);
    txt_ = std::move(files[1]);
    prn_path_ = paths[0];
    written_.push_back(paths[0]);
    written_.push_back(paths[1]);
    sent_.clear();
    size_t next = 2;
    for (; next < 2 + page_writers_.size(); ++next) {
      page_files_.push_back({std::move(files[next]), paths[next]});
    }
    WriteAttachments(files, paths, next);
    return;
  }
  RaisePrinterFault(error_type::kPrinterTimeOut,
                    PathOf(kLastReportNumber, "prn") + ": no free report number left");
}

void ReportFilesDestination::WriteAttachments(std::vector<UniqueFd>& files,
                                              const std::vector<std::string>& paths, size_t first) {
  std::vector<Attachment> attachments = std::exchange(attachments_, {});
  std::optional<ProgramError> first_fault;
  for (size_t i = 0; i < attachments.size(); ++i) {
    UniqueFd& file = files[first + i];
    const std::string& path = paths[first + i];
    int failure = WriteWithin(file.get(), attachments[i].content, kPrinterTimeoutMs);
    int close_failure = file.Close();
    if (failure == 0) failure = close_failure;
    if (failure == 0) {
      written_.push_back(path);
      continue;
    }
    // Half a file is no file; the report goes on in its own files.
    ::unlink(path.c_str());
    try {
      RaisePrinterFault(WriteFaultType(failure), path, failure);
    } catch (const ProgramError& fault) {
      if (!first_fault) first_fault = fault;
    }
  }
  if (first_fault) throw *first_fault;
}

void ReportFilesDestination::AttachFile(std::string_view extension, std::string content) {
  for (auto& attachment : attachments_) {
    if (attachment.extension == extension) {
      attachment.content = std::move(content);
      return;
    }
  }
  attachments_.push_back({std::string(extension), std::move(content)});
}

void ReportFilesDestination::DescribeReport(std::any details) {
  next_details_ = std::move(details);
}

void ReportFilesDestination::Send(std::string_view bytes) {
  if (!prn_.valid()) Open();
  int failure = WriteWithin(prn_.get(), bytes, kPrinterTimeoutMs);
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), prn_path_, failure);
  sent_.append(bytes);
}

std::optional<ProgramError> ReportFilesDestination::WritePageFiles(
    const std::vector<PrintedSheet>& sheets) noexcept {
  std::optional<ProgramError> first_fault;
  for (size_t i = 0; i < page_files_.size(); ++i) {
    PageFile& file = page_files_[i];
    try {
      WritePageFile(file, *page_writers_[i], sheets, open_facts_);
      written_.push_back(file.path);
      continue;
    } catch (const ProgramError& fault) {
      if (!first_fault) first_fault = fault;
    } catch (const std::exception& fault) {
      if (!first_fault) first_fault = ProgramError(error_type::kPrinterFault, fault.what());
    }
    // Half a page is no page: the .prn and .txt still hold the report.
    file.fd.Reset();
    ::unlink(file.path.c_str());
  }
  page_files_.clear();
  open_facts_ = {};
  return first_fault;
}

int ReportFilesDestination::CloseFiles(const std::vector<PrintedSheet>& sheets) {
  int failure = prn_.Close();
  if (txt_.valid()) {
    int text_failure = WriteWithin(txt_.get(), PrinterPageText(sheets), kPrinterTimeoutMs);
    int close_failure = txt_.Close();
    if (failure == 0) failure = text_failure != 0 ? text_failure : close_failure;
  }
  sent_.clear();
  return failure;
}

void ReportFilesDestination::Finish() {
  if (!prn_.valid()) return;
  const auto sheets = InterpretPrinterBytes(sent_);
  int failure = CloseFiles(sheets);
  std::optional<ProgramError> page_fault = WritePageFiles(sheets);
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), prn_path_, failure);
  if (page_fault) throw *page_fault;
}

void ReportFilesDestination::Abandon() noexcept {
  if (!prn_.valid()) return;
  // What reached the printer-bytes file is the report: its page files show it too.
  const auto sheets = InterpretPrinterBytes(sent_);
  CloseFiles(sheets);
  WritePageFiles(sheets);
}

std::vector<std::string> ReportFilesDestination::TakeWrittenFiles() {
  return std::exchange(written_, {});
}

}  // namespace zelvo::platform
