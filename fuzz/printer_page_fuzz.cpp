// Raw bytes through the printer-page interpreter: whatever arrives, every
// character lands on the paper inside its line, a sheet holds at most its
// 66 lines, and the page grows no faster than the bytes (each byte strikes
// at most one character, a new sheet takes a form feed or a full sheet of
// line feeds). Never a crash, never a hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/printer/printer_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace zelvo::platform;
  using zelvo::fuzzing::Expect;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto sheets = InterpretPrinterBytes(bytes);
  const auto about = [&] { return "the page of " + zelvo::fuzzing::Shown(bytes); };
  Expect(!sheets.empty() && sheets.size() <= size + 1,
         [&] { return about() + " has " + std::to_string(sheets.size()) + " sheets"; });
  size_t characters = 0;
  for (const PrintedSheet& sheet : sheets) {
    Expect(sheet.lines.size() <= static_cast<size_t>(kPrinterLinesPerSheet), [&] {
      return about() + " has a sheet of " + std::to_string(sheet.lines.size()) + " lines";
    });
    for (const PrintedLine& line : sheet.lines) {
      for (const PrintedCharacter& character : line.characters) {
        Expect(character.position >= 0 && character.width > 0 &&
                   character.position + character.width <= kPrinterLineUnits,
               [&] {
                 return about() + " strikes a character at " + std::to_string(character.position) +
                        ", width " + std::to_string(character.width);
               });
        ++characters;
      }
    }
  }
  Expect(characters <= size,
         [&] { return about() + " strikes " + std::to_string(characters) + " characters"; });
  return 0;
}
