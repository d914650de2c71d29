#include "platform/printer/report_files_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/printer/printer_page_text.h"
#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

constexpr int kLastReportNumber = 99999;
constexpr mode_t kReportFileMode = 0644;

int CreateExclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kReportFileMode);
}

}  // namespace

ReportFilesDestination::ReportFilesDestination(std::string folder) : folder_(std::move(folder)) {}

ReportFilesDestination::~ReportFilesDestination() {
  Abandon();
}

std::string ReportFilesDestination::PathOf(int number, std::string_view extension) const {
  char name[48];
  std::snprintf(name, sizeof name, "zelvo-report-%03d.", number);
  std::string path = folder_.empty() ? "" : folder_ + "/";
  return path + name + std::string(extension);
}

void ReportFilesDestination::Open() {
  for (int number = next_number_; number <= kLastReportNumber; ++number) {
    // Every file of one number is created before any is written; a name
    // taken by someone else moves the whole report to the next number.
    std::vector<std::string> paths = {PathOf(number, "prn"), PathOf(number, "txt")};
    for (const auto& [extension, content] : attachments_) {
      paths.push_back(PathOf(number, extension));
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
      RaisePrinterFault(OpenFaultType(failure), "cannot create " + paths[files.size()], failure);
    }
    next_number_ = number + 1;
    prn_ = std::move(files[0]);
    txt_ = std::move(files[1]);
    prn_path_ = paths[0];
    sent_.clear();
    // An attachment that cannot be written leaves the report going on in
    // its own files.
    std::vector<std::pair<std::string, std::string>> attachments = std::move(attachments_);
    attachments_.clear();
    for (size_t i = 0; i < attachments.size(); ++i) {
      UniqueFd& file = files[i + 2];
      int write_failure = WriteWithin(file.get(), attachments[i].second, kPrinterTimeoutMs);
      int close_failure = file.Close();
      if (write_failure == 0) write_failure = close_failure;
      if (write_failure != 0) {
        RaisePrinterFault(WriteFaultType(write_failure), "cannot write " + paths[i + 2],
                          write_failure);
      }
    }
    return;
  }
  RaisePrinterFault(error_type::kPrinterTimeOut, "no free report number left");
}

void ReportFilesDestination::AttachFile(std::string_view extension, std::string content) {
  for (auto& [pending_extension, pending_content] : attachments_) {
    if (pending_extension == extension) {
      pending_content = std::move(content);
      return;
    }
  }
  attachments_.emplace_back(std::string(extension), std::move(content));
}

void ReportFilesDestination::Send(std::string_view bytes) {
  if (!prn_.valid()) Open();
  int failure = WriteWithin(prn_.get(), bytes, kPrinterTimeoutMs);
  if (failure != 0)
    RaisePrinterFault(WriteFaultType(failure), "cannot write " + prn_path_, failure);
  sent_.append(bytes);
}

int ReportFilesDestination::CloseFiles() {
  int failure = prn_.Close();
  if (txt_.valid()) {
    int text_failure = WriteWithin(txt_.get(), PrinterPageText(sent_), kPrinterTimeoutMs);
    int close_failure = txt_.Close();
    if (failure == 0) failure = text_failure != 0 ? text_failure : close_failure;
  }
  sent_.clear();
  return failure;
}

void ReportFilesDestination::Finish() {
  if (!prn_.valid()) return;
  int failure = CloseFiles();
  if (failure != 0)
    RaisePrinterFault(WriteFaultType(failure), "cannot finish " + prn_path_, failure);
}

void ReportFilesDestination::Abandon() noexcept {
  if (prn_.valid()) CloseFiles();
}

}  // namespace zelvo::platform
