#pragma once
// What the terminal's terminfo entry says about drawing: whether the program
// can run on it at all, and which erase and repeat operations it may use.

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::platform {

struct TerminfoCapabilities {
  // TERM names an entry in the terminfo database.
  bool known = false;
  bool cursor_addressing = false;  // cup
  bool back_colour_erase = false;  // bce: erased cells take the background set
  bool erase_characters = false;   // ech
  bool erase_to_line_end = false;  // el
  // rep, in the form the renderer sends: the character, then CSI n-1 b.
  bool repeat_character = false;
};

// The entry of the terminal type `term`; nothing known when there is none.
TerminfoCapabilities ReadTerminfoCapabilities(const std::string& term);

// Why a terminal of type `term` (from TERM; empty when unset) cannot run the
// program, as one line for stderr; nullopt when it can. A type without an
// entry on this machine runs on the ANSI sequences the terminals of today
// take, without erasing.
std::optional<std::string> WhyTerminalCannotRun(std::string_view term,
                                                const TerminfoCapabilities& capabilities);

}  // namespace zelvo::platform
