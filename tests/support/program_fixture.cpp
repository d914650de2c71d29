/*
 * Wires the program to scripted keys and an in-memory printer, and turns running out of keys into
 * a plain return value. Run notes that ending, and the cell readers all go through Screen, which
 * picks the screen to match.
 */
#include "support/program_fixture.h"

#include "errors/program_error.h"

namespace zelvo::testing {

ProgramFixture::ProgramFixture()
    : console(backend), printer(RecordingDestination(printed)), program(console, printer) {}

const platform::TextScreen& ProgramFixture::Screen() const {
  return stopped_waiting_ ? backend.screen_at_end() : console.Screen();
}

bool ProgramFixture::Run() {
  try {
    program.RunProgram();
    return true;
  } catch (const platform::InputClosed&) {
    stopped_waiting_ = true;
    return false;
  }
}

std::string ProgramFixture::Text(int row, int first_column, int last_column) const {
  std::string text;
  for (int column = first_column; column <= last_column; ++column) {
    // Both end columns count, so 25 to 26 gives two characters.
    text.push_back(static_cast<char>(Screen().At(row, column).code));
  }
  return text;
}

std::uint8_t ProgramFixture::Attribute(int row, int column) const {
  return Screen().At(row, column).attribute;
}

std::uint8_t ProgramFixture::Code(int row, int column) const {
  return Screen().At(row, column).code;
}

}  // namespace zelvo::testing
