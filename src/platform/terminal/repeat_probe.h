#pragma once
// Whether the terminal repeats a UTF-8 character with REP as it does an
// ASCII one. terminfo's rep cannot say (it sends its character as one
// byte), and terminals differ: those built on VTE repeat any character,
// xterm only those below 256, tmux nothing after a UTF-8 one. So the
// program asks: it draws a frame line's character, repeats it once and asks
// where the cursor stands. Until the answer comes, UTF-8 cells are never
// repeated.

#include <optional>
#include <string_view>

#include "platform/terminal/key_parsers.h"
#include "platform/terminal/terminal_renderer.h"

namespace zelvo::platform {

// Whether the question is worth asking: the terminal takes UTF-8 and has rep.
bool AsksAboutUtf8Repeats(const TerminalLook& look);

// The question. It draws on row 2 of the screen the program is about to
// clear with its first frame, so it goes out just before that.
std::string_view Utf8RepeatQuestion();

// What a cursor report answers: nothing when it is no answer to the
// question (another row), otherwise whether the character was repeated.
std::optional<bool> Utf8RepeatsFrom(CursorReport report);

}  // namespace zelvo::platform
