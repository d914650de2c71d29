/*
 * Sets the bold flag on printed lines whose whole text equals one of the given notes. Each line is
 * rebuilt as UTF-8 and trimmed like the notes before the two are compared, so indentation and
 * frames do not matter.
 */
#include "pdf/bold_notes.h"

#include <algorithm>

#include "platform/text/cp437.h"

namespace zelvo::pdf {
namespace {

bool IsBoxCharacter(char32_t glyph) {
  return glyph >= U'\u2500' && glyph <= U'\u259F';
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The line as UTF-8, frame characters as blanks, trimmed.
std::string TextOf(const platform::PrintedLine& line) {
  std::string text;
  for (const auto& character : line.characters) {
    platform::AppendUtf8(text, IsBoxCharacter(character.glyph) ? U' ' : character.glyph);
  }
  return Trimmed(text);
}

}  // namespace

void EmboldenNoteLines(std::vector<platform::PrintedSheet>& sheets,
                       const std::vector<std::string>& note_lines) {
  std::vector<std::string> notes;
  for (const std::string& note : note_lines) notes.push_back(Trimmed(note));
  if (notes.empty()) return;
  for (auto& sheet : sheets) {
    for (auto& line : sheet.lines) {
      const std::string text = TextOf(line);
      // Empty text is skipped first: a blank note trims to an empty string and would otherwise
      // match each empty row of a frame.
      if (text.empty() || std::find(notes.begin(), notes.end(), text) == notes.end()) continue;
      for (auto& character : line.characters) {
        if (!IsBoxCharacter(character.glyph)) character.bold = true;
      }
    }
  }
}

}  // namespace zelvo::pdf
