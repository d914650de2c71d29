// The yardstick for start-up: a minimal ncursesw program that draws one full
// 80x25 screen much like the title screen (a double frame in colour, block
// letters, centred lines), waits for a key so the screen can be seen, and
// exits.

#include <curses.h>

#include <clocale>
#include <cwchar>

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;

void Put(int row, int column, const wchar_t* text, short pair) {
  cchar_t cell;
  for (const wchar_t* at = text; *at != L'\0'; ++at, ++column) {
    const wchar_t glyph[2] = {*at, L'\0'};
    setcchar(&cell, glyph, A_NORMAL, pair, nullptr);
    mvadd_wch(row, column, &cell);
  }
}

void Centre(int row, const wchar_t* text, short pair) {
  Put(row, (kColumns - static_cast<int>(std::wcslen(text))) / 2, text, pair);
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_WHITE, COLOR_RED);

  // Every cell of the screen, blue.
  for (int row = 0; row < kRows; ++row) {
    move(row, 0);
    for (int column = 0; column < kColumns; ++column) addch(' ' | COLOR_PAIR(1));
  }
  attron(COLOR_PAIR(2));
  mvadd_wch(0, 0, WACS_D_ULCORNER);
  mvadd_wch(0, kColumns - 1, WACS_D_URCORNER);
  mvadd_wch(kRows - 2, 0, WACS_D_LLCORNER);
  mvadd_wch(kRows - 2, kColumns - 1, WACS_D_LRCORNER);
  mvhline_set(0, 1, WACS_D_HLINE, kColumns - 2);
  mvhline_set(kRows - 2, 1, WACS_D_HLINE, kColumns - 2);
  mvvline_set(1, 0, WACS_D_VLINE, kRows - 3);
  mvvline_set(1, kColumns - 1, WACS_D_VLINE, kRows - 3);
  attroff(COLOR_PAIR(2));
  Put(kRows - 2, 28, L" Hit Any Key to Continue ", 1);
  for (int row = 2; row <= 8; ++row) {
    Centre(row, L"█████████  █████████  █████████  █████████  █████████", 1);
  }
  Centre(10, L"A minimal ncursesw program: one full 80x25 screen", 1);
  Centre(11, L"by", 1);
  for (int row = 13; row <= 16; ++row) Centre(row, L"A line of text centred in the frame", 1);

  refresh();
  for (int key = getch(); key == ERR || key == KEY_RESIZE; key = getch()) {
  }
  endwin();
  return 0;
}
