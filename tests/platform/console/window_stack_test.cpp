/*
 * Opens, fills and closes windows on a text screen held in memory and compares the cells with what
 * was there before. Opening saves what lies beneath and closing puts it back, so windows must come
 * off in reverse order, the newest first. Screen rows and columns count from 1, while text
 * positions count from the open window's frame: row 1, column 1 is the first cell inside it. The
 * tests read the shared state directly, and some write the screen back by hand between steps.
 */
#include "platform/console/window_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

class WindowStackTest : public ::testing::Test {
 protected:
  // The stack works on the fixture's own state, so the tests see its writes there. The callback
  // given to it only counts the steps of an exploding window.
  WindowStackTest() : windows(state, [this] { ++explode_steps; }) {
    // A recognisable screen underneath: every cell differs.
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        // The letter follows the diagonal, while the attribute moves by 3 per row and 1 per
        // column, so cells put back one row or column off would not match. The largest attribute,
        // 25 * 3 + 80 = 155, fits its byte.
        state.screen.Put(row, column,
                         Cell{static_cast<std::uint8_t>('A' + (row + column) % 26),
                              static_cast<std::uint8_t>(row * 3 + column)});
      }
    }
  }
  std::string Text(int row, int first, int last) const {
    std::string text;
    for (int column = first; column <= last; ++column) {
      text.push_back(static_cast<char>(state.screen.At(row, column).code));
    }
    return text;
  }

  TextState state;
  int explode_steps = 0;
  // Must stay below state and explode_steps: it is built from the first, and its callback changes
  // the second.
  WindowStack windows;
};

// The second window overlaps the first and reaches further left, and the third covers the whole
// screen, so each close has to bring back parts of other windows as well as the background.
TEST_F(WindowStackTest, NestedOpenAndCloseRestoreTheScreenExactly) {
  state.screen.cursor_row = 3;
  state.screen.cursor_column = 7;
  const TextScreen before = state.screen;
  windows.Open({.top = 5,
                .left = 10,
                .height = 10,
                .width = 60,
                .text_attribute = 0x17,
                .frame_attribute = 0x47,
                .frame_style = FrameStyle::kDouble,
                .shadow_attribute = 0x08,
                .shadow_style = ShadowStyle::kShaded});
  // Taken with one window open, as the picture that must return once the two above it are closed.
  const TextScreen after_first = state.screen;
  windows.Open({.top = 8,
                .left = 3,
                .height = 12,
                .width = 40,
                .text_attribute = 0x30,
                .frame_attribute = 0x30,
                .frame_style = FrameStyle::kSingle,
                .shadow_attribute = 0x08,
                .shadow_style = ShadowStyle::kRecoloured,
                .explode = Explode::kFromCentre});
  windows.Open({.top = 1,
                .left = 1,
                .height = 25,
                .width = 80,
                .text_attribute = 0x07,
                .frame_attribute = 0x07,
                .frame_style = FrameStyle::kDoubleHorizontal});
  EXPECT_EQ(windows.Count(), 3);
  windows.Close();
  windows.Close();
  EXPECT_EQ(state.screen, after_first);
  // Closing also brings back the text attribute of the window that is now on top.
  EXPECT_EQ(state.current_attribute, 0x17);
  windows.Close();
  EXPECT_EQ(state.screen, before);        // the cursor is back where it was too
  EXPECT_EQ(state.current_attribute, 0);  // black on black with none left
  windows.Close();                        // closing with none open does nothing
  EXPECT_EQ(state.screen, before);
}

TEST_F(WindowStackTest, FramesOfEveryStyle) {
  struct Case {
    FrameStyle style;
    std::vector<std::uint8_t> corners_and_edges;  // tl tr bl br vertical horizontal
  };
  // The codes are the box-drawing characters of code page 437. The two mixed styles take their
  // vertical line from one plain style and their horizontal line from the other, with corners that
  // join the two.
  const std::vector<Case> cases = {
      {FrameStyle::kSingle, {218, 191, 192, 217, 179, 196}},
      {FrameStyle::kDouble, {201, 187, 200, 188, 186, 205}},
      {FrameStyle::kDoubleHorizontal, {213, 184, 212, 190, 179, 205}},
      {FrameStyle::kDoubleVertical, {214, 183, 211, 189, 186, 196}},
      {FrameStyle::kSolid, {219, 219, 219, 219, 219, 219}},
  };
  for (const auto& c : cases) {
    windows.Open({.top = 4,
                  .left = 6,
                  .height = 5,
                  .width = 10,
                  .text_attribute = 0x1F,
                  .frame_attribute = 0x4E,
                  .frame_style = c.style});
    SCOPED_TRACE(static_cast<int>(c.style));
    const auto& e = c.corners_and_edges;
    // The window spans rows 4 to 8 and columns 6 to 15, since 4 + 5 - 1 = 8 and 6 + 10 - 1 = 15.
    // These are its four corners, then a point on each side.
    EXPECT_EQ(state.screen.At(4, 6).code, e[0]);
    EXPECT_EQ(state.screen.At(4, 15).code, e[1]);
    EXPECT_EQ(state.screen.At(8, 6).code, e[2]);
    EXPECT_EQ(state.screen.At(8, 15).code, e[3]);
    EXPECT_EQ(state.screen.At(6, 6).code, e[4]);
    EXPECT_EQ(state.screen.At(6, 15).code, e[4]);
    EXPECT_EQ(state.screen.At(4, 10).code, e[5]);
    EXPECT_EQ(state.screen.At(8, 10).code, e[5]);
    EXPECT_EQ(state.screen.At(4, 6).attribute, 0x4E);
    EXPECT_EQ(state.screen.At(6, 10), (Cell{' ', 0x1F}));
    // A new window leaves the cursor on its first inside cell, one row and one column in from the
    // corner.
    EXPECT_EQ(state.screen.cursor_row, 5);
    EXPECT_EQ(state.screen.cursor_column, 7);
    // Closed in each round so that the next style is drawn on the same background.
    windows.Close();
  }
}

TEST_F(WindowStackTest, ShadowsCoverTheLowerLeft) {
  // Row 9, column 4 lies just left of the window, in the shadow; the cell is kept to check both
  // styles and the final restore.
  const Cell under = state.screen.At(9, 4);
  windows.Open({.top = 5,
                .left = 5,
                .height = 5,
                .width = 10,
                .text_attribute = 0x17,
                .frame_attribute = 0x17,
                .frame_style = FrameStyle::kSingle,
                .shadow_attribute = 0x08,
                .shadow_style = ShadowStyle::kRecoloured});
  // Style 1 recolours and keeps the characters: columns left-2, left-1 from
  // row top+1 to top+height, and row top+height from left-2 for width cells.
  EXPECT_EQ(state.screen.At(9, 4), (Cell{under.code, 0x08}));
  // The window covers rows 5 to 9 and columns 5 to 14, so its shadow takes columns 3 and 4 in rows
  // 6 to 10, and columns 3 to 12 in row 10. The two unequal checks look one cell outside that,
  // above its start and right of its end.
  EXPECT_EQ(state.screen.At(6, 3).attribute, 0x08);
  EXPECT_NE(state.screen.At(5, 3).attribute, 0x08);
  EXPECT_EQ(state.screen.At(10, 3).attribute, 0x08);
  EXPECT_EQ(state.screen.At(10, 12).attribute, 0x08);
  EXPECT_NE(state.screen.At(10, 13).attribute, 0x08);
  windows.Close();
  windows.Open({.top = 5,
                .left = 5,
                .height = 5,
                .width = 10,
                .text_attribute = 0x17,
                .frame_attribute = 0x17,
                .frame_style = FrameStyle::kSingle,
                .shadow_attribute = 0x08,
                .shadow_style = ShadowStyle::kShaded});
  // The shaded style replaces the character too, with code 176, the light shade of code page 437.
  EXPECT_EQ(state.screen.At(9, 4), (Cell{176, 0x08}));
  windows.Close();
  // Shadow cells lie outside the window's rectangle, so closing has to restore more than the
  // window itself.
  EXPECT_EQ(state.screen.At(9, 4), under);
}

TEST_F(WindowStackTest, TitlesAndCentredTextPositions) {
  windows.Open({.top = 5,
                .left = 1,
                .height = 10,
                .width = 50,
                .text_attribute = 0x17,
                .frame_attribute = 0x17,
                .frame_style = FrameStyle::kDouble});
  // Positions 1 to 3 are left, centre and right on the top frame line, and 4 to 6 the same on the
  // bottom one. Left titles start two columns in from the corner and right titles end two columns
  // before the other, here at 50 - 2 = 48. The 21 characters of the second title start at 1 + 25 -
  // 10 = 16.
  windows.Title(1, 0x1F, "ab");
  windows.Title(2, 0x1F, " Project Information ");
  windows.Title(3, 0x1F, "cd");
  windows.Title(4, 0x1F, "ef");
  windows.Title(5, 0x9F, " Hit [ESC] to Continue ");
  windows.Title(6, 0x1F, "gh");
  EXPECT_EQ(Text(5, 3, 4), "ab");
  EXPECT_EQ(Text(5, 16, 36), " Project Information ");
  EXPECT_EQ(Text(5, 47, 48), "cd");
  EXPECT_EQ(Text(14, 3, 4), "ef");
  EXPECT_EQ(Text(14, 15, 37), " Hit [ESC] to Continue ");
  EXPECT_EQ(state.screen.At(14, 15).attribute, 0x9F);
  EXPECT_EQ(Text(14, 47, 48), "gh");
  // Centre: left + width/2 - length/2, each half truncated.
  windows.Centre(2, "abc");   // 1 + 25 - 1
  windows.Centre(3, "abcd");  // 1 + 25 - 2
  EXPECT_EQ(Text(7, 25, 27), "abc");
  EXPECT_EQ(Text(8, 24, 27), "abcd");
  windows.Print(1, 2, "Company");
  // The window's corner is added to the position: row 5 + 1 = 6, column 1 + 2 = 3.
  EXPECT_EQ(Text(6, 3, 9), "Company");
  EXPECT_EQ(state.screen.At(6, 3).attribute, 0x17);
  windows.Locate(2, 40);
  EXPECT_EQ(state.screen.cursor_row, 7);
  EXPECT_EQ(state.screen.cursor_column, 41);
  windows.Clear();
  // Clearing blanks the inside only, here columns 2 to 49.
  EXPECT_EQ(Text(6, 2, 49), std::string(48, ' '));
  EXPECT_EQ(state.screen.At(5, 16).code, ' ');  // the frame's title stays
  EXPECT_EQ(Text(5, 17, 23), "Project");
}

// A text too long for the window keeps to the cells inside its frame (a
// title to its frame line between the corners): the frame, the screen
// beside it and the rows above and below are never written.
TEST_F(WindowStackTest, TextKeepsInsideTheFrame) {
  const TextScreen before = state.screen;
  windows.Open({.top = 5,
                .left = 11,
                .height = 4,
                .width = 10,
                .text_attribute = 0x17,
                .frame_attribute = 0x47});
  // The empty window is the reference picture: after each write, the cells outside the allowed
  // eight must still equal it.
  const TextScreen framed = state.screen;
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas capture nothing and get the stack as
    // their argument.
    void (*write)(WindowStack&);
    int row;
    std::string inside;  // columns 12 to 19
  };
  // The inside is columns 12 to 19. Printing at column 2 starts on 13, so seven letters fit.
  // Column -3 is screen column 8, which loses the four letters on 8 to 11. Sixteen centred
  // characters start at 11 + 5 - 8 = 8, so the first four and the last four are cut.
  const std::vector<Case> cases = {
      {"past the right frame", [](WindowStack& w) { w.Print(1, 2, "abcdefghijkl"); }, 6,
       " abcdefg"},
      {"from left of the window", [](WindowStack& w) { w.Print(2, -3, "abcdefghij"); }, 7,
       "efghij  "},
      {"centred, wider than the window", [](WindowStack& w) { w.Centre(1, "0123456789abcdef"); }, 6,
       "456789ab"},
      {"a title wider than its frame line",
       [](WindowStack& w) { w.Title(2, 0x1F, "0123456789abcdef"); }, 5, "456789ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the text of the previous case, which would otherwise count as a stray write; the
    // window itself stays open.
    state.screen = framed;
    c.write(windows);
    EXPECT_EQ(Text(c.row, 12, 19), c.inside);
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (row == c.row && column >= 12 && column <= 19) continue;
        // Stops at the first wrong cell, so one stray write doesn't report a long run of cells.
        ASSERT_EQ(state.screen.At(row, column), framed.At(row, column))
            << "row " << row << ", column " << column;
      }
    }
  }
  state.screen = framed;
  // A height of 4 leaves two inside rows, so row 0 is the top frame line, 3 the bottom one and -1
  // lies above the window. Such text is dropped whole, not moved to the nearest row.
  windows.Print(0, 2, "on the top frame");
  windows.Print(3, 2, "on the bottom frame");
  windows.Centre(-1, "above");
  EXPECT_EQ(state.screen, framed) << "rows outside the frame's inside";
  windows.Close();
  EXPECT_EQ(state.screen, before);
}

TEST_F(WindowStackTest, ExplodeGrowsInStepsAndEndsAsTheWholeWindow) {
  WindowSpec exploding{.top = 5,
                       .left = 10,
                       .height = 17,
                       .width = 60,
                       .text_attribute = 0x47,
                       .frame_attribute = 0x4F,
                       .frame_style = FrameStyle::kDouble,
                       .shadow_attribute = 0x08,
                       .shadow_style = ShadowStyle::kRecoloured,
                       .explode = Explode::kFromCentre};
  WindowSpec at_once = exploding;
  at_once.explode = Explode::kNone;
  windows.Open(exploding);
  EXPECT_GT(explode_steps, 3);
  TextState plain_state = state;
  // This stack never explodes a window, so it gets no step callback.
  WindowStack plain(plain_state, nullptr);
  // The finished window is the same as one drawn at once.
  windows.Close();
  // Copied after the close, so that both stacks start from the same windowless screen. The
  // comparison then covers frame, inside and shadow together.
  plain_state = state;
  windows.Open(exploding);
  plain.Open(at_once);
  EXPECT_EQ(state.screen, plain_state.screen);
}

TEST_F(WindowStackTest, ThirtyWindowsAtMostThenAFailure) {
  const WindowSpec small{.top = 2,
                         .left = 3,
                         .height = 4,
                         .width = 5,
                         .text_attribute = 0x17,
                         .frame_attribute = 0x17};
  // Windows of the same size and place may be stacked; only their number is limited.
  for (int i = 0; i < kMaxOpenWindows; ++i) windows.Open(small);
  try {
    windows.Open(small);
    FAIL() << "the 31st window opened";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.type(), error_type::kSubscriptOutOfRange);
  }
  // The refused open must leave the count as it was.
  EXPECT_EQ(windows.Count(), kMaxOpenWindows);
  // An error window may go one above the limit, so an error can still be shown when the stack is
  // full.
  windows.Open(small, /*for_error=*/true);
  EXPECT_EQ(windows.Count(), kMaxOpenWindows + 1);
}

}  // namespace
}  // namespace zelvo::platform
