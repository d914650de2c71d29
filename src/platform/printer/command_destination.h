#pragma once
// A printer reached through a command that reads the report on its standard
// input (the print spooler's "lp -s -o raw"). The command runs without a
// shell, its output goes nowhere, and every wait on it is bounded. A job
// counts as printed only when the command has taken every byte and ended
// with success; a job cut short is ended with the command, so that a
// spooler never prints half a report: by a crash too (see child_to_end.h).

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
  // True when the command has already ended; its status is kept.
  bool CommandEnded() noexcept;
  // Waits until the command has taken every byte, then closes its input and
  // waits for it to end. Raises the fault of a job that did not go well.
  void FinishJob();
  // One short wait on the command; a request to end the program ends the
  // command and then raises it.
  void WaitBriefly();
  // Ends the command at once (SIGTERM, then SIGKILL should it linger) and
  // reaps it.
  void TerminateCommand() noexcept;
  // Bytes sent that the command has not read yet.
  int UnreadBytes() const noexcept;
  std::string EndedCause() const;
  // Ends the command and raises `type`; with `for_the_job`, later items of
  // the same report raise it again rather than start a second command with
  // half a report.
  [[noreturn]] void FailJob(int type, const std::string& cause, bool for_the_job = true);

  std::vector<std::string> command_;
  int timeout_ms_;
  UniqueFd input_;
  pid_t pid_ = -1;
  int exit_status_ = 0;
  bool ended_ = false;
  int job_fault_ = 0;
  std::string job_fault_cause_;
};

}  // namespace zelvo::platform
