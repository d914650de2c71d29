#include "platform/console/window_stack.h"

#include <algorithm>
#include <array>
#include <utility>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

// FrameFor fills these fields by position, so their order and its lists must change together.
struct FrameCodes {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};

FrameCodes FrameFor(FrameStyle style) {
  switch (style) {
    case FrameStyle::kSingle:
      return {218, 191, 192, 217, 179, 196};
    case FrameStyle::kDouble:
      return {201, 187, 200, 188, 186, 205};
    case FrameStyle::kDoubleHorizontal:
      return {213, 184, 212, 190, 179, 205};
    case FrameStyle::kDoubleVertical:
      return {214, 183, 211, 189, 186, 196};
    case FrameStyle::kSolid:
      return {219, 219, 219, 219, 219, 219};
  }
  return {' ', ' ', ' ', ' ', ' ', ' '};
}

constexpr std::uint8_t kShadeCode = 176;

}  // namespace

WindowStack::WindowStack(TextState& state, std::function<void()> explode_step)
    : state_(state), explode_step_(std::move(explode_step)) {
  windows_.reserve(kMaxOpenWindows + kWindowsReservedForErrors);
}

void WindowStack::Reset() {
  // Only the entries go; the screen, the cursor and the colour stay as they are.
  windows_.clear();
}

void WindowStack::Open(const WindowSpec& spec, bool for_error) {
  // An ordinary window is refused once 30 are open, an error window once 32 are. The check comes
  // first, so a refused call changes nothing.
  const int limit = kMaxOpenWindows + (for_error ? kWindowsReservedForErrors : 0);
  if (Count() >= limit) {
    throw ProgramError(error_type::kSubscriptOutOfRange, "too many windows open");
  }
  Window window{spec, state_.screen.cursor_row, state_.screen.cursor_column, 0, 0, 0, 0, {}};
  // The saved area covers the window and its lower-left shadow.
  window.saved_top = spec.top;
  // With top 5, left 10, height 4 and width 20 this saves rows 5 to 9 and columns 8 to 29, or 5
  // rows of 22 cells.
  window.saved_left = spec.left - 2;
  window.saved_rows = spec.height + 1;
  window.saved_columns = spec.width + 2;
  window.saved.reserve(static_cast<size_t>(window.saved_rows) *
                       static_cast<size_t>(window.saved_columns));
  for (int r = 0; r < window.saved_rows; ++r) {
    for (int c = 0; c < window.saved_columns; ++c) {
      window.saved.push_back(state_.screen.At(window.saved_top + r, window.saved_left + c));
    }
  }
  // On the stack before anything is drawn, so if explode_step_ throws, Close can still restore the
  // screen.
  windows_.push_back(std::move(window));

  if (spec.explode == Explode::kFromCentre) {
    // Grow from a 3x3 box at the centre: 3 columns out on each side and one
    // row out at top and bottom per step.
    int centre_row = spec.top + spec.height / 2;
    int centre_column = spec.left + spec.width / 2;
    int top = centre_row - 1, bottom = centre_row + 1;
    int left = centre_column - 1, right = centre_column + 1;
    // Runs until both edges have arrived; the one that gets there first is held by the clamps. A
    // window of height 9 and width 21 at row 1, column 1 starts with top 4 and left 10, goes on to
    // 3 and 7, then 2 and 4, and the full box follows.
    while (top > spec.top || left > spec.left) {
      DrawBox(top, left, bottom - top + 1, right - left + 1, spec);
      if (explode_step_) explode_step_();
      top = std::max(spec.top, top - 1);
      bottom = std::min(spec.top + spec.height - 1, bottom + 1);
      left = std::max(spec.left, left - 3);
      right = std::min(spec.left + spec.width - 1, right + 3);
    }
  }
  DrawBox(spec.top, spec.left, spec.height, spec.width, spec);
  DrawShadow(spec);
  state_.screen.cursor_row = spec.top + 1;
  state_.screen.cursor_column = spec.left + 1;
  state_.current_attribute = spec.text_attribute;
}

void WindowStack::DrawBox(int top, int left, int height, int width, const WindowSpec& spec) {
  const FrameCodes frame = FrameFor(spec.frame_style);
  const int bottom = top + height - 1;
  const int right = left + width - 1;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const bool top_edge = row == top, bottom_edge = row == bottom;
      const bool left_edge = column == left, right_edge = column == right;
      std::uint8_t code = ' ';
      std::uint8_t attribute = spec.frame_attribute;
      // Corners are tested before edges, because a corner cell lies on two edges. Inside cells are
      // blanked in the text attribute, which also wipes the frame of the previous explode step.
      if (top_edge && left_edge)
        code = frame.top_left;
      else if (top_edge && right_edge)
        code = frame.top_right;
      else if (bottom_edge && left_edge)
        code = frame.bottom_left;
      else if (bottom_edge && right_edge)
        code = frame.bottom_right;
      else if (top_edge || bottom_edge)
        code = frame.horizontal;
      else if (left_edge || right_edge)
        code = frame.vertical;
      else
        attribute = spec.text_attribute;
      state_.screen.Put(row, column, Cell{code, attribute});
    }
  }
}

void WindowStack::DrawShadow(const WindowSpec& spec) {
  if (spec.shadow_style == ShadowStyle::kNone) return;
  // The cell is read back first, so kRecoloured keeps its character and changes only the colour.
  auto shade = [&](int row, int column) {
    Cell cell = state_.screen.At(row, column);
    if (spec.shadow_style == ShadowStyle::kShaded) cell.code = kShadeCode;
    cell.attribute = spec.shadow_attribute;
    state_.screen.Put(row, column, cell);
  };
  // With top 5, left 10, height 4 and width 20 the side covers rows 6 to 9 in columns 8 and 9, and
  // the bottom covers row 9 in columns 8 to 27. The passes overlap in the corner, where both write
  // the same cell.
  for (int row = spec.top + 1; row <= spec.top + spec.height; ++row) {
    shade(row, spec.left - 2);
    shade(row, spec.left - 1);
  }
  for (int column = spec.left - 2; column < spec.left - 2 + spec.width; ++column) {
    shade(spec.top + spec.height, column);
  }
}

void WindowStack::Close() {
  if (windows_.empty()) return;
  const Window& window = windows_.back();
  // Walks the cells in the order Open saved them, so one running index is enough.
  size_t i = 0;
  for (int r = 0; r < window.saved_rows; ++r) {
    for (int c = 0; c < window.saved_columns; ++c) {
      state_.screen.Put(window.saved_top + r, window.saved_left + c, window.saved[i++]);
    }
  }
  state_.screen.cursor_row = window.saved_cursor_row;
  state_.screen.cursor_column = window.saved_cursor_column;
  windows_.pop_back();
  // The colour is not saved with the window; it comes from the window now on top, or is 0 when
  // none is left.
  state_.current_attribute = windows_.empty() ? 0 : windows_.back().spec.text_attribute;
}

void WindowStack::WriteText(const WindowSpec& spec, int row, int column, std::string_view text,
                            std::uint8_t attribute) {
  // Window text keeps to the cells inside the frame: a text too long for
  // them never reaches the frame, the shadow or the screen beyond.
  const int first = spec.left + 1, last = spec.left + spec.width - 2;
  for (char ch : text) {
    if (column >= first && column <= last) {
      state_.screen.Put(row, column, Cell{static_cast<std::uint8_t>(ch), attribute});
    }
    // Dropped characters advance the column too, so a text that starts left of the frame still
    // shows its later part in the right place.
    ++column;
  }
}

bool WindowStack::InsideRow(const WindowSpec& spec, int row) {
  return row > spec.top && row < spec.top + spec.height - 1;
}

int WindowStack::CentreColumn(const WindowSpec& spec, std::string_view text) const {
  // With left 10, width 20 and 5 characters this gives 10 + 10 - 2 = 18. A text wider than the
  // window starts left of the frame, and WriteText cuts it at both ends.
  return spec.left + spec.width / 2 - static_cast<int>(text.size()) / 2;
}

void WindowStack::Print(int row, int column, std::string_view text) {
  if (windows_.empty()) return;
  const WindowSpec& spec = windows_.back().spec;
  if (!InsideRow(spec, spec.top + row)) return;
  WriteText(spec, spec.top + row, spec.left + column, text, spec.text_attribute);
}

void WindowStack::Centre(int row, std::string_view text) {
  if (windows_.empty()) return;
  const WindowSpec& spec = windows_.back().spec;
  if (!InsideRow(spec, spec.top + row)) return;
  WriteText(spec, spec.top + row, CentreColumn(spec, text), text, spec.text_attribute);
}

void WindowStack::Title(int position, std::uint8_t attribute, std::string_view text) {
  if (windows_.empty()) return;
  const WindowSpec& spec = windows_.back().spec;
  // Positions up to 3 use the top frame line and higher ones the bottom. InsideRow is not asked,
  // since it would reject both lines.
  const int row = position <= 3 ? spec.top : spec.top + spec.height - 1;
  const int length = static_cast<int>(text.size());
  int column = spec.left + 2;
  switch (position) {
    case 2:
    case 5:
      column = CentreColumn(spec, text);
      break;
    case 3:
    case 6:
      // With left 10, width 20 and 5 characters the title fills columns 23 to 27, leaving one cell
      // of frame line before the corner at 29.
      column = spec.left + spec.width - length - 2;
      break;
    default:
      break;
  }
  WriteText(spec, row, column, text, attribute);
}

void WindowStack::Clear() {
  if (windows_.empty()) return;
  const WindowSpec& spec = windows_.back().spec;
  for (int row = spec.top + 1; row < spec.top + spec.height - 1; ++row) {
    for (int column = spec.left + 1; column < spec.left + spec.width - 1; ++column) {
      state_.screen.Put(row, column, Cell{' ', spec.text_attribute});
    }
  }
}

void WindowStack::Locate(int row, int column) {
  if (windows_.empty()) return;
  const WindowSpec& spec = windows_.back().spec;
  state_.screen.cursor_row = spec.top + row;
  state_.screen.cursor_column = spec.left + column;
}

void WindowStack::Fill(int row, int column, int rows, int columns, std::uint8_t code,
                       std::uint8_t attribute) {
  // Row and column are screen positions here, so no window need be open. A count of zero or less
  // fills nothing.
  for (int r = row; r < row + rows; ++r) {
    for (int c = column; c < column + columns; ++c) state_.screen.Put(r, c, Cell{code, attribute});
  }
}

int WindowStack::InnerRightColumn() const {
  if (windows_.empty()) return kScreenColumns;
  const WindowSpec& top = windows_.back().spec;
  return top.left + top.width - 2;
}

}  // namespace zelvo::platform
