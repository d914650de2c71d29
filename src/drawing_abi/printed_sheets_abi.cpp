/*
 * Flattens printed sheets into nested C arrays of pointer and count, and rebuilds them from that
 * form. PrintedSheetsAbi works from the inside out: characters first, then the lines that point at
 * them, then the sheets that point at the lines, so no address is taken of a list that still
 * grows. PrintedSheetsOf copies everything back, so its result holds no pointer into the view.
 */
#include "drawing_abi/printed_sheets_abi.h"

namespace zelvo::drawing {

using platform::PrintedCharacter;
using platform::PrintedLine;
using platform::PrintedSheet;

PrintedSheetsAbi::PrintedSheetsAbi(const std::vector<PrintedSheet>& sheets) {
  for (const PrintedSheet& sheet : sheets) {
    for (const PrintedLine& line : sheet.lines) {
      auto& characters = characters_.emplace_back();
      characters.reserve(line.characters.size());
      for (const PrintedCharacter& c : line.characters) {
        characters.push_back(
            {static_cast<uint32_t>(c.glyph), c.position, c.width, c.bold, c.italic, c.underline});
      }
    }
  }
  // The character lists are all made, so their addresses hold from here on.
  size_t next_line = 0;
  // characters_ is flat over all sheets, so next_line runs on from sheet to sheet: with sheets of
  // 2 and 1 lines, the first takes lists 0 and 1, the second list 2.
  for (const PrintedSheet& sheet : sheets) {
    auto& lines = lines_.emplace_back();
    for (const PrintedLine& line : sheet.lines) {
      const auto& characters = characters_[next_line++];
      lines.push_back({characters.data(), characters.size(), line.ended});
    }
  }
  for (const auto& lines : lines_) sheets_.push_back({lines.data(), lines.size()});
  view_ = {sizeof(ZelvoPrintedSheets), sheets_.data(), sheets_.size()};
}

std::vector<PrintedSheet> PrintedSheetsOf(const ZelvoPrintedSheets& sheets) {
  std::vector<PrintedSheet> result(sheets.sheet_count);
  for (size_t s = 0; s < sheets.sheet_count; ++s) {
    const ZelvoPrintedSheet& sheet = sheets.sheets[s];
    auto& lines = result[s].lines;
    lines.resize(sheet.line_count);
    for (size_t l = 0; l < sheet.line_count; ++l) {
      const ZelvoPrintedLine& line = sheet.lines[l];
      lines[l].ended = line.ended != 0;
      lines[l].characters.reserve(line.character_count);
      for (size_t i = 0; i < line.character_count; ++i) {
        const ZelvoPrintedCharacter& c = line.characters[i];
        lines[l].characters.push_back({static_cast<char32_t>(c.glyph), c.position, c.width,
                                       c.bold != 0, c.italic != 0, c.underline != 0});
      }
    }
  }
  return result;
}

}  // namespace zelvo::drawing
