// One long seeded stream of random keys through the whole program, for runs
// by hand far longer than the tests take: spells of typing and of navigating
// in turn, soft keys, restarts through the quit dialog (never answered X),
// reports to a printer that drops them. Prints the time per key; a run the
// program does not survive, or one that opens more windows than there are
// places, ends with an error instead.
//
//   key_stream_bench --benchmark_counters_tabular=true
//   ZELVO_BENCH_KEYS=20000000 key_stream_bench   (keys of the stream)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "errors/program_error.h"
#include "platform/console/backend.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/console/window_stack.h"
#include "platform/printer/printer_port.h"
#include "program/program.h"
#include "support/random_keys.h"

namespace {

using namespace zelvo;
using platform::Key;
using zelvo::testing::RandomKeys;

constexpr std::uint32_t kSeed = 1;
constexpr long kDefaultKeys = 5'000'000;

struct TooManyWindows {};

class RandomKeyBackend : public platform::Backend {
 public:
  RandomKeyBackend(std::uint32_t seed, long key_count) : keys_(seed), key_count_(key_count) {}

  void SetConsole(const platform::Console* console) { console_ = console; }
  long keys_given() const { return given_; }

  void Present(const platform::TextScreen&, const platform::GraphicsScreen*) override {}
  Key WaitKey() override {
    if (console_->OpenWindowCount() >
        platform::kMaxOpenWindows + platform::kWindowsReservedForErrors) {
      throw TooManyWindows{};
    }
    if (given_ == key_count_) throw platform::InputClosed{};
    ++given_;
    return keys_.Next();
  }
  void Beep() override {}
  void Pause(int) override {}
  platform::CalendarDate Today() override { return {2026, 3, 7}; }

 private:
  RandomKeys keys_;
  long key_count_;
  long given_ = 0;
  const platform::Console* console_ = nullptr;
};

class DroppingPrinter : public platform::PrinterDestination {
 public:
  void Send(std::string_view) override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

long KeyCount() {
  if (const char* keys = std::getenv("ZELVO_BENCH_KEYS")) return std::atol(keys);
  return kDefaultKeys;
}

void BM_LongKeyStream(benchmark::State& state) {
  const long key_count = KeyCount();
  int restarts = 0;
  double seconds = 0;
  for (auto _ : state) {
    RandomKeyBackend backend(kSeed, key_count);
    platform::Console console(backend);
    platform::PrinterPort printer(std::make_unique<DroppingPrinter>());
    program::Program program(console, printer);
    backend.SetConsole(&console);
    const auto start = std::chrono::steady_clock::now();
    try {
      program.RunProgram();
      state.SkipWithError(
          ("the program ended after key " + std::to_string(backend.keys_given())).c_str());
      return;
    } catch (const platform::InputClosed&) {
    } catch (const TooManyWindows&) {
      state.SkipWithError(
          ("too many windows open after key " + std::to_string(backend.keys_given())).c_str());
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    restarts = program.restarts();
  }
  state.SetItemsProcessed(state.iterations() * key_count);
  state.counters["keys"] = static_cast<double>(key_count);
  state.counters["restarts"] = restarts;
  state.counters["us_per_key"] =
      seconds * 1e6 / (static_cast<double>(key_count) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LongKeyStream)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
