#pragma once
// A printer reached through a command that reads the report on its standard
// input (the print spooler's "lp -s -o raw"). The command runs without a
// shell, its output goes nowhere, and every wait on it is bounded.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/printer_io.h"
#include "platform/printer/printer_port.h"

namespace zelvo::platform {

class CommandDestination : public PrinterDestination {
 public:
  // `command` is the program (looked up on PATH) and its arguments.
  explicit CommandDestination(std::vector<std::string> command, int timeout_ms = kPrinterTimeoutMs);
  ~CommandDestination() override;

  void Send(std::string_view bytes) override;
  void Finish() override;
  void Abandon() noexcept override;

 private:
  void Start();
  // Closes the command's input and waits for it to end; a command that does
  // not end in time is killed. Gives the error type, 0 for success.
  int EndCommand() noexcept;
  // True when the command has already ended; its status is kept.
  bool CommandEnded() noexcept;
  // Ends the command and raises `type`; later items of the same report raise
  // it again rather than start a second command with half a report.
  [[noreturn]] void FailJob(int type, const std::string& what);

  std::vector<std::string> command_;
  int timeout_ms_;
  UniqueFd input_;
  pid_t pid_ = -1;
  int exit_status_ = 0;
  bool ended_ = false;
  int job_fault_ = 0;
};

}  // namespace zelvo::platform
