// Bytes the program sends to a terminal: the real program on a backend that
// renders every Present through the terminal renderer, as the terminal
// backend does, and counts the bytes instead of writing them. The session
// passes the title screen, types into the Company field of the project
// information screen and opens and closes the F1 help window there.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "errors/program_error.h"
#include "platform/console/backend.h"
#include "platform/console/console.h"
#include "platform/printer/printer_port.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/terminal/terminfo_capabilities.h"
#include "program/program.h"

namespace {

using namespace zelvo;

// What the keys of the session do; the bytes of a Present count for the
// phase of the key handed out last.
enum Phase : std::size_t { kTitle, kToProject, kTyping, kHelpOpen, kHelpClose, kRest, kPhaseCount };

struct ScriptKey {
  platform::Key key;
  Phase phase;
};

class CountingTerminalBackend : public platform::Backend {
 public:
  CountingTerminalBackend(std::deque<ScriptKey> keys, platform::TerminalLook look)
      : keys_(std::move(keys)), look_(look) {}

  void Present(const platform::TextScreen& text,
               const platform::GraphicsScreen* graphics) override {
    bytes_[phase_] +=
        renderer_.Render(platform::ComposeScreen(text, graphics, look_), look_).size();
  }
  platform::Key WaitKey() override {
    if (keys_.empty()) throw platform::InputClosed{};
    const ScriptKey next = keys_.front();
    keys_.pop_front();
    phase_ = next.phase;
    return next.key;
  }
  // The terminal backend sends BEL.
  void Beep() override { ++bytes_[phase_]; }
  void Pause(int) override {}
  platform::CalendarDate Today() override { return {2026, 3, 7}; }

  std::size_t Bytes(Phase phase) const { return bytes_[phase]; }

 private:
  std::deque<ScriptKey> keys_;
  platform::TerminalLook look_;
  platform::TerminalRenderer renderer_;
  Phase phase_ = kTitle;
  std::array<std::size_t, kPhaseCount> bytes_{};
};

class NoPrinter : public platform::PrinterDestination {
 public:
  void Send(std::string_view) override {}
  void Finish() override {}
  void Abandon() noexcept override {}
};

// As long as the field: nothing typed is refused.
constexpr std::string_view kCompanyName = "QUON ENGINEERING PIPE CO.";
static_assert(kCompanyName.size() == 25);

std::deque<ScriptKey> SessionKeys() {
  std::deque<ScriptKey> keys;
  keys.push_back({platform::Char(' '), kToProject});  // past the title screen
  for (char ch : kCompanyName) {
    keys.push_back({platform::Char(static_cast<std::uint8_t>(ch)), kTyping});
  }
  keys.push_back({platform::FunctionKey(1), kHelpOpen});
  keys.push_back({platform::Char(' '), kHelpClose});
  keys.push_back({platform::Char(platform::keys::kEsc), kRest});
  return keys;
}

// UTF-8 with braille graphics on xterm-256color (back-colour erase, ECH,
// EL): a terminal of today in a UTF-8 locale.
void BM_TerminalBytesOfProjectScreen(benchmark::State& state) {
  platform::TerminalLook look{};
  look.capabilities = platform::ReadTerminfoCapabilities("xterm-256color");
  std::size_t typing = 0, help_open = 0, help_close = 0, first_screen = 0;
  for (auto _ : state) {
    CountingTerminalBackend backend(SessionKeys(), look);
    platform::Console console(backend);
    platform::PrinterPort printer(std::make_unique<NoPrinter>());
    program::Program program(console, printer);
    try {
      program.RunProgram();
    } catch (const platform::InputClosed&) {
      // The keys ran out: the end of the session.
    }
    if (program.state().record.CompanyName != kCompanyName) {
      throw std::logic_error("the Company field got '" + program.state().record.CompanyName +
                             "', not what was typed");
    }
    first_screen = backend.Bytes(kTitle);
    typing = backend.Bytes(kTyping);
    help_open = backend.Bytes(kHelpOpen);
    help_close = backend.Bytes(kHelpClose);
  }
  state.counters["bytes_per_typed_char"] =
      static_cast<double>(typing) / static_cast<double>(kCompanyName.size());
  state.counters["help_open_bytes"] = static_cast<double>(help_open);
  state.counters["help_close_bytes"] = static_cast<double>(help_close);
  state.counters["help_open_close_bytes"] = static_cast<double>(help_open + help_close);
  state.counters["title_screen_bytes"] = static_cast<double>(first_screen);
}
BENCHMARK(BM_TerminalBytesOfProjectScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
