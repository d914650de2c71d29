// zelvo calc --csv on a sweep of 100 000 cases, liquids and gases mixed, on
// one core: reading the CSV, the checks, the pipe lookup, the defaults, the
// chain and the CSV output (written to /dev/null).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "batch/calc_command.h"

namespace {

constexpr int kCases = 100000;

// Sizes and schedules the table holds, flows that keep most lines within
// what they can pass, and a few fittings.
std::string SweepCsv() {
  constexpr const char* kSizes[] = {"1", "2", "3", "4", "6", "8", "10", "12"};
  std::string csv =
      "pipe.nominal_size,pipe.schedule,pipe.length,fittings.gate,fittings.standard_elbow,"
      "fluid.type,fluid.inlet_pressure,fluid.viscosity,fluid.specific_gravity,fluid.flow_rate,"
      "fluid.flow_units\n";
  for (int i = 0; i < kCases; ++i) {
    const bool gas = i % 2 == 1;
    csv += kSizes[i % 8];
    csv += i % 3 == 0 ? ",80," : ",40,";
    csv += std::to_string(100 + (i % 50) * 20) + "," + std::to_string(i % 3) + "," +
           std::to_string(i % 5) + ",";
    csv += gas ? "gas,100,0.011,0.6," : "liquid,,1,,";
    csv += std::to_string(50 + (i % 97) * 10) + (gas ? ",SCFM\n" : ",GPM\n");
  }
  return csv;
}

void BM_CalcCsvSweep(benchmark::State& state) {
  const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                      ("zelvo-bench-sweep-" + std::to_string(::getpid()) + ".csv");
  std::ofstream(input) << SweepCsv();
  std::FILE* out = std::fopen("/dev/null", "w");
  zelvo::batch::CalcOptions options;
  options.format = zelvo::batch::OutputFormat::kCsv;
  options.files = {input.string()};
  for (auto _ : state) {
    if (zelvo::batch::RunCalc(options, out, stderr) != 0) {
      state.SkipWithError("a case of the sweep failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCases);
  state.counters["us_per_case"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCases,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::fclose(out);
  std::filesystem::remove(input);
}
BENCHMARK(BM_CalcCsvSweep)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
