#include "platform/printer/report_files_destination.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "errors/program_error.h"
#include "platform/printer/printer_page_text.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/printing_record.h"
#include "platform/process/unfinished_files.h"
#include "support/file_size_limit.h"

namespace zelvo::platform {
namespace {

namespace fs = std::filesystem;

// A page writer whose file is `content`, or which fails with `fault`.
class TestPageWriter : public ReportPageWriter {
 public:
  TestPageWriter(std::string content, int fault) : content_(std::move(content)), fault_(fault) {}
  std::string Extension() const override { return "pg"; }
  std::string Render(const std::vector<PrintedSheet>& /*sheets*/,
                     const ReportFacts& /*facts*/) override {
    if (fault_ != 0) throw ProgramError(fault_, "cannot draw the page");
    return content_;
  }

 private:
  std::string content_;
  int fault_;
};

// A page writer whose file says what it was told of its report: the
// number and the details, when they are a text.
class FactsPageWriter : public ReportPageWriter {
 public:
  std::string Extension() const override { return "pg"; }
  std::string Render(const std::vector<PrintedSheet>& /*sheets*/,
                     const ReportFacts& facts) override {
    const auto* details = std::any_cast<std::string>(&facts.details);
    return std::to_string(facts.number) + " " + (details != nullptr ? *details : "-");
  }
};

ReportPageWriters PageWriter(std::string content, int fault = 0) {
  ReportPageWriters writers;
  writers.push_back(std::make_unique<TestPageWriter>(std::move(content), fault));
  return writers;
}

// A report as the program prints one: set-up, a line of `text`, the form
// feed and the finish, each step stopped by its own first fault.
void PrintReportOf(PrinterPort& port, const std::string& text) {
  auto step = [](const std::function<void()>& body) {
    try {
      body();
    } catch (const ProgramError&) {
      // Shown in an error window; the report goes on with its next step.
    }
  };
  port.BeginReport();
  step([&] {
    port.Command("\x1b@");
    port.EndLine();
  });
  step([&] {
    port.Text(text);
    port.EndLine();
  });
  step([&] {
    port.Command("\f");
    port.EndLine();
  });
  step([&] { port.EndReport(); });
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class ReportFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("ZELVO_TEST_TMP");
    fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string pattern = (root / "report-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every name in the folder, hidden ones too, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// A frame of box characters: one byte each to the printer, three in the
// UTF-8 text, so that the .txt is larger than the .prn.
const std::string kFrame(20, '\xC4');

TEST_F(ReportFiles, TheSummaryNamesEachFileWrittenAndEachOneNotWrittenWithWhy) {
  // The sizes that put a file size limit between one file and the next.
  const std::string prn_bytes = "\x1b@\r\n" + kFrame + "\r\n\f\r\n";
  const size_t txt_size = PrinterPageText(prn_bytes).size();
  ASSERT_GT(txt_size, prn_bytes.size() + 1);
  const size_t between = prn_bytes.size() + 1;  // the .prn fits, the .txt does not
  const size_t above = txt_size + 1;            // both fit
  const std::string big(above + 10, 'x');

  struct Case {
    std::string name;
    size_t file_size_limit;  // 0: none
    std::string folder;      // below the scratch folder; empty: itself
    std::string page;        // the page writer's file
    int page_fault;
    std::string attachment;            // the .toml
    bool cut_short;                    // a second report begun before the first ends
    std::vector<std::string> summary;  // "D/" the report folder
    std::vector<std::string> names;    // in the folder afterwards
  };
  const std::vector<std::string> whole = {"zelvo-report-001.pg", "zelvo-report-001.prn",
                                          "zelvo-report-001.toml", "zelvo-report-001.txt"};
  const Case cases[] = {
      {"all whole",
       0,
       "",
       "PAGE",
       0,
       "case",
       false,
       {"zelvo: wrote D/zelvo-report-001.prn", "zelvo: wrote D/zelvo-report-001.txt",
        "zelvo: wrote D/zelvo-report-001.pg", "zelvo: wrote D/zelvo-report-001.toml"},
       whole},
      {"the .prn cut by the file size limit",
       10,
       "",
       "PAGE",
       0,
       "case",
       false,
       {"zelvo: D/zelvo-report-001.prn not written: File too large",
        "zelvo: printer error 27: D/zelvo-report-001.prn: File too large (2 times)"},
       {}},
      {"the .txt past the file size limit",
       between,
       "",
       "PAGE",
       0,
       "case",
       false,
       {"zelvo: wrote D/zelvo-report-001.prn",
        "zelvo: D/zelvo-report-001.txt not written: File too large",
        "zelvo: wrote D/zelvo-report-001.pg", "zelvo: wrote D/zelvo-report-001.toml",
        "zelvo: printer error 27: D/zelvo-report-001.txt: File too large"},
       {"zelvo-report-001.pg", "zelvo-report-001.prn", "zelvo-report-001.toml"}},
      {"the page cannot be drawn",
       0,
       "",
       "",
       error_type::kPrinterFault,
       "case",
       false,
       {"zelvo: wrote D/zelvo-report-001.prn", "zelvo: wrote D/zelvo-report-001.txt",
        "zelvo: D/zelvo-report-001.pg not written: cannot draw the page",
        "zelvo: wrote D/zelvo-report-001.toml",
        "zelvo: printer error 57: D/zelvo-report-001.pg: cannot draw the page"},
       {"zelvo-report-001.prn", "zelvo-report-001.toml", "zelvo-report-001.txt"}},
      {"the page past the file size limit",
       above,
       "",
       big,
       0,
       "case",
       false,
       {"zelvo: wrote D/zelvo-report-001.prn", "zelvo: wrote D/zelvo-report-001.txt",
        "zelvo: D/zelvo-report-001.pg not written: File too large",
        "zelvo: wrote D/zelvo-report-001.toml",
        "zelvo: printer error 27: D/zelvo-report-001.pg: File too large"},
       {"zelvo-report-001.prn", "zelvo-report-001.toml", "zelvo-report-001.txt"}},
      {"the case file past the file size limit",
       above,
       "",
       "PAGE",
       0,
       big,
       false,
       {"zelvo: wrote D/zelvo-report-001.prn", "zelvo: wrote D/zelvo-report-001.txt",
        "zelvo: wrote D/zelvo-report-001.pg",
        "zelvo: D/zelvo-report-001.toml not written: File too large",
        "zelvo: printer error 27: D/zelvo-report-001.toml: File too large"},
       {"zelvo-report-001.pg", "zelvo-report-001.prn", "zelvo-report-001.txt"}},
      {"the folder is missing",
       0,
       "missing",
       "PAGE",
       0,
       "case",
       false,
       {"zelvo: D/zelvo-report-001.prn not written: No such file or directory",
        "zelvo: printer error 24: D/zelvo-report-001.prn: No such file or directory (3 times)"},
       {}},
      {"cut short by the next report",
       0,
       "",
       "PAGE",
       0,
       "case",
       true,
       {"zelvo: D/zelvo-report-001.prn not written: the report was cut short"},
       {}},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string folder = c.folder.empty() ? dir_.string() : Path(c.folder);
    PrintingRecord record;
    {
      const testing::FileSizeLimit limit(c.file_size_limit == 0 ? RLIM_INFINITY
                                                                : c.file_size_limit);
      PrinterPort port(
          std::make_unique<ReportFilesDestination>(folder, PageWriter(c.page, c.page_fault)),
          &record);
      port.AttachFile("toml", c.attachment);
      if (c.cut_short) {
        port.BeginReport();
        port.Text(kFrame);
        port.CancelReport();
      } else {
        PrintReportOf(port, kFrame);
      }
    }
    std::string want;
    for (std::string line : c.summary) {
      for (size_t at = line.find("D/"); at != std::string::npos; at = line.find("D/", at)) {
        line.replace(at, 1, folder);
        at += folder.size();
      }
      want += line + "\n";
    }
    EXPECT_EQ(PrintingSummary(record), want) << c.name;
    EXPECT_EQ(Names(), c.names) << c.name;
    if (c.names == whole) {
      EXPECT_EQ(ReadAll(Path("zelvo-report-001.prn")), prn_bytes) << c.name;
      EXPECT_EQ(ReadAll(Path("zelvo-report-001.txt")), PrinterPageText(prn_bytes)) << c.name;
      EXPECT_EQ(ReadAll(Path("zelvo-report-001.pg")), c.page) << c.name;
      EXPECT_EQ(ReadAll(Path("zelvo-report-001.toml")), c.attachment) << c.name;
    }
  }
}

// A name taken while the report is written (another program, or a file
// put there by hand) moves the report to the next free number at the end;
// the file that took the name is left as it was.
TEST_F(ReportFiles, ANameTakenWhileTheReportIsWrittenMovesItOn) {
  PrintingRecord record;
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()), &record);
  port.BeginReport();
  port.Text("FIRST");
  port.EndLine();
  { std::ofstream(dir_ / "zelvo-report-001.txt") << "keep"; }
  port.EndReport();
  EXPECT_EQ(Names(), (std::vector<std::string>{"zelvo-report-001.txt", "zelvo-report-002.prn",
                                               "zelvo-report-002.txt"}));
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-001.txt"), "keep");
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-002.prn"), "FIRST\r\n");
  EXPECT_EQ(PrintingSummary(record), "zelvo: wrote " + Path("zelvo-report-002.prn") +
                                         "\nzelvo: wrote " + Path("zelvo-report-002.txt") + "\n");
}

// What the front end tells of a report reaches its page writer with the
// report's number, for that report alone.
TEST_F(ReportFiles, APageWriterIsToldOfItsReportAndNoOther) {
  { std::ofstream(dir_ / "zelvo-report-001.prn") << "keep"; }
  ReportPageWriters writers;
  writers.push_back(std::make_unique<FactsPageWriter>());
  PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string(), std::move(writers)));
  port.DescribeReport(std::string("the first"));
  PrintReportOf(port, "FIRST");
  PrintReportOf(port, "SECOND");
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-002.pg"), "2 the first");
  EXPECT_EQ(ReadAll(dir_ / "zelvo-report-003.pg"), "3 -");
}

// Every number taken: the report goes nowhere and the summary says so.
TEST_F(ReportFiles, EveryNumberTakenLeavesTheReportUnwritten) {
  { std::ofstream(dir_ / "taken") << "keep"; }
  for (int number = 1; number <= 99999; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "zelvo-report-%03d.txt", number);
    ASSERT_EQ(symlink("taken", Path(name).c_str()), 0) << name;
  }
  PrintingRecord record;
  {
    PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string()), &record);
    PrintReportOf(port, "LAST");
  }
  const std::string last = Path("zelvo-report-99999.prn");
  EXPECT_EQ(PrintingSummary(record),
            "zelvo: " + last + " not written: no free report number left\n" +
                "zelvo: printer error 24: " + last + ": no free report number left (3 times)\n");
  EXPECT_EQ(Names().size(), 100000u);
  EXPECT_FALSE(fs::exists(last));
}

// Programs printing into one folder at the same moment: every number goes
// to one report only, each report's files are all of the same report, and
// no file under a temporary name is left.
TEST_F(ReportFiles, ProgramsPrintingIntoOneFolderAtOnceNeverShareANumber) {
  constexpr int kPrograms = 4;
  constexpr int kReportsEach = 25;
  std::vector<pid_t> programs;
  for (int program = 0; program < kPrograms; ++program) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PrinterPort port(std::make_unique<ReportFilesDestination>(dir_.string(), PageWriter("")));
      for (int report = 0; report < kReportsEach; ++report) {
        const std::string id = std::to_string(program) + "-" + std::to_string(report);
        port.AttachFile("toml", id);
        PrintReportOf(port, id);
      }
      std::_Exit(0);
    }
    programs.push_back(pid);
  }
  for (pid_t pid : programs) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> ids;
  for (int number = 1; number <= kPrograms * kReportsEach; ++number) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "zelvo-report-%03d.", number);
    const std::string id = ReadAll(dir_ / (std::string(stem) + "toml"));
    EXPECT_EQ(ReadAll(dir_ / (std::string(stem) + "prn")), "\x1b@\r\n" + id + "\r\n\f\r\n") << stem;
    EXPECT_EQ(ReadAll(dir_ / (std::string(stem) + "txt")), "\n" + id + "\n\n") << stem;
    EXPECT_TRUE(fs::exists(dir_ / (std::string(stem) + "pg"))) << stem;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), static_cast<size_t>(kPrograms * kReportsEach));
  EXPECT_EQ(Names().size(), static_cast<size_t>(4 * kPrograms * kReportsEach));
}

// A signal that ends a run without the terminal in the middle of a report
// leaves none of its files, and ends the run as it would have ended it.
TEST_F(ReportFiles, AnEndingSignalDuringAReportLeavesNoFile) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT}) {
    const std::string folder = dir_.string();
    EXPECT_EXIT(
        {
          const UnfinishedFilesRemovedOnSignals removal;
          PrinterPort port(std::make_unique<ReportFilesDestination>(folder, PageWriter("")));
          port.AttachFile("toml", "case");
          port.BeginReport();
          port.Text(kFrame);
          if (fs::is_empty(folder)) std::_Exit(2);  // the .prn is under way
          raise(signal_number);
          std::_Exit(3);
        },
        ::testing::KilledBySignal(signal_number), "")
        << strsignal(signal_number);
    EXPECT_EQ(Names(), std::vector<std::string>{}) << strsignal(signal_number);
  }
}

// What the terminal's handlers call when they end the program where it
// stands: every file still under a temporary name goes, the others stay.
TEST_F(ReportFiles, RemovingTheUnfinishedFilesLeavesTheFinishedOnes) {
  const std::string folder = dir_.string();
  EXPECT_EXIT(
      {
        PrinterPort port(std::make_unique<ReportFilesDestination>(folder));
        PrintReportOf(port, "DONE");
        port.BeginReport();
        port.Text("HALF");
        RemoveUnfinishedFiles();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"zelvo-report-001.prn", "zelvo-report-001.txt"}));
}

// Under a file size limit outside the terminal, the write fails (no
// SIGXFSZ ends the run) and the report is simply not there.
TEST_F(ReportFiles, AFileSizeLimitOutsideTheTerminalIsAFaultNotAnEnd) {
  const std::string folder = dir_.string();
  EXPECT_EXIT(
      {
        const UnfinishedFilesRemovedOnSignals removal;
        rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 5;
        setrlimit(RLIMIT_FSIZE, &limit);
        PrinterPort port(std::make_unique<ReportFilesDestination>(folder));
        PrintReportOf(port, kFrame);
        std::_Exit(fs::is_empty(folder) ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zelvo::platform
