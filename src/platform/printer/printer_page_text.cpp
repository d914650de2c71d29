/*
 * Builds text from printed sheets line by line, taking raw printer bytes through
 * InterpretPrinterBytes first. Sheets follow one another without a mark of their own.
 */
#include "platform/printer/printer_page_text.h"

#include <algorithm>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

void AppendLine(std::string& text, const PrintedLine& line) {
  // Sorted on a copy, because a carriage return or backspace lets characters be struck out of
  // order; the stable sort keeps the striking order at one position, so the first one met there is
  // the first struck.
  std::vector<PrintedCharacter> shown = line.characters;
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.position < b.position; });
  const PrintedCharacter* last = nullptr;
  std::u32string glyphs;
  for (const auto& character : shown) {
    if (last != nullptr && character.position == last->position) {
      if (glyphs.back() == U' ') glyphs.back() = character.glyph;
      continue;
    }
    glyphs.push_back(character.glyph);
    last = &character;
  }
  for (char32_t glyph : glyphs) AppendUtf8(text, glyph);
  if (line.ended) text.push_back('\n');
}

}  // namespace

std::string PrinterPageText(const std::vector<PrintedSheet>& sheets) {
  std::string text;
  for (const auto& sheet : sheets) {
    for (const auto& line : sheet.lines) AppendLine(text, line);
  }
  return text;
}

std::string PrinterPageText(std::string_view printer_bytes) {
  return PrinterPageText(InterpretPrinterBytes(printer_bytes));
}

}  // namespace zelvo::platform
