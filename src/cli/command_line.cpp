/*
 * Parses the arguments into a CommandLine or an error text, and holds the usage and version texts.
 * ParseCommandLine hands over to ParseCalc when the first argument is "calc"; both collect raw
 * options and operands through ParseFrom and then check them and fill in the result. ParseFrom
 * uses getopt_long, which keeps its position in global variables and may reorder argv, so parsing
 * is not for several threads at once. Nothing is printed here; errors return to the caller.
 */
#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvo::cli {
namespace {

// These letters are only return codes for getopt_long. 'j' is also a short option, so -j and
// --jobs arrive as the same code, while 'p' and 'm' are missing from the short options and exist
// only in their long form.
constexpr int kPlotOption = 'p';
constexpr int kMethodOption = 'm';
constexpr int kJobsOption = 'j';

Unexpected<std::string> UsageError(std::string error) {
  return Unexpected(std::move(error));
}

// getopt_long's own messages would name the program by its path; these
// name it "zelvo" and are printed with the usage.
std::string OptionError(int result, char* argv[]) {
  const std::string option = argv[optind - 1];
  if (result == ':') return "option '" + option + "' needs a value";
  return "unknown option '" + option + "'";
}

// Options and operands from argv[first] on, getopt_long permuting them.
struct Parsed {
  // The codes in the order given, repeats included.
  std::vector<int> options;
  std::string plot_folder;
  // Optional, so that an empty value, as in --method=, is told apart from no option and gets
  // refused.
  std::optional<std::string> method;
  std::string jobs;
  std::vector<std::string> operands;
};

Expected<Parsed, std::string> ParseFrom(int argc, char* argv[], int first,
                                        const char* short_options, const option* long_options) {
  Parsed parsed;
  // getopt_long starts from this global index, so it is set for every parse. `first` is 2 for
  // calc, which keeps the word "calc" itself from becoming an operand.
  optind = first;
  // Silences getopt_long's own messages; OptionError words them instead.
  opterr = 0;
  for (;;) {
    const int result = getopt_long(argc, argv, short_options, long_options, nullptr);
    if (result == -1) break;
    if (result == '?' || result == ':') return UsageError(OptionError(result, argv));
    // optarg is valid only for the option just returned, so it is copied at once. A repeated
    // option overwrites the earlier value, so the last one counts.
    if (result == kPlotOption) parsed.plot_folder = optarg;
    if (result == kMethodOption) parsed.method = optarg;
    if (result == kJobsOption) parsed.jobs = optarg;
    parsed.options.push_back(result);
  }
  // By now the operands stand together at the end of argv: "a.toml --json b.csv" yields a.toml and
  // b.csv.
  for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[i]);
  return parsed;
}

// ".toml" in any case of letters, as some file systems and tools spell it.
bool EndsWithToml(std::string_view name) {
  constexpr std::string_view kExtension = ".toml";
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  // Setting bit 0x20 turns A to Z into small letters and leaves the point, which already has it,
  // unchanged, so "CASE.TOML" passes.
  return std::equal(end.begin(), end.end(), kExtension.begin(),
                    [](char a, char b) { return (a | 0x20) == b; });
}

// The calc options' codes besides the short ones (-j, -h).
enum CalcOption : int {
  // Starts above every char value, so that these codes cannot meet the letters used for the other
  // options.
  kJsonOption = 256,
  kCsvOption,
  kCurveOption,
  kReportOption,
};

// A worker count: a whole number from 1 to a bound far past any machine.
std::optional<int> JobCount(std::string_view text) {
  constexpr int kMostJobs = 1024;
  int count = 0;
  // At most four digits keep the count below 10000, so the sum cannot overflow an int. Leading
  // zeros use up that room: "0016" is 16, but "00016" is refused.
  if (text.empty() || text.size() > 4) return std::nullopt;
  for (char c : text) {
    // Digits only, so a sign, a space or a decimal point refuses the whole text.
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count < 1 || count > kMostJobs) return std::nullopt;
  return count;
}

Expected<CommandLine, std::string> ParseCalc(int argc, char* argv[]) {
  static const option kCalcOptions[] = {{"json", no_argument, nullptr, kJsonOption},
                                        {"csv", no_argument, nullptr, kCsvOption},
                                        {"curve", no_argument, nullptr, kCurveOption},
                                        {"report", no_argument, nullptr, kReportOption},
                                        {"plot", required_argument, nullptr, kPlotOption},
                                        {"method", required_argument, nullptr, kMethodOption},
                                        {"jobs", required_argument, nullptr, kJobsOption},
                                        {"help", no_argument, nullptr, 'h'},
                                        {nullptr, 0, nullptr, 0}};
  // The leading ":" reports a missing value as ':'.
  Expected<Parsed, std::string> options = ParseFrom(argc, argv, 2, ":hj:", kCalcOptions);
  if (!options) return UsageError(std::move(options).error());
  Parsed& parsed = *options;
  CommandLine command_line;
  command_line.action = Action::kCalc;
  batch::CalcOptions& calc = command_line.calc;
  bool json = false, csv = false;
  // Help returns at once, before the checks on values and combinations: "calc --json --csv --help"
  // shows the help. An unknown option has already ended in an error by then.
  for (int option : parsed.options) {
    if (option == 'h') {
      command_line.action = Action::kCalcHelp;
      return command_line;
    }
    json |= option == kJsonOption;
    csv |= option == kCsvOption;
    calc.curve |= option == kCurveOption;
    calc.report |= option == kReportOption;
  }
  if (json && csv) return UsageError("--json and --csv exclude each other");
  // An empty folder alone could also mean that --plot was not given, so the option's code is
  // looked for too; "--plot=" is refused here.
  if (parsed.options.end() !=
          std::find(parsed.options.begin(), parsed.options.end(), kPlotOption) &&
      parsed.plot_folder.empty()) {
    return UsageError("--plot needs a folder");
  }
  if (!parsed.jobs.empty()) {
    const std::optional<int> jobs = JobCount(parsed.jobs);
    if (!jobs) {
      return UsageError("-j takes a number of worker threads from 1 to 1024, not '" + parsed.jobs +
                        "'");
    }
    // Set only when a count was given; otherwise calc.jobs keeps the default of CalcOptions.
    calc.jobs = *jobs;
  }
  // At most one of json and csv is true here, as the check above has refused both together.
  calc.format = json  ? batch::OutputFormat::kJson
                : csv ? batch::OutputFormat::kCsv
                      : batch::OutputFormat::kTable;
  calc.plot_folder = parsed.plot_folder;
  if (parsed.method) {
    if (*parsed.method == "exact") {
      calc.method = model::CalculationMethod::kExact;
    } else if (*parsed.method != "program") {
      return UsageError("--method is exact or program, not '" + *parsed.method + "'");
    }
  }
  calc.files = std::move(parsed.operands);
  // Tested after the options, so a wrong option value is reported before the lack of files.
  if (calc.files.empty()) return UsageError("calc needs at least one case file or CSV file");
  return command_line;
}

// Shared by the full usage and the calc usage, so the options are described once. The names and
// words here have to stay in step with kCalcOptions and the checks in ParseCalc.
std::string CalcOptionsText() {
  return "calc computes the cases of case files (.toml) and CSV sweeps (.csv, one\n"
         "case per row) without a terminal and prints their results, every case in\n"
         "its place, a failed one with its error, each with its inputs as used:\n"
         "  --json       as one JSON document\n"
         "  --csv        as CSV, one header line and one row per case\n"
         "  --curve      with the six points of the system curve\n"
         "  --report     writing each case's report files, as F7 does\n"
         "  --plot DIR   writing each case's system curve as a chart (SVG, PNG) and\n"
         "               the F6 plot (PNG) in DIR\n"
         "  --method M   program (the default): as the screens compute; exact:\n"
         "               Colebrook to full precision and, for a gas, the isothermal\n"
         "               equation with its acceleration term\n"
         "  -j, --jobs N computing on N worker threads (default: one per core)\n";
}

}  // namespace

Expected<CommandLine, std::string> ParseCommandLine(int argc, char* argv[]) {
  // Only the first argument selects calc: in "zelvo --help calc" the word is an operand, and the
  // general help is shown.
  if (argc >= 2 && std::string_view(argv[1]) == "calc") return ParseCalc(argc, argv);
  static const option kOptions[] = {{"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
  Expected<Parsed, std::string> options = ParseFrom(argc, argv, 1, ":hV", kOptions);
  if (!options) return UsageError(std::move(options).error());
  const Parsed& parsed = *options;
  CommandLine command_line;
  for (int option : parsed.options) {
    // The first of --help and --version decides.
    if (command_line.action == Action::kRunProgram) {
      // Only 'h' and 'V' can arrive here, since ParseFrom has returned an error for anything else.
      command_line.action = option == 'h' ? Action::kHelp : Action::kVersion;
    }
  }
  // Help and version win over the operand checks, so "zelvo --version extra" still shows the
  // version.
  if (command_line.action != Action::kRunProgram) return command_line;
  // One case file at most; with more operands the message names the second, the first one too
  // many.
  if (parsed.operands.size() > 1) return UsageError("stray argument '" + parsed.operands[1] + "'");
  if (parsed.operands.size() == 1) {
    if (!EndsWithToml(parsed.operands[0])) {
      // The file's name alone is tested here; whether it can be read shows only when it is opened.
      return UsageError("stray argument '" + parsed.operands[0] + "'; a case file ends in .toml");
    }
    command_line.case_file = parsed.operands[0];
  }
  return command_line;
}

// The literals on either side join at compile time; the std::string from CalcOptionsText in the
// middle is what makes the + between them possible.
std::string UsageText() {
  return "Usage: zelvo [CASE.toml]\n"
         "       zelvo calc [--json | --csv] [--method M] [--curve] [--report]\n"
         "                  [--plot DIR] [-j N] FILE...\n"
         "       zelvo --help | --version\n"
         "\n"
         "Friction loss and pressure drop of a pipeline, full-screen in the terminal.\n"
         "CASE.toml starts the program with that case on the entry screens.\n"
         "\n" +
         CalcOptionsText() +
         "\n"
         "  -h, --help     show this text\n"
         "  -V, --version  show the version\n";
}

std::string CalcUsageText() {
  return "Usage: zelvo calc [--json | --csv] [--method M] [--curve] [--report]\n"
         "                  [--plot DIR] [-j N] FILE...\n"
         "\n" +
         CalcOptionsText() + "  -h, --help   show this text\n";
}

std::string VersionText() {
  // ZELVO_VERSION is a macro and has to expand to something a std::string can append, such as a
  // string literal.
  return std::string("zelvo ") + ZELVO_VERSION;
}

}  // namespace zelvo::cli
