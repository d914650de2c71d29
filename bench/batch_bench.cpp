// zelvo calc on a sweep of 100 000 and 1 000 000 cases, liquids and gases
// mixed: reading the CSV, the checks, the pipe lookup, the defaults, the
// chain and the CSV or JSON output (written to /dev/null), on one worker
// thread and on eight. The figure to read is cases/s (items_per_second);
// the speed-up is the 8-thread figure over the 1-thread one.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "batch/calc_command.h"

namespace {

namespace fs = std::filesystem;

// Sizes and schedules the table holds, flows that keep most lines within
// what they can pass, and a few fittings.
void WriteSweep(const fs::path& path, int cases) {
  constexpr const char* kSizes[] = {"1", "2", "3", "4", "6", "8", "10", "12"};
  std::ofstream csv(path);
  csv << "pipe.nominal_size,pipe.schedule,pipe.length,fittings.gate,fittings.standard_elbow,"
         "fluid.type,fluid.inlet_pressure,fluid.viscosity,fluid.specific_gravity,fluid.flow_rate,"
         "fluid.flow_units\n";
  for (int i = 0; i < cases; ++i) {
    const bool gas = i % 2 == 1;
    csv << kSizes[i % 8] << (i % 3 == 0 ? ",80," : ",40,") << 100 + (i % 50) * 20 << ',' << i % 3
        << ',' << i % 5 << ',' << (gas ? "gas,100,0.011,0.6," : "liquid,,1,,") << 50 + (i % 97) * 10
        << (gas ? ",SCFM\n" : ",GPM\n");
  }
}

// One sweep file per size, written once and removed at exit.
class Sweeps {
 public:
  ~Sweeps() {
    for (const auto& [cases, path] : paths_) fs::remove(path);
  }
  const fs::path& Of(int cases) {
    auto [at, added] = paths_.try_emplace(cases);
    if (added) {
      at->second = fs::temp_directory_path() / ("zelvo-bench-sweep-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(cases) + ".csv");
      WriteSweep(at->second, cases);
    }
    return at->second;
  }

 private:
  std::map<int, fs::path> paths_;
};

Sweeps& TheSweeps() {
  static Sweeps sweeps;
  return sweeps;
}

// Arguments: cases, worker threads, 0 for CSV or 1 for JSON.
void BM_Calc(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  zelvo::batch::CalcOptions options;
  options.jobs = static_cast<int>(state.range(1));
  options.format =
      state.range(2) == 0 ? zelvo::batch::OutputFormat::kCsv : zelvo::batch::OutputFormat::kJson;
  options.files = {TheSweeps().Of(cases).string()};
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    if (zelvo::batch::RunCalc(options, out, stderr) != 0) {
      state.SkipWithError("a case of the sweep failed");
      break;
    }
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * cases);
  state.counters["us_per_case"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * cases,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(state.range(2) == 0 ? "csv" : "json");
}
BENCHMARK(BM_Calc)
    ->ArgNames({"cases", "jobs", "json"})
    ->ArgsProduct({{100000, 1000000}, {1, 8}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();

}  // namespace
