#include "platform/printer/report_files_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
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

void WritePageFile(ReportFilesDestination::PageFile& file, ReportPageWriter& writer,
                   const std::vector<PrintedSheet>& sheets) {
  int failure = WriteWithin(file.fd.get(), writer.Render(sheets), kPrinterTimeoutMs);
  int close_failure = file.fd.Close();
  if (failure == 0) failure = close_failure;
  if (failure != 0)
    RaisePrinterFault(WriteFaultType(failure), file.path, failure);
}

}  // namespace

ReportFilesDestination::ReportFilesDestination(std::string folder, ReportPageWriters page_writers)
    : folder_(std::move(folder)), page_writers_(std::move(page_writers)) {}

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
    std::string page_path;
    if (int failure = ReservePageFiles(number, page_path); failure != 0) {
      prn.Reset();
      txt.Reset();
      ::unlink(prn_path.c_str());
      ::unlink(txt_path.c_str());
      if (failure == EEXIST) continue;
      RaisePrinterFault(OpenFaultType(failure), page_path, failure);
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

int ReportFilesDestination::ReservePageFiles(int number, std::string& failed_path) {
  for (const auto& writer : page_writers_) {
    std::string path = PathOf(number, writer->Extension());
    UniqueFd file(CreateExclusive(path));
    if (!file.valid()) {
      int failure = errno;
      RemovePageFiles();
      failed_path = std::move(path);
      return failure;
    }
    page_files_.push_back({std::move(file), std::move(path)});
  }
  return 0;
}

void ReportFilesDestination::RemovePageFiles() noexcept {
  for (auto& file : page_files_) {
    file.fd.Reset();
    ::unlink(file.path.c_str());
  }
  page_files_.clear();
}

std::optional<ProgramError> ReportFilesDestination::WritePageFiles(
    const std::vector<PrintedSheet>& sheets) noexcept {
  std::optional<ProgramError> first_fault;
  for (size_t i = 0; i < page_files_.size(); ++i) {
    PageFile& file = page_files_[i];
    try {
      WritePageFile(file, *page_writers_[i], sheets);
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
  if (failure != 0)
    RaisePrinterFault(WriteFaultType(failure), prn_path_, failure);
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
