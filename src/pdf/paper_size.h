#pragma once
// The sheet the PDF report is laid out on: the system's paper as libpaper
// names it (the PAPERSIZE environment variable, then /etc/papersize, then
// the library's default), A4 and Letter among the sizes it knows.

#include <string>

namespace zelvo::pdf {

struct PaperSize {
  std::string name;  // as libpaper names it: "a4", "letter"
  double width_pt = 0;
  double height_pt = 0;
};

// The size libpaper knows by `name` (any case); US Letter for a name it
// does not know.
PaperSize PaperSizeNamed(const std::string& name);

// The system's paper, looked up afresh at every call.
PaperSize SystemPaperSize();

}  // namespace zelvo::pdf
