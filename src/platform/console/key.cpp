/*
 * Translates between keys and their names through one table, which both functions search first.
 * What it lacks follows simple rules: KeyFromName takes a single character as itself, and KeyName
 * gives the character or a numbered form.
 */
#include "platform/console/key.h"

#include <array>
#include <utility>

namespace zelvo::platform {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"F1", FunctionKey(1)},
    NamedKey{"F2", FunctionKey(2)},
    NamedKey{"F3", FunctionKey(3)},
    NamedKey{"F4", FunctionKey(4)},
    NamedKey{"F5", FunctionKey(5)},
    NamedKey{"F6", FunctionKey(6)},
    NamedKey{"F7", FunctionKey(7)},
    NamedKey{"F8", FunctionKey(8)},
    NamedKey{"F9", FunctionKey(9)},
    NamedKey{"F10", FunctionKey(10)},
    NamedKey{"Up", Extended(keys::kUp)},
    NamedKey{"Down", Extended(keys::kDown)},
    NamedKey{"Left", Extended(keys::kLeft)},
    NamedKey{"Right", Extended(keys::kRight)},
    NamedKey{"Home", Extended(keys::kHome)},
    NamedKey{"End", Extended(keys::kEnd)},
    NamedKey{"PgUp", Extended(keys::kPageUp)},
    NamedKey{"PgDn", Extended(keys::kPageDown)},
    NamedKey{"Ins", Extended(keys::kInsert)},
    NamedKey{"Del", Extended(keys::kDelete)},
    NamedKey{"Enter", Char(keys::kEnter)},
    NamedKey{"Esc", Char(keys::kEsc)},
    NamedKey{"Backspace", Char(keys::kBackspace)},
    NamedKey{"Tab", Char(keys::kTab)},
    NamedKey{"Space", Char(' ')},
};

}  // namespace

// Names must match exactly, case included: "Up" is the arrow key, while "up" gives nullopt, as
// does an empty name.
std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  // The cast keeps bytes above 127 from turning into negative codes.
  if (name.size() == 1) return Char(static_cast<std::uint8_t>(name[0]));
  return std::nullopt;
}

std::string KeyName(Key key) {
  // Searching the table first makes the blank "Space" and code 13 style control keys their names,
  // before the rules below see them.
  for (const auto& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  // An extended key's code is no character, so it must be caught before the printable test:
  // extended code 65 would otherwise read as "A".
  if (key.extended) return "Ext" + std::to_string(key.code);
  if (key.code >= 32 && key.code < 127) return std::string(1, static_cast<char>(key.code));
  return "Code" + std::to_string(key.code);
}

}  // namespace zelvo::platform
