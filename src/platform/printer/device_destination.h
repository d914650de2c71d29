#pragma once
// A printer named by a path: a line-printer device, whose status is read
// after every item where its driver tells it, a named pipe, or a plain file
// the reports are appended to. Nothing under /dev is ever created.

#include <string>
#include <string_view>

#include "platform/printer/printer_io.h"
#include "platform/printer/printer_port.h"

namespace zelvo::platform {

class DeviceDestination : public PrinterDestination {
 public:
  explicit DeviceDestination(std::string path, int timeout_ms = kPrinterTimeoutMs);
  ~DeviceDestination() override;

  void Send(std::string_view bytes) override;
  void Finish() override;
  void Abandon() noexcept override;

 private:
  void Open();
  void CheckLineStatus();

  std::string path_;
  int timeout_ms_;
  UniqueFd fd_;
  bool has_line_status_ = false;
};

}  // namespace zelvo::platform
