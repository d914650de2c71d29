#include "support/program_fixture.h"

#include "platform/program_error.h"

namespace zelvo::testing {

ProgramFixture::ProgramFixture()
    : console(backend), printer(RecordingDestination(printed)), program(console, printer) {}

bool ProgramFixture::Run() {
  try {
    program.RunProgram();
    return true;
  } catch (const platform::InputClosed&) {
    return false;
  }
}

std::string ProgramFixture::Text(int row, int first_column, int last_column) const {
  std::string text;
  for (int column = first_column; column <= last_column; ++column) {
    text.push_back(static_cast<char>(console.Screen().At(row, column).code));
  }
  return text;
}

std::uint8_t ProgramFixture::Attribute(int row, int column) const {
  return console.Screen().At(row, column).attribute;
}

std::uint8_t ProgramFixture::Code(int row, int column) const {
  return console.Screen().At(row, column).code;
}

}  // namespace zelvo::testing
