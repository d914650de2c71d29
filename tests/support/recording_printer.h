#pragma once
// A printer destination for tests: keeps every byte and item it is given,
// and can be set to fail like a printer that is off.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "errors/program_error.h"
#include "platform/printer/printer_port.h"

namespace zelvo::testing {

struct PrinterLog {
  std::string bytes;               // all that reached the printer
  std::vector<std::string> items;  // one entry per item sent
  int finished = 0;
  int abandoned = 0;
  int send_fault = 0;             // error type every item raises; 0 while the printer works
  int finish_fault = 0;           // error type finishing raises
  std::function<void()> on_send;  // runs before each item is taken
  // The last file attached (extension, content) and how many were; only the
  // last is kept, so a soak does not grow the log.
  std::pair<std::string, std::string> attached;
  int attach_count = 0;
};

class RecordingPrinter : public platform::PrinterDestination {
 public:
  explicit RecordingPrinter(PrinterLog& log) : log_(log) {}
  void Send(std::string_view bytes) override {
    if (log_.on_send) log_.on_send();
    if (log_.send_fault != 0) throw ProgramError(log_.send_fault, "printer off");
    log_.bytes.append(bytes);
    log_.items.emplace_back(bytes);
  }
  void Finish() override {
    ++log_.finished;
    if (log_.finish_fault != 0) throw ProgramError(log_.finish_fault, "finish");
  }
  void Abandon() noexcept override { ++log_.abandoned; }
  void AttachFile(std::string_view extension, std::string content) override {
    log_.attached = {std::string(extension), std::move(content)};
    ++log_.attach_count;
  }

 private:
  PrinterLog& log_;
};

inline std::unique_ptr<platform::PrinterDestination> RecordingDestination(PrinterLog& log) {
  return std::make_unique<RecordingPrinter>(log);
}

}  // namespace zelvo::testing
