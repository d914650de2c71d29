#include "platform/printer/report_files_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "errors/program_error.h"
#include "platform/printer/printer_page_text.h"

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
    std::string prn_path = PathOf(number, "prn");
    UniqueFd prn(CreateExclusive(prn_path));
    if (!prn.valid()) {
      if (errno == EEXIST) continue;
      RaisePrinterFault(OpenFaultType(errno), prn_path, errno);
    }
    std::string txt_path = PathOf(number, "txt");
    UniqueFd txt(CreateExclusive(txt_path));
    if (!txt.valid()) {
      int failure = errno;
      // The printer-bytes file is ours and still empty: give its number back.
      prn.Reset();
      ::unlink(prn_path.c_str());
      if (failure == EEXIST) continue;
      RaisePrinterFault(OpenFaultType(failure), txt_path, failure);
    }
    prn_ = std::move(prn);
    txt_ = std::move(txt);
    written_.push_back(prn_path);
    written_.push_back(std::move(txt_path));
    prn_path_ = std::move(prn_path);
    next_number_ = number + 1;
    sent_.clear();
    return;
  }
  RaisePrinterFault(error_type::kPrinterTimeOut,
                    PathOf(kLastReportNumber, "prn") + ": no free report number left");
}

void ReportFilesDestination::Send(std::string_view bytes) {
  if (!prn_.valid()) Open();
  int failure = WriteWithin(prn_.get(), bytes, kPrinterTimeoutMs);
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), prn_path_, failure);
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
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), prn_path_, failure);
}

void ReportFilesDestination::Abandon() noexcept {
  if (prn_.valid()) CloseFiles();
}

std::vector<std::string> ReportFilesDestination::TakeWrittenFiles() {
  return std::exchange(written_, {});
}

}  // namespace zelvo::platform
