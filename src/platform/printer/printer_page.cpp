/*
 * Plays a printer's byte stream onto sheets held in memory. An Interpreter takes one stream, and
 * its Run hands each byte to Take: a printable byte is struck at the current place, a control byte
 * moves that place or changes a mode, and an escape passes the next byte to Command, which reads
 * its arguments from the same stream. Modes, line index and position are shared state, so a
 * character's place, width and style follow from the bytes before it. A stream cut short inside a
 * command ends without an error.
 */
#include "platform/printer/printer_page.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/cp437.h"

namespace zelvo::platform {
namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kShiftOut = 14;        // double width to the end of the line
constexpr std::uint8_t kShiftIn = 15;         // condensed
constexpr std::uint8_t kDeviceControl2 = 18;  // condensed off
constexpr std::uint8_t kDeviceControl4 = 20;  // line's double width off
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kDelete = 127;

// ESC ! n, one bit per mode.
constexpr int kMasterElite = 0x01;
constexpr int kMasterCondensed = 0x04;
constexpr int kMasterEmphasized = 0x08;
constexpr int kMasterDoubleStrike = 0x10;
constexpr int kMasterDoubleWidth = 0x20;
constexpr int kMasterItalic = 0x40;
constexpr int kMasterUnderline = 0x80;

// How many argument bytes follow ESC and a command byte that this page
// does not act on (bit images and tab lists are counted separately).
int FixedArgumentCount(std::uint8_t command) {
  // An argument left in the stream would be taken as text: after ESC J, the byte 36 would be
  // struck as a dollar sign. A command not listed here counts as having none.
  switch (command) {
    case '$':   // absolute position n1 n2
    case '\\':  // relative position n1 n2
    case 'e':
    case 'f':
    case '?':
    case '%':
      return 2;
    case '3':
    case 'A':
    case 'J':
    case 'N':
    case 'Q':
    case 'R':
    case 'S':
    case 'U':
    case 'a':
    case 'i':
    case 'j':
    case 'k':
    case 'l':
    case 'p':
    case 'r':
    case 's':
    case 't':
    case 'w':
    case 'x':
      return 1;
    case ':':
      return 3;
    default:
      return 0;
  }
}

class Interpreter {
 public:
  explicit Interpreter(std::string_view bytes) : bytes_(bytes) { sheets_.emplace_back(); }

  std::vector<PrintedSheet> Run() {
    while (at_ < bytes_.size()) Take(Next());
    return std::move(sheets_);
  }

 private:
  // Needs at_ below the size; the callers test that first. The cast keeps bytes 128 to 255
  // positive where char is signed.
  std::uint8_t Next() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  void Skip(size_t count) { at_ = std::min(bytes_.size(), at_ + count); }
  // The next byte as an argument; 0 past the end.
  int Argument() { return at_ < bytes_.size() ? Next() : 0; }

  // A line comes into being only when something is struck on it or a line feed ends it. The
  // reference holds only until the lines grow or a sheet is added.
  PrintedLine& CurrentLine() {
    auto& lines = sheets_.back().lines;
    if (lines.size() <= line_) lines.resize(line_ + 1);
    return lines[line_];
  }

  // Elite wins over condensed when both are set. The two double-width flags do not add up:
  // condensed with either or both is 14 units.
  int CharacterWidth() const {
    int width = elite_ ? kEliteWidth : condensed_ ? kCondensedWidth : kPicaWidth;
    return double_width_ || line_double_width_ ? 2 * width : width;
  }

  void Strike(std::uint8_t byte) {
    // In pica the 80th character starts at 948 and ends at 960, which still fits; only an 81st
    // moves the paper. A carriage return and line feed right after 80 characters therefore leave
    // no blank line.
    const int width = CharacterWidth();
    // A full line is printed and the paper moved on before the next one.
    if (position_ + width > kPrinterLineUnits) LineFeed();
    CurrentLine().characters.push_back({Cp437ToUnicode(byte), position_, width,
                                        emphasized_ || double_strike_, italic_, underline_});
    position_ += width;
  }

  void LineFeed() {
    CurrentLine().ended = true;
    position_ = 0;
    line_double_width_ = false;
    if (++line_ == static_cast<size_t>(kPrinterLinesPerSheet)) NewSheet();
  }

  void FormFeed() {
    auto& lines = sheets_.back().lines;
    // A line nothing was struck on is not created here, so a form feed at the start of a line adds
    // no blank line to the sheet.
    if (line_ < lines.size()) lines[line_].ended = true;
    position_ = 0;
    line_double_width_ = false;
    NewSheet();
  }

  void NewSheet() {
    sheets_.emplace_back();
    line_ = 0;
  }

  void Reset() {
    emphasized_ = double_strike_ = double_width_ = line_double_width_ = false;
    condensed_ = elite_ = italic_ = underline_ = false;
  }

  // Replaces seven modes at once, so a bit that is 0 switches its mode off. With 40 (0x28)
  // emphasized and double width are on and the rest off; the double width that lasts to the end of
  // a line is not touched.
  void MasterSelect(int modes) {
    elite_ = (modes & kMasterElite) != 0;
    condensed_ = (modes & kMasterCondensed) != 0;
    emphasized_ = (modes & kMasterEmphasized) != 0;
    double_strike_ = (modes & kMasterDoubleStrike) != 0;
    double_width_ = (modes & kMasterDoubleWidth) != 0;
    italic_ = (modes & kMasterItalic) != 0;
    underline_ = (modes & kMasterUnderline) != 0;
  }

  void Take(std::uint8_t byte) {
    switch (byte) {
      case kEscape:
        // An escape as the last byte gives command 0, which does nothing.
        return Command(static_cast<std::uint8_t>(Argument()));
      case kLineFeed:
        return LineFeed();
      case kFormFeed:
        return FormFeed();
      case kCarriageReturn:
        position_ = 0;
        return;
      case kBackspace:
        // Steps back by the width now in force, not that of the last character, and stops at the
        // margin; nothing struck is removed.
        position_ = std::max(0, position_ - CharacterWidth());
        return;
      case kShiftOut:
        line_double_width_ = true;
        return;
      case kDeviceControl4:
        line_double_width_ = false;
        return;
      case kShiftIn:
        condensed_ = true;
        return;
      case kDeviceControl2:
        condensed_ = false;
        return;
      default:
        if (byte >= 32 && byte != kDelete) Strike(byte);
    }
  }

  // A bit image: n1 n2 give the count of columns, each `bytes_per_column`.
  void SkipBitImage(int bytes_per_column) {
    // Read in two statements because the low byte comes first: 200 and 1 stand for 456 columns,
    // which is 912 bytes at two per column.
    const int low = Argument();
    const int high = Argument();
    Skip(static_cast<size_t>(bytes_per_column) * static_cast<size_t>(low + 256 * high));
  }

  void SkipThroughNul() {
    while (at_ < bytes_.size() && Next() != 0) {
    }
  }

  void Command(std::uint8_t command) {
    switch (command) {
      case '@':
        return Reset();
      case 'E':
        emphasized_ = true;
        return;
      case 'F':
        emphasized_ = false;
        return;
      case 'G':
        double_strike_ = true;
        return;
      case 'H':
        double_strike_ = false;
        return;
      case 'W':
        double_width_ = (Argument() & 1) != 0;  // 0 or 1, as a byte or a digit
        return;
      case '-':
        underline_ = (Argument() & 1) != 0;
        return;
      case '4':
        italic_ = true;
        return;
      case '5':
        italic_ = false;
        return;
      case 'M':
        elite_ = true;
        return;
      case 'P':
        elite_ = false;
        return;
      case kShiftIn:
        condensed_ = true;
        return;
      case kShiftOut:
        line_double_width_ = true;
        return;
      case '!':
        return MasterSelect(Argument());
      case 'K':
      case 'L':
      case 'Y':
      case 'Z':
        return SkipBitImage(1);
      case '*':
        Argument();  // density
        return SkipBitImage(1);
      case '^':
        Argument();
        return SkipBitImage(2);
      case 'B':
      case 'D':
        return SkipThroughNul();
      case 'b':
        Argument();
        return SkipThroughNul();
      case 'C':
        // ESC C n in lines, ESC C 0 n in inches.
        if (Argument() == 0) Argument();
        return;
      default:
        Skip(static_cast<size_t>(FixedArgumentCount(command)));
    }
  }

  std::string_view bytes_;
  size_t at_ = 0;
  std::vector<PrintedSheet> sheets_;
  size_t line_ = 0;
  int position_ = 0;
  bool emphasized_ = false;
  bool double_strike_ = false;
  bool double_width_ = false;
  bool line_double_width_ = false;
  bool condensed_ = false;
  bool elite_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

}  // namespace

std::vector<PrintedSheet> InterpretPrinterBytes(std::string_view printer_bytes) {
  return Interpreter(printer_bytes).Run();
}

}  // namespace zelvo::platform
