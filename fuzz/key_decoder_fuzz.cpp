// Raw terminal bytes through the key decoder: the keys are the same whether
// the bytes arrive at once, byte by byte, or in pieces cut where the fuzz
// bytes say (but never right after an Esc, which a read ending there makes a
// key of its own); with the built-in forms alone and with a terminal's own
// key strings on top. Never a crash, never a hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/console/key.h"
#include "platform/terminal/key_decoder.h"

namespace {

using zelvo::platform::DecodeInPieces;
using zelvo::platform::Extended;
using zelvo::platform::FunctionKey;
using zelvo::platform::Key;
using zelvo::platform::PiecesNotEndingInEsc;
using zelvo::platform::TerminalKeyString;

// Key strings as terminfo gives them for the Linux console and rxvt, some a
// prefix of the built-in forms or of each other.
const std::vector<TerminalKeyString>& TerminalStrings() {
  static const std::vector<TerminalKeyString> strings = {
      {"\x1b[[A", FunctionKey(1)},
      {"\x1b[[B", FunctionKey(2)},
      {"\x1b[[[1", FunctionKey(3)},
      {"\x1bOw", FunctionKey(9)},
      {"\x1b[2~", Extended(zelvo::platform::keys::kInsert)},
      {"\x1b[1;5", FunctionKey(4)},
      {"\x1b[7~", Extended(zelvo::platform::keys::kHome)},
      {"\x1b[11^", FunctionKey(5)},
  };
  return strings;
}

std::string Names(const std::vector<Key>& keys) {
  std::string names;
  for (const Key key : keys) names += " " + zelvo::platform::KeyName(key);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Cuts of 0 to 7 bytes, read from the last byte backwards so that where a
  // piece ends does not follow from the bytes it holds.
  std::vector<size_t> cuts;
  for (size_t i = size; i-- > 0;) cuts.push_back(data[i] % 8);
  const std::vector<size_t> pieces = PiecesNotEndingInEsc(bytes, cuts);
  const std::vector<size_t> byte_by_byte =
      PiecesNotEndingInEsc(bytes, std::vector<size_t>(size, 1));

  for (const bool with_terminal_strings : {false, true}) {
    const std::vector<TerminalKeyString> none;
    const auto& strings = with_terminal_strings ? TerminalStrings() : none;
    const std::vector<Key> whole = DecodeInPieces(bytes, {}, strings);
    const auto about = [&] {
      return "keys of " + zelvo::fuzzing::Shown(bytes) +
             (with_terminal_strings ? " with" : " without") + " terminal key strings: whole" +
             Names(whole);
    };
    const std::vector<Key> single = DecodeInPieces(bytes, byte_by_byte, strings);
    zelvo::fuzzing::Expect(single == whole,
                           [&] { return about() + ", byte by byte" + Names(single); });
    const std::vector<Key> cut = DecodeInPieces(bytes, pieces, strings);
    zelvo::fuzzing::Expect(cut == whole, [&] { return about() + ", in pieces" + Names(cut); });
  }
  return 0;
}
