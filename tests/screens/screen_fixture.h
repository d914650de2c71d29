#pragma once
// A scripted console for the entry screen tests. Keys are queued by name
// ("Down Down 4 0 Enter"); the soft key F9 is a "look" key that records the
// whole screen while a screen waits for a key and never reaches it.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "platform/text/text_screen.h"
#include "support/screen_reading.h"
#include "support/scripted_backend.h"

namespace zelvo::screens::testing {

inline constexpr const char* kLook = "F9";
inline constexpr std::uint8_t kEntryColours = platform::TextAttribute(7, 1);
inline constexpr std::uint8_t kHighlight = platform::TextAttribute(1, 7);
inline constexpr std::uint8_t kTitle = platform::TextAttribute(15, 1);
inline constexpr std::uint8_t kBlinkingTitle = platform::TextAttribute(31, 1);
inline constexpr std::uint8_t kDefaults = platform::TextAttribute(0, 2);

struct Sight {
  platform::TextScreen screen;
  int cursor_row = 0;
  int cursor_column = 0;
  int open_windows = 0;

  std::string Text(int row, int column, size_t length) const {
    std::string text;
    for (int c = column; c < column + static_cast<int>(length); ++c) {
      text.push_back(static_cast<char>(screen.At(row, c).code));
    }
    return text;
  }
  std::uint8_t Attribute(int row, int column) const { return screen.At(row, column).attribute; }
  // Whether every cell of the text at (row, column) has the attribute.
  bool Coloured(int row, int column, size_t length, std::uint8_t attribute) const {
    for (int c = column; c < column + static_cast<int>(length); ++c) {
      if (Attribute(row, c) != attribute) return false;
    }
    return true;
  }
};

class ScreenTest : public ::testing::Test {
 public:
  ScreenTest() : console(backend) {
    model::LoadTables(tables);
    // A background that none of the screens' windows uses.
    console.FillArea(1, 1, platform::kScreenRows, platform::kScreenColumns, '.',
                     platform::TextAttribute(14, 0));
    console.SetSoftKeyHandler(9, [this] { sights.push_back(LookNow()); });
    console.SetSoftKeyTrapping(9, true);
  }

  // Key names separated by blanks.
  ScreenTest& Keys(std::string_view names) {
    std::istringstream stream{std::string(names)};
    for (std::string name; stream >> name;) backend.Press(name);
    return *this;
  }
  ScreenTest& Type(std::string_view text) {
    backend.Type(text);
    return *this;
  }
  ScreenTest& Repeat(std::string_view name, int times) {
    for (int i = 0; i < times; ++i) backend.Press(name);
    return *this;
  }
  ScreenTest& Look() { return Keys(kLook); }

  Sight LookNow() const {
    return Sight{console.Screen(), console.CursorRow(), console.CursorColumn(),
                 console.OpenWindowCount()};
  }

  // The one look a test took.
  const Sight& OnlySight() const {
    EXPECT_EQ(sights.size(), 1u);
    return sights.at(0);
  }

  platform::ScriptedBackend backend;
  platform::Console console;
  model::CaseRecord record;
  model::Tables tables;
  std::vector<Sight> sights;
};

// What a failing text check shows: where, got and want.
inline ::testing::AssertionResult TextAt(const Sight& sight, int row, int column,
                                         std::string_view want) {
  const std::string got = sight.Text(row, column, want.size());
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at row " << row << ", column " << column << ": got \""
                                       << got << "\", want \"" << want << "\"";
}

// Whether two screens hold the same cells; names the first that differs.
inline ::testing::AssertionResult SameCells(const Sight& got, const Sight& want) {
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      const platform::Cell a = got.screen.At(row, column), b = want.screen.At(row, column);
      if (a != b) {
        return ::testing::AssertionFailure()
               << "cell at row " << row << ", column " << column << ": got code " << int{a.code}
               << " attribute " << int{a.attribute} << ", want code " << int{b.code}
               << " attribute " << int{b.attribute};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zelvo::screens::testing
