/*
 * Checks the printer port's line keeping against a recording destination, then drives the same
 * port through real devices, files and child commands. The port turns texts, tabs and line ends
 * into bytes and passes them to its destination, whose faults come back as ProgramError. A report
 * runs from BeginReport to EndReport, and one that had a fault or was left open is abandoned
 * instead of finished. The tests of real destinations share a scratch folder and mostly one fixed
 * report in four guarded steps, so they can compare exact bytes and count faults. Tests that
 * request an end or act out a crash run in a child process.
 */
#include "platform/printer/printer_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/printer/command_destination.h"
#include "platform/printer/device_destination.h"
#include "platform/printer/printer_destination.h"
#include "platform/printer/printer_io.h"
#include "platform/printer/printer_page_text.h"
#include "platform/printer/printing_record.h"
#include "platform/printer/report_files_destination.h"
#include "platform/process/child_to_end.h"
#include "platform/process/end_request.h"
#include "support/recording_printer.h"

namespace zelvo::platform {
namespace {

namespace fs = std::filesystem;
using testing::PrinterLog;
using testing::RecordingDestination;

// One printer operation in a table of cases: text, tab (column) or line end.
struct Op {
  char kind;  // 'T' text, 'B' tab, 'E' line end
  std::string text;
  int column = 0;
};
Op Text(std::string text) {
  return {'T', std::move(text)};
}
Op Tab(int column) {
  return {'B', "", column};
}
Op End() {
  return {'E', ""};
}

// Runs the operations in order on a report the caller has already begun; an operation of an
// unknown kind is passed over.
void Play(PrinterPort& port, const std::vector<Op>& ops) {
  for (const auto& op : ops) {
    if (op.kind == 'T') port.Text(op.text);
    if (op.kind == 'B') port.TabTo(op.column);
    if (op.kind == 'E') port.EndLine();
  }
}

std::string Blanks(int count) {
  return std::string(static_cast<size_t>(count), ' ');
}

// Columns count from 1 and Column gives the place of the next character. A line holds 80, and
// filling the last column ends the line at once, so the column afterwards is 1 and never 81.
TEST(PrinterPort, TabsAndTheEightyColumnLine) {
  struct Case {
    std::string name;
    std::vector<Op> ops;
    std::string want;
    int column_after;
  };
  const std::string eighty(80, 'x');
  // From column 75 there is room for six characters: five fit and leave the column at 80, while
  // eight first end the line and leave it at 9. A text longer than a line also starts on a fresh
  // one, then breaks after 80 characters. Tab(200) is held to column 80, so it sends 79 blanks and
  // the A that follows fills the line.
  const Case cases[] = {
      {"tab pads to the column", {Tab(10), Text("A")}, Blanks(9) + "A", 11},
      {"tab to where the line stands sends nothing", {Text("ABC"), Tab(4), Text("D")}, "ABCD", 5},
      {"tab behind the line ends it first",
       {Text("ABCDEF"), Tab(5), Text("Z")},
       "ABCDEF\r\n" + Blanks(4) + "Z",
       6},
      {"line end", {Text("AB"), End(), Text("C")}, "AB\r\nC", 2},
      {"the 80th character ends the line at once",
       {Tab(71), Text("0123456789")},
       Blanks(70) + "0123456789\r\n",
       1},
      {"an item that does not fit starts a new line",
       {Tab(75), Text("ABCDEFGH")},
       Blanks(74) + "\r\nABCDEFGH",
       9},
      {"an item that just fits stays", {Tab(75), Text("ABCDE")}, Blanks(74) + "ABCDE", 80},
      {"a long item is cut every 80 columns", {Text(eighty + "yz")}, eighty + "\r\nyz", 3},
      {"a long item after text starts on a new line",
       {Text("A"), Text(eighty + "y")},
       "A\r\n" + eighty + "\r\ny",
       2},
      {"bytes 128 to 255 pass and take one column each",
       {Tab(10), Text("\xDA\xC4\xBF"), Tab(79), Text("\xB3")},
       Blanks(9) + "\xDA\xC4\xBF" + Blanks(66) + "\xB3",
       80},
      {"tab columns beyond the line are held to it",
       {Tab(200), Text("A")},
       Blanks(79) + "A\r\n",
       1},
  };
  for (const auto& c : cases) {
    PrinterLog log;
    PrinterPort port(RecordingDestination(log));
    port.BeginReport();
    Play(port, c.ops);
    EXPECT_EQ(log.bytes, c.want) << c.name;
    EXPECT_EQ(port.Column(), c.column_after) << c.name;
  }
}

// A text may hold anything a record holds; the printer must never take a
// byte of it for a command. The program's own commands pass as they are.
TEST(PrinterPort, ATextNeverSendsAPrinterCommand) {
  // The codes tried are 0 to 31 and 127. Each is replaced by one question mark, not dropped, so
  // the text keeps its width and the columns after it stay right.
  std::vector<int> controls;
  for (int code = 0; code < 0x20; ++code) controls.push_back(code);
  controls.push_back(0x7F);
  for (int code : controls) {
    PrinterLog log;
    PrinterPort port(RecordingDestination(log));
    port.BeginReport();
    // The code is appended as a single char because a string built from a C literal would stop at
    // code 0.
    port.Text(std::string("A") + static_cast<char>(code) + "B");
    EXPECT_EQ(log.bytes, "A?B") << "code " << code;
    EXPECT_EQ(port.Column(), 4) << "code " << code;
  }
  PrinterLog log;
  PrinterPort port(RecordingDestination(log));
  port.BeginReport();
  Play(port, {Tab(5)});
  port.Command("\x1bt\x01");
  port.Command("\f");
  Play(port, {Text("\x80\xFF "), Tab(10), Text("X")});
  // Commands do not move the column. The tab leaves it at 5, the two high bytes and the blank
  // bring it to 8, and Tab(10) adds two blanks, which makes three before the X.
  EXPECT_EQ(log.bytes, Blanks(4) + "\x1bt\x01\f\x80\xFF" + Blanks(3) + "X");
}

// The recording keeps the boundaries between sends: a tab's blanks, a text and a line end arrive
// as separate items. After AB the column is 5, so Tab(79) sends 74 blanks.
TEST(PrinterPort, EachItemReachesTheDestinationOnItsOwn) {
  PrinterLog log;
  PrinterPort port(RecordingDestination(log));
  port.BeginReport();
  Play(port, {Tab(3), Text("AB"), Tab(79), Text("\xB3"), End()});
  std::vector<std::string> want = {"  ", "AB", Blanks(74), "\xB3", "\r\n"};
  EXPECT_EQ(log.items, want);
  port.EndReport();
  EXPECT_EQ(log.finished, 1);
  EXPECT_EQ(log.abandoned, 0);
}

// The twelve characters count as printed although sending them failed, which puts the column at
// 13. TabTo(10) is therefore behind the line and ends it first. With a fault already raised,
// EndReport abandons the report, so the destination's finishing fault never comes up.
TEST(PrinterPort, AFaultIsRaisedOncePerItemAndFinishingStaysQuiet) {
  PrinterLog log;
  log.send_fault = error_type::kPrinterTimeOut;
  log.finish_fault = error_type::kPrinterFault;
  PrinterPort port(RecordingDestination(log));
  port.BeginReport();
  try {
    port.Text("ABCDEFGHIJKL");
    FAIL() << "no fault raised";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kPrinterTimeOut);
  }
  // The next step starts on a fresh line, as the printer's column moved on.
  log.send_fault = 0;
  port.TabTo(10);
  EXPECT_EQ(log.bytes, "\r\n" + Blanks(9));
  port.EndReport();
  EXPECT_EQ(log.finished, 0);
  EXPECT_EQ(log.abandoned, 1);
}

// With no earlier fault the destination is really finished, and EndReport is the one place where
// its fault can reach the caller.
TEST(PrinterPort, FinishingFaultOfACleanReportIsRaised) {
  PrinterLog log;
  log.finish_fault = error_type::kPrinterFault;
  PrinterPort port(RecordingDestination(log));
  port.BeginReport();
  port.Text("A");
  try {
    port.EndReport();
    FAIL() << "no fault raised";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kPrinterFault);
  }
}

// The second BeginReport abandons the first report and takes the column from 4 back to 1.
// Destroying the port abandons the second, although nothing was printed in it.
TEST(PrinterPort, AReportLeftOpenIsAbandonedByTheNextAndOnDestruction) {
  PrinterLog log;
  {
    PrinterPort port(RecordingDestination(log));
    port.BeginReport();
    port.Text("ABC");
    port.BeginReport();
    EXPECT_EQ(log.abandoned, 1);
    EXPECT_EQ(port.Column(), 1);
  }
  EXPECT_EQ(log.abandoned, 2);
  EXPECT_EQ(log.finished, 0);
}

// --- Real destinations.

class PrinterDestinations : public ::testing::Test {
 protected:
  // mkdtemp writes the unique name over the X characters in place, so it needs a string it may
  // change, and dir_ is set from that string after the call has succeeded.
  void SetUp() override {
    const char* base = std::getenv("ZELVO_TEST_TMP");
    fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string pattern = (root / "printer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file that is missing or cannot be opened reads as an empty string, which the wait for a
  // process id relies on. Binary mode keeps carriage returns for exact comparison.
  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // The command under sh, writing its process id to pid_file before all else.
  static std::vector<std::string> WritingItsPid(const std::string& command,
                                                const fs::path& pid_file) {
    // The path is passed as the argument after the script, which sh makes $0, so it needs no
    // quoting inside the command. A command that begins with exec keeps the process id already
    // written.
    return {"sh", "-c", "echo $$ >\"$0\"; " + command, pid_file.string()};
  }

  // Starts the command with a report's first byte; its process id once written.
  static pid_t StartAndReadPid(CommandDestination& command, const fs::path& pid_file) {
    // Waits until the file has content, as the shell writes it some time after the process has
    // started.
    command.Send("A");
    while (ReadAll(pid_file).empty()) usleep(1000);
    return std::stoi(ReadAll(pid_file));
  }

  // Gone, not a zombie: kill finds no such process.
  static bool Reaped(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

  fs::path dir_;
};

// What one report does with the port: four steps, each stopped by its first
// fault, the way the report guards them. Gives the fault of each step.
std::vector<int> PrintFourSteps(PrinterPort& port) {
  std::vector<int> faults;
  // A fault skips the rest of its own step and the next step still runs. Just ProgramError is
  // caught, so an exception of an unrelated type leaves the function.
  auto step = [&](const std::function<void()>& body) {
    try {
      body();
    } catch (const ProgramError& error) {
      faults.push_back(error.type());
    }
  };
  step([&] {
    port.BeginReport();
    port.Command("\x1b@");
    port.EndLine();
  });
  step([&] {
    port.TabTo(10);
    port.Text("\xDA\xC4\xBF");
    port.EndLine();
  });
  step([&] {
    port.TabTo(10);
    port.Text("\xC0\xC4\xD9");
    port.EndLine();
  });
  step([&] {
    port.Command("\f");
    port.EndLine();
  });
  // Ending the report is a fifth guarded step. After a fault in an earlier step it adds none,
  // which is why a destination that always fails gives four faults and not five.
  step([&] { port.EndReport(); });
  return faults;
}

// What PrintFourSteps sends, 35 bytes in all: 4 for the first step, 14 for each of the two frame
// lines and 3 for the form feed with its line end.
const std::string kFourStepBytes = "\x1b@\r\n" + std::string(9, ' ') + "\xDA\xC4\xBF\r\n" +
                                   std::string(9, ' ') + "\xC0\xC4\xD9\r\n\f\r\n";

// On Linux every write to /dev/full fails with "no space left on device", so each of the four
// steps stops at its first send.
TEST_F(PrinterDestinations, FullDeviceIsOutOfPaperOncePerStep) {
  PrinterPort port(std::make_unique<DeviceDestination>("/dev/full"));
  std::vector<int> want(4, error_type::kPrinterOutOfPaper);
  EXPECT_EQ(PrintFourSteps(port), want);
}

TEST_F(PrinterDestinations, DestinationsThatCannotBeOpenedTimeOut) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<PrinterDestination>()> make;
  };
  // A plain blocking open of a pipe for writing would wait until somebody opened it for reading;
  // here the port must give a time-out fault instead.
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const Case cases[] = {
      {"path in a missing folder",
       [&] { return std::make_unique<DeviceDestination>((dir_ / "missing" / "lp").string()); }},
      {"report files in a missing folder",
       [&] { return std::make_unique<ReportFilesDestination>((dir_ / "missing").string()); }},
      {"pipe nobody reads",
       [&] { return std::make_unique<DeviceDestination>((dir_ / "fifo").string()); }},
      {"device that is not there",
       [] { return std::make_unique<DeviceDestination>("/dev/zelvo-no-such-printer"); }},
      {"command that does not exist",
       [] {
         return std::make_unique<CommandDestination>(
             std::vector<std::string>{"zelvo-no-such-command"});
       }},
  };
  for (const auto& c : cases) {
    PrinterPort port(c.make());
    std::vector<int> want(4, error_type::kPrinterTimeOut);
    EXPECT_EQ(PrintFourSteps(port), want) << c.name;
  }
  // Trying to open a destination must not create it: no ordinary file appears under /dev, and the
  // missing folder stays missing.
  EXPECT_FALSE(fs::exists("/dev/zelvo-no-such-printer"));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// The second report is added after the first in the same file, so opening it again must not cut it
// short.
TEST_F(PrinterDestinations, FilePathTakesTheExactBytesReportAfterReport) {
  fs::path file = dir_ / "printer.out";
  PrinterPort port(PrinterDestinationFor(file.string()));
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_EQ(ReadAll(file), kFourStepBytes + kFourStepBytes);
}

TEST_F(PrinterDestinations, ReportFilesAreNumberedAndNeverOverwritten) {
  { std::ofstream(dir_ / "zelvo-report-002.txt") << "keep"; }
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()));
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_TRUE(PrintFourSteps(port).empty());

  // One taken name rules out the whole number: the .txt of 002 exists, so the second report goes
  // to 003 and no .prn is written under 002.
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-001.prn"), kFourStepBytes);
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-002.txt"), "keep");
  EXPECT_FALSE(fs::exists(dir_ / "zelvo-report-002.prn"));
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-003.prn"), kFourStepBytes);
  // The first and last lines are blank because they held just a printer command, which the text
  // page leaves out while keeping the line end.
  const std::string page = "\n" + std::string(9, ' ') + "\u250C\u2500\u2510\n" +
                           std::string(9, ' ') + "\u2514\u2500\u2518\n\n";
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-001.txt"), page);
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-003.txt"), page);

  // A new run of the program starts counting again and skips what exists.
  PrinterPort next_run(std::make_unique<ReportFilesDestination>(dir_.string()));
  EXPECT_TRUE(PrintFourSteps(next_run).empty());
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-004.prn"), kFourStepBytes);
}

// An attached file goes under the report's own number; a number whose
// attachment name is taken moves the whole report on, and an attachment is
// written once, with the report after it was given.
TEST_F(PrinterDestinations, AttachedFileSharesTheReportNumber) {
  { std::ofstream(dir_ / "zelvo-report-001.toml") << "keep"; }
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()));
  port.AttachFile("toml", "first case");
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_TRUE(PrintFourSteps(port).empty());
  // A second attachment with the same extension replaces the one still waiting, so the stale text
  // is never written.
  port.AttachFile("toml", "stale");
  port.AttachFile("toml", "third case");
  EXPECT_TRUE(PrintFourSteps(port).empty());

  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-001.toml"), "keep");
  EXPECT_FALSE(fs::exists(dir_ / "zelvo-report-001.prn"));
  EXPECT_FALSE(fs::exists(dir_ / "zelvo-report-001.txt"));
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-002.toml"), "first case");
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-002.prn"), kFourStepBytes);
  // The second report had no attachment given since the first, so it takes 003 without a .toml
  // file.
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-003.prn"), kFourStepBytes);
  EXPECT_FALSE(fs::exists(dir_ / "zelvo-report-003.toml"));
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-004.toml"), "third case");
}

// Other destinations have nowhere to keep a file and ignore it.
TEST_F(PrinterDestinations, DeviceIgnoresAttachedFiles) {
  fs::path file = dir_ / "printer.out";
  PrinterPort port(PrinterDestinationFor(file.string()));
  port.AttachFile("toml", "case");
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_EQ(ReadAll(file), kFourStepBytes);
  // The folder holds one entry, the printer's own file, so the attachment was not written beside
  // it under another name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Files belong to what is sent, not to the report being begun: an empty report leaves neither a
// .prn nor a .txt.
TEST_F(PrinterDestinations, NoReportFileIsLeftWhenNothingWasPrinted) {
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()));
  port.BeginReport();
  port.EndReport();
  EXPECT_TRUE(fs::is_empty(dir_));
}

// Reading the file straight after the report works because EndReport waits for the command to end.
TEST_F(PrinterDestinations, CommandGetsTheBytesOnItsInput) {
  fs::path file = dir_ / "spooled";
  PrinterPort port(std::make_unique<CommandDestination>(
      std::vector<std::string>{"sh", "-c", "cat > \"$0\"", file.string()}));
  EXPECT_TRUE(PrintFourSteps(port).empty());
  EXPECT_EQ(ReadAll(file), kFourStepBytes);
}

TEST_F(PrinterDestinations, CommandsThatFailOrStopAreFaultsNotHangs) {
  struct Case {
    std::string name;
    std::vector<std::string> command;
    int want;
  };
  const Case cases[] = {
      {"exits at once with failure", {"false"}, error_type::kPrinterFault},
      // Writing to it would raise SIGPIPE, which must not end the program.
      {"closes its input and goes on",
       {"sh", "-c", "exec 0<&-; sleep 0.3"},
       error_type::kPrinterFault},
      {"never reads and never ends", {"sleep", "30"}, error_type::kPrinterTimeOut},
  };
  for (const auto& c : cases) {
    auto started = std::chrono::steady_clock::now();
    PrinterPort port(std::make_unique<CommandDestination>(c.command, 500));
    std::vector<int> faults;
    try {
      port.BeginReport();
      port.Text("A");
      usleep(100'000);  // the command has time to end or close its input
      // A megabyte is more than a pipe holds by default on Linux, so a command that never reads
      // leaves the sender waiting and the time limit has to end the wait.
      port.Text(std::string(1 << 20, 'x'));
      port.EndReport();
    } catch (const ProgramError& error) {
      faults.push_back(error.type());
    }
    // This call stands outside the try block on purpose: ending a report that has already failed
    // must not raise a second fault.
    port.EndReport();
    EXPECT_EQ(faults, std::vector<int>{c.want}) << c.name;
    // The bound is far below the 30 seconds of the sleeping command, so waiting for its natural
    // end would fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.name;
  }
}

// lp may exit with success having taken only part of the report; what it
// left in the pipe is lost. The sends are done long before the commands
// that wait first have read anything, so those faults come at the finish.
TEST_F(PrinterDestinations, ACommandThatLeavesBytesUnreadHasFailedWhateverItsStatus) {
  struct Case {
    std::string name;
    std::vector<std::string> command;
    std::vector<int> want;  // empty: printed
    std::string cause;
  };
  const int fault = error_type::kPrinterFault;
  // dd reads one byte at a time so that it takes exactly five; of the 35 bytes sent, 30 are then
  // left and named in the cause. The short sleeps let the whole report reach the pipe first. A
  // command that reads everything and exits with 0 is the one case that counts as printed.
  const Case cases[] = {
      {"reads five bytes and exits 0",
       {"sh", "-c", "sleep 0.2; dd bs=1 count=5 of=/dev/null 2>/dev/null"},
       {fault},
       "sh: exited with status 0 with " + std::to_string(kFourStepBytes.size() - 5) +
           " bytes of the report unread"},
      {"reads nothing and exits 0", {"sh", "-c", "sleep 0.2"}, {fault}, "unread"},
      {"reads nothing and is killed",
       {"sh", "-c", "sleep 0.2; kill -KILL $$"},
       {fault},
       "sh: killed by signal 9 (Killed) with"},
      {"reads it all and exits 0", {"sh", "-c", "sleep 0.2; cat >/dev/null"}, {}, ""},
      {"reads it all and fails",
       {"sh", "-c", "cat >/dev/null; exit 4"},
       {fault},
       "sh: exited with status 4"},
  };
  for (const auto& c : cases) {
    PrintingRecord record;
    PrinterPort port(std::make_unique<CommandDestination>(c.command), &record);
    EXPECT_EQ(PrintFourSteps(port), c.want) << c.name;
    if (c.want.empty()) {
      EXPECT_TRUE(record.faults.empty()) << c.name;
    } else {
      // The sends succeeded, so the single fault is the one raised at the finish.
      ASSERT_EQ(record.faults.size(), 1u) << c.name;
      EXPECT_NE(record.faults[0].cause.find(c.cause), std::string::npos)
          << c.name << ": " << record.faults[0].cause;
    }
  }
}

// Each fault is told in words in the run's summary, beside its number.
TEST_F(PrinterDestinations, FaultCausesInWords) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<PrinterDestination>()> make;
    int type;
    std::string cause;
  };
  const Case cases[] = {
      {"command not on PATH",
       [] {
         return std::make_unique<CommandDestination>(
             std::vector<std::string>{"zelvo-no-such-command"});
       },
       error_type::kPrinterTimeOut, "zelvo-no-such-command: command not found"},
      {"device that is not there",
       [] { return std::make_unique<DeviceDestination>("/dev/zelvo-no-such-printer"); },
       error_type::kPrinterTimeOut, "/dev/zelvo-no-such-printer: No such file or directory"},
      {"full device", [] { return std::make_unique<DeviceDestination>("/dev/full"); },
       error_type::kPrinterOutOfPaper, "/dev/full: No space left on device"},
      {"command that exits at once",
       [] { return std::make_unique<CommandDestination>(std::vector<std::string>{"false"}); },
       error_type::kPrinterFault, "false: exited with status 1"},
  };
  for (const auto& c : cases) {
    // The record is declared outside the block because the port keeps a pointer to it; the port is
    // gone before the record is examined.
    PrintingRecord record;
    {
      PrinterPort port(c.make(), &record);
      PrintFourSteps(port);
    }
    ASSERT_FALSE(record.faults.empty()) << c.name;
    EXPECT_EQ(record.faults[0].type, c.type) << c.name;
    // Just the beginning is compared, since a cause may go on, for example with the number of
    // bytes left unread.
    EXPECT_TRUE(record.faults[0].cause.starts_with(c.cause))
        << c.name << ": got '" << record.faults[0].cause << "'";
    EXPECT_TRUE(record.files.empty()) << c.name;
  }
}

TEST_F(PrinterDestinations, TheSummaryListsTheReportFilesWritten) {
  PrintingRecord record;
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()), &record);
  PrintFourSteps(port);
  // The empty report between the two printed ones uses up no number, so the summary goes from 001
  // straight to 002.
  port.BeginReport();  // nothing printed: no files
  port.EndReport();
  PrintFourSteps(port);
  std::string want;
  for (const char* name : {"001.prn", "001.txt", "002.prn", "002.txt"}) {
    want += "zelvo: wrote " + (dir_ / "zelvo-report-").string() + name + "\n";
  }
  EXPECT_EQ(PrintingSummary(record), want);
  EXPECT_EQ(PrintingSummary(PrintingRecord{}), "");
}

// An ending signal noted while the program waits on lp: the command is
// ended and reaped at once, and the request unwinds past every error guard.
// Run in a child process, as the request stays for the process's life.
TEST_F(PrinterDestinations, ARequestToEndEndsAndReapsTheCommand) {
  struct Case {
    std::string name;
    std::string command;
    size_t report_bytes;  // more than the pipe holds: the end comes while sending
  };
  const Case cases[] = {
      {"waiting for it to read the report", "exec sleep 30", 10},
      {"waiting to send more of the report", "exec sleep 30", 1 << 20},
      {"ignoring SIGTERM", "trap '' TERM; while :; do sleep 0.05; done", 10},
  };
  for (const auto& c : cases) {
    const fs::path pid_file = dir_ / "pid";
    // The previous case's file must go first, or StartAndReadPid would find the old process id in
    // it and return that at once.
    fs::remove(pid_file);
    // The child's exit code tells the outcome: 0 when the request arrived as SIGTERM and the
    // command was reaped, 2 when either was wrong, and 3 when sending and finishing returned
    // without the request being raised.
    EXPECT_EXIT(
        {
          CommandDestination command(WritingItsPid(c.command, pid_file));
          const pid_t pid = StartAndReadPid(command, pid_file);
          RequestEnd(SIGTERM);
          try {
            // Ten bytes fit in the pipe, so Send returns and the wait falls to Finish; a megabyte
            // does not fit and the wait falls here.
            command.Send(std::string(c.report_bytes, 'x'));
            command.Finish();
          } catch (const EndRequested& end) {
            // The command object is still alive here and _Exit runs no destructors, so the process
            // must have been reaped before the exception was thrown.
            std::_Exit(end.signal_number == SIGTERM && Reaped(pid) ? 0 : 2);
          }
          std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

// What a crash signal's handler does, where nothing unwinds: the command
// holding part of a report is killed and reaped at once, and the
// destination afterwards finds it gone without harm. Run in a child
// process, as the handler would be.
TEST_F(PrinterDestinations, ACrashEndsAndReapsTheCommandAtOnce) {
  struct Case {
    std::string name;
    std::string command;
  };
  const Case cases[] = {
      {"waiting for it to read the report", "exec sleep 30"},
      {"ignoring SIGTERM", "trap '' TERM; while :; do sleep 0.05; done"},
  };
  for (const auto& c : cases) {
    const fs::path pid_file = dir_ / "pid";
    // As above, a process id left by the case before would be taken for this one's.
    fs::remove(pid_file);
    // Whether the process is gone is noted before Abandon is called, so that Abandon cannot be
    // what reaped it. Abandon must then cope with a command that no longer exists; a crash there
    // would also fail the exit code.
    EXPECT_EXIT(
        {
          CommandDestination command(WritingItsPid(c.command, pid_file));
          const pid_t pid = StartAndReadPid(command, pid_file);
          EndChildAtOnce();
          const bool reaped = Reaped(pid);
          command.Abandon();
          std::_Exit(reaped ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

TEST_F(PrinterDestinations, AFailedCommandIsNotStartedAgainWithinAReport) {
  // Each start of the command adds a line to this file, so its content counts the starts.
  fs::path starts = dir_ / "starts";
  PrinterPort port(std::make_unique<CommandDestination>(
      std::vector<std::string>{"sh", "-c", "echo start >> \"$0\"; exit 3", starts.string()}));
  std::vector<int> faults = PrintFourSteps(port);
  // The number of faults is left open, as it depends on how soon the command's exit is noticed;
  // what is fixed is their type and the single start.
  ASSERT_FALSE(faults.empty());
  for (int fault : faults) EXPECT_EQ(fault, error_type::kPrinterFault);
  EXPECT_EQ(ReadAll(starts), "start\n");
}

// Paper out is decided first: 0x38 also has the selected and no-error bits and is still out of
// paper. Without the selected bit, 0x08 is a time-out, and selected without no-error, 0x10, is a
// fault. The extra bit in 0x98 changes nothing.
TEST(PrinterFaults, LineStatusBits) {
  struct Case {
    int status;
    int want;
  };
  // Bits: 0x20 paper out, 0x10 selected (on line), 0x08 no error.
  const Case cases[] = {
      {0x18, 0},
      {0x98, 0},
      {0x38, error_type::kPrinterOutOfPaper},
      {0x08, error_type::kPrinterTimeOut},
      {0x10, error_type::kPrinterFault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineStatusFaultType(c.status), c.want) << "status " << c.status;
  }
}

// A command goes together with its parameter, so the byte 01 after ESC t leaves no trace. Carriage
// returns and the form feed go too, while the four line ends stay.
TEST(PrinterPageText, CommandsGoAndFramesAreDrawn) {
  EXPECT_EQ(PrinterPageText("\x1b@\r\n\x1bt\x01\r\n\xDA\xC4 A\xB3\r\n\f\r\n"),
            "\n\n\u250C\u2500 A\u2502\n\n");
}

}  // namespace
}  // namespace zelvo::platform
