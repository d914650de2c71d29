#pragma once
// The printed sheets in the plain form that crosses to the drawing module,
// and back.

#include <vector>

#include "drawing_abi/drawing_abi.h"
#include "platform/printer/printer_page.h"

namespace zelvo::drawing {

// The C view of `sheets`, valid while this object and `sheets` live.
class PrintedSheetsAbi {
 public:
  explicit PrintedSheetsAbi(const std::vector<platform::PrintedSheet>& sheets);
  PrintedSheetsAbi(const PrintedSheetsAbi&) = delete;
  PrintedSheetsAbi& operator=(const PrintedSheetsAbi&) = delete;

  const ZelvoPrintedSheets& View() const { return view_; }

 private:
  std::vector<std::vector<ZelvoPrintedCharacter>> characters_;  // one list per line
  std::vector<std::vector<ZelvoPrintedLine>> lines_;            // one list per sheet
  std::vector<ZelvoPrintedSheet> sheets_;
  ZelvoPrintedSheets view_{};
};

std::vector<platform::PrintedSheet> PrintedSheetsOf(const ZelvoPrintedSheets& sheets);

}  // namespace zelvo::drawing
