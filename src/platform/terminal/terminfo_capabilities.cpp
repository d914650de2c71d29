#include "platform/terminal/terminfo_capabilities.h"

#include <unistd.h>

#include <string_view>

// term.h defines macros for every capability name (columns, lines, ...), so
// it comes last and nothing below uses such a name.
#include <term.h>

namespace zelvo::platform {
namespace {

bool HasString(const char* name) {
  const char* value = tigetstr(name);
  // nullptr: absent; (char*)-1: not a string capability.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

// Whether the entry's rep, given 'x' five times, is what the renderer would
// send: "x" and then CSI 4 b (ECMA-48 REP). Another form is not used.
bool RepeatsAsTheRendererDoes() {
  if (!HasString("rep")) return false;
  const char* formatted = tiparm(tigetstr("rep"), 'x', 5);
  return formatted != nullptr && std::string_view(formatted) == "x\x1b[4b";
}

}  // namespace

TerminfoCapabilities ReadTerminfoCapabilities(const std::string& term) {
  TerminfoCapabilities capabilities;
  int status = 0;
  // With a status pointer an unknown terminal is reported, not fatal.
  if (term.empty() || setupterm(term.c_str(), STDOUT_FILENO, &status) != 0 || status != 1) {
    return capabilities;
  }
  capabilities.known = true;
  capabilities.cursor_addressing = HasString("cup");
  capabilities.back_colour_erase = tigetflag("bce") > 0;
  capabilities.erase_characters = HasString("ech");
  capabilities.erase_to_line_end = HasString("el");
  capabilities.repeat_character = RepeatsAsTheRendererDoes();
  del_curterm(cur_term);
  return capabilities;
}

std::optional<std::string> WhyTerminalCannotRun(std::string_view term,
                                                const TerminfoCapabilities& capabilities) {
  if (term.empty()) {
    return "TERM is not set, so the type of the terminal is not known; set it (for example "
           "TERM=xterm-256color)";
  }
  const std::string name(term);
  if (name == "dumb" || (capabilities.known && !capabilities.cursor_addressing)) {
    return "the terminal type '" + name +
           "' cannot place the cursor, which ZELVO needs; run it in a terminal such as xterm "
           "(TERM=xterm-256color)";
  }
  return std::nullopt;
}

}  // namespace zelvo::platform
