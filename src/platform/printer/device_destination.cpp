#include "platform/printer/device_destination.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

constexpr mode_t kPrinterFileMode = 0644;

std::string LineStatusCause(int fault) {
  if (fault == error_type::kPrinterOutOfPaper) return "out of paper";
  if (fault == error_type::kPrinterTimeOut) return "off line";
  return "printer error";
}

}  // namespace

DeviceDestination::DeviceDestination(std::string path, int timeout_ms)
    : path_(std::move(path)), timeout_ms_(timeout_ms) {}

DeviceDestination::~DeviceDestination() {
  // A report still open is abandoned. A destructor reaches no override,
  // so the call names this class's own.
  DeviceDestination::Abandon();
}

void DeviceDestination::Open() {
  // Without O_NONBLOCK a pipe nobody reads, or a device that never becomes
  // ready, would hold the program in open() for ever.
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // A missing device node means the printer is gone; making a plain file in
  // its place would swallow the reports.
  if (!path_.starts_with("/dev/")) flags |= O_CREAT;
  fd_ = UniqueFd(::open(path_.c_str(), flags, kPrinterFileMode));
  if (!fd_.valid()) RaisePrinterFault(OpenFaultType(errno), path_, errno);
  struct stat info {};
  has_line_status_ = false;
  if (::fstat(fd_.get(), &info) == 0 && S_ISCHR(info.st_mode)) {
    int status = 0;
    has_line_status_ = ::ioctl(fd_.get(), LPGETSTATUS, &status) == 0;
  }
}

void DeviceDestination::CheckLineStatus() {
  if (!has_line_status_) return;
  int status = 0;
  if (::ioctl(fd_.get(), LPGETSTATUS, &status) != 0) {
    RaisePrinterFault(WriteFaultType(errno), path_ + ": no status", errno);
  }
  int fault = LineStatusFaultType(status);
  if (fault != 0) RaisePrinterFault(fault, path_ + ": " + LineStatusCause(fault));
}

void DeviceDestination::Send(std::string_view bytes) {
  if (!fd_.valid()) {
    Open();
    try {
      CheckLineStatus();
    } catch (const ProgramError&) {
      fd_.Reset();  // the next step asks again from the start
      throw;
    }
  }
  int failure = WriteWithin(fd_.get(), bytes, timeout_ms_);
  if (failure == ETIMEDOUT) CheckLineStatus();  // out of paper says more than a time-out
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), path_, failure);
  CheckLineStatus();
}

void DeviceDestination::Finish() {
  int failure = fd_.Close();
  if (failure != 0) RaisePrinterFault(WriteFaultType(failure), path_, failure);
}

void DeviceDestination::Abandon() noexcept {
  fd_.Reset();
}

}  // namespace zelvo::platform
