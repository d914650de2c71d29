// Long seeded streams of random keys through the whole program. Whatever the
// user types, after every key the program still runs, its windows stay within
// their places, only the banner is open between two steps of a pass, the
// cursor is on the screen, every cell shows a glyph and the counts of the case
// stay within what their fields can hold.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "errors/program_error.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/backend.h"
#include "platform/console/console.h"
#include "platform/console/key.h"
#include "platform/console/window_stack.h"
#include "platform/printer/printer_port.h"
#include "platform/text/cp437.h"
#include "program/pass_steps.h"
#include "program/program.h"
#include "support/random_keys.h"

namespace zelvo::program {
namespace {

using platform::Key;
using testing::RandomKeys;

// Thrown when an invariant breaks: not a std::exception, so no error guard
// takes it for a failure of the program; it unwinds to the test.
struct InvariantBroken {};

// The keys as a script a test can press again.
std::string ScriptText(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys) {
    if (!text.empty()) text += ", ";
    std::string name = platform::KeyName(key);
    if (!platform::KeyFromName(name) || *platform::KeyFromName(name) != key) {
      name = "\\x" + std::string(1, "0123456789abcdef"[key.code >> 4]) +
             std::string(1, "0123456789abcdef"[key.code & 15]);
    } else if (name == "\"" || name == "\\") {
      name = "\\" + name;
    }
    text += "\"" + name + "\"";
  }
  return text;
}

// Every code of the text screen must show a glyph: nothing that would reach
// the terminal as a control byte.
std::array<bool, 256> ShowableCodes() {
  std::array<bool, 256> showable{};
  for (int code = 0; code < 256; ++code) {
    const char32_t glyph = platform::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    showable[static_cast<size_t>(code)] =
        glyph >= 0x20 && glyph != 0x7F && !(glyph >= 0x80 && glyph < 0xA0);
  }
  return showable;
}

// Checks the program against its invariants; the first breach stops the run
// and is kept with its seed, which replays the run, and the keys since the
// last restart, which mostly lead to it from a fresh start.
class Watch {
 public:
  Watch(std::uint32_t seed, const platform::Console& console, Program& program)
      : seed_(seed), console_(console), program_(program), showable_(ShowableCodes()) {}

  void AtKeyWait() {
    if (program_.restarts() != restarts_seen_) {
      restarts_seen_ = program_.restarts();
      since_restart_.clear();
    }
    const int open = console_.OpenWindowCount();
    if (open > platform::kMaxOpenWindows + platform::kWindowsReservedForErrors) {
      Breach(std::to_string(open) + " windows open");
    }
    const platform::TextScreen& screen = console_.Screen();
    if (!platform::TextScreen::OnScreen(screen.cursor_row, screen.cursor_column)) {
      Breach("cursor at row " + std::to_string(screen.cursor_row) + ", column " +
             std::to_string(screen.cursor_column));
    }
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      for (int column = 1; column <= platform::kScreenColumns; ++column) {
        const std::uint8_t code = screen.At(row, column).code;
        if (!showable_[code]) {
          Breach("code " + std::to_string(code) + " at row " + std::to_string(row) + ", column " +
                 std::to_string(column));
        }
      }
    }
    CheckCounts(program_.state().record);
  }

  void OnlyBannerOpen(std::string_view step, std::string_view when) {
    const int open = console_.OpenWindowCount();
    if (open != 1) {
      Breach(std::to_string(open) + " windows open " + std::string(when) + " the " +
             std::string(step));
    }
  }

  void KeyGiven(Key key) {
    since_restart_.push_back(key);
    ++keys_given_;
  }

  const std::string& failure() const { return failure_; }
  long keys_given() const { return keys_given_; }

 private:
  void CheckCounts(const model::CaseRecord& record) {
    const std::pair<const char*, std::int16_t> counts[] = {
        {"GateValveCount", record.GateValveCount},
        {"GlobeValveCount", record.GlobeValveCount},
        {"AngleValveCount", record.AngleValveCount},
        {"BallValveCount", record.BallValveCount},
        {"ButterflyValveCount", record.ButterflyValveCount},
        {"PlugValveCount", record.PlugValveCount},
        {"SwingCheckValveCount", record.SwingCheckValveCount},
        {"Standard90ElbowCount", record.Standard90ElbowCount},
        {"LongRadius90ElbowCount", record.LongRadius90ElbowCount},
        {"TeeThroughCount", record.TeeThroughCount},
        {"TeeBranchCount", record.TeeBranchCount},
        {"CloseReturnBendCount", record.CloseReturnBendCount},
        {"FlushEntranceCount", record.FlushEntranceCount},
        {"OtherFittingCount", record.OtherFittingCount},
        {"PipeSchedule", record.PipeSchedule},
    };
    for (const auto& [name, count] : counts) {
      if (count < 0 || count > 999) Breach(std::string(name) + " = " + std::to_string(count));
    }
    if (record.FittingSizeIndex < 0 || record.FittingSizeIndex > model::kSizeRowCount) {
      Breach("FittingSizeIndex = " + std::to_string(record.FittingSizeIndex));
    }
  }

  [[noreturn]] void Breach(const std::string& what) {
    if (failure_.empty()) {
      failure_ = "seed " + std::to_string(seed_) + ", after key " + std::to_string(keys_given_) +
                 ": " + what + "\nkeys since the last restart: {" + ScriptText(since_restart_) +
                 "}";
    }
    throw InvariantBroken{};
  }

  std::uint32_t seed_;
  const platform::Console& console_;
  Program& program_;
  std::array<bool, 256> showable_;
  int restarts_seen_ = 0;
  long keys_given_ = 0;
  std::vector<Key> since_restart_;
  std::string failure_;
};

// Keys from the random stream, the invariants checked before each one is
// handed out; no pauses, a fixed date.
class StressBackend : public platform::Backend {
 public:
  StressBackend(std::uint32_t seed, long key_count) : keys_(seed), key_count_(key_count) {}

  void SetWatch(Watch* watch) { watch_ = watch; }
  int curves_drawn() const { return curves_drawn_; }

  void Present(const platform::TextScreen&, const platform::GraphicsScreen* graphics) override {
    if (graphics != nullptr && !in_graphics_) ++curves_drawn_;
    in_graphics_ = graphics != nullptr;
  }
  Key WaitKey() override {
    watch_->AtKeyWait();
    if (watch_->keys_given() == key_count_) throw platform::InputClosed{};
    const Key key = keys_.Next();
    watch_->KeyGiven(key);
    return key;
  }
  void Beep() override {}
  void Pause(int) override {}
  platform::CalendarDate Today() override { return {2026, 3, 7}; }

 private:
  RandomKeys keys_;
  long key_count_;
  Watch* watch_ = nullptr;
  bool in_graphics_ = false;
  int curves_drawn_ = 0;
};

// Reports are counted and dropped: a long run prints thousands of them. One
// report in eight finds the printer off, another one in eight a single
// glitch halfway, each time with another fault, so error windows come up
// inside the print handler.
class FlakyPrinter : public platform::PrinterDestination {
 public:
  FlakyPrinter(long& reports, long& faults) : reports_(reports), faults_(faults) {}
  void Send(std::string_view) override {
    if (!in_report_) {
      in_report_ = true;
      ++report_number_;
      items_ = 0;
    }
    ++items_;
    const bool off = report_number_ % 8 == 0;
    const bool glitch = report_number_ % 8 == 4 && items_ == kGlitchItem;
    if (off || glitch) {
      ++faults_;
      constexpr int kFaults[] = {error_type::kPrinterTimeOut, error_type::kPrinterOutOfPaper,
                                 error_type::kPrinterFault};
      throw ProgramError(kFaults[(report_number_ / 8) % 3], "printer fault");
    }
  }
  void Finish() override {
    in_report_ = false;
    ++reports_;
  }
  void Abandon() noexcept override { in_report_ = false; }

 private:
  static constexpr long kGlitchItem = 40;
  long& reports_;
  long& faults_;
  bool in_report_ = false;
  long report_number_ = 0;
  long items_ = 0;
};

// A step of a pass, with the window stack checked on the way in and out.
template <typename Step>
Step BetweenBannerChecks(Watch& watch, std::string_view name, Step step) {
  return [&watch, name, step = std::move(step)] {
    watch.OnlyBannerOpen(name, "before");
    if constexpr (std::is_void_v<decltype(step())>) {
      step();
      watch.OnlyBannerOpen(name, "after");
    } else {
      const auto result = step();
      watch.OnlyBannerOpen(name, "after");
      return result;
    }
  };
}

// The whole program on a random key stream.
class StressRun {
 public:
  StressRun(std::uint32_t seed, long key_count)
      : backend_(seed, key_count),
        console_(backend_),
        printer_(std::make_unique<FlakyPrinter>(reports_, printer_faults_)),
        program_(console_, printer_),
        watch_(seed, console_, program_) {
    backend_.SetWatch(&watch_);
    PassSteps steps = DefaultPassSteps(console_, printer_, program_.state());
    steps.project_screen =
        BetweenBannerChecks(watch_, "project screen", std::move(steps.project_screen));
    steps.piping_and_fluid_screen = BetweenBannerChecks(watch_, "piping and fluid screen",
                                                        std::move(steps.piping_and_fluid_screen));
    steps.pipe_size_lookup =
        BetweenBannerChecks(watch_, "pipe size lookup", std::move(steps.pipe_size_lookup));
    steps.calculation_chain =
        BetweenBannerChecks(watch_, "calculation chain", std::move(steps.calculation_chain));
    steps.results_screen = BetweenBannerChecks(
        watch_, "results screen", std::function<void()>([this, show = steps.results_screen] {
          ++results_shown_;
          show();
        }));
    program_.SetPassSteps(std::move(steps));
  }

  // False when the program ended, which no key of the stream may make it do.
  bool RunToTheEndOfTheStream() {
    try {
      program_.RunProgram();
      return false;
    } catch (const platform::InputClosed&) {
      return true;
    } catch (const InvariantBroken&) {
      return true;
    }
  }

  const Watch& watch() const { return watch_; }
  int restarts() const { return program_.restarts(); }
  long results_shown() const { return results_shown_; }
  int curves_drawn() const { return backend_.curves_drawn(); }
  long reports() const { return reports_; }
  long printer_faults() const { return printer_faults_; }

 private:
  StressBackend backend_;
  platform::Console console_;
  long reports_ = 0;
  long printer_faults_ = 0;
  platform::PrinterPort printer_;
  Program program_;
  Watch watch_;
  long results_shown_ = 0;
};

// A million keys in all; a fifth of it under AddressSanitizer, which is some
// twenty times slower. ZELVO_STRESS_KEYS sets the keys per seed for longer
// runs by hand.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kKeysPerSeed = 50'000;
#else
constexpr long kKeysPerSeed = 250'000;
#endif

long KeysPerSeed() {
  if (const char* keys = std::getenv("ZELVO_STRESS_KEYS")) return std::atol(keys);
  return kKeysPerSeed;
}

class KeyStreamStress : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(KeyStreamStress, EveryKeyLeavesTheProgramSound) {
  const long key_count = KeysPerSeed();
  StressRun run(GetParam(), key_count);
  const bool still_running = run.RunToTheEndOfTheStream();
  ASSERT_TRUE(run.watch().failure().empty()) << run.watch().failure();
  ASSERT_TRUE(still_running) << "the program ended after key " << run.watch().keys_given();
  EXPECT_EQ(run.watch().keys_given(), key_count);
  // The stream reached the deep places: results, curve, reports, error
  // windows, restarts.
  EXPECT_GT(run.results_shown(), 0);
  EXPECT_GT(run.curves_drawn(), 0);
  EXPECT_GT(run.reports(), 0);
  EXPECT_GT(run.printer_faults(), 0);
  EXPECT_GT(run.restarts(), 0);
  RecordProperty("results_shown", std::to_string(run.results_shown()));
  RecordProperty("curves_drawn", std::to_string(run.curves_drawn()));
  RecordProperty("reports", std::to_string(run.reports()));
  RecordProperty("printer_faults", std::to_string(run.printer_faults()));
  RecordProperty("restarts", std::to_string(run.restarts()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyStreamStress, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zelvo::program
