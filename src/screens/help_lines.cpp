/*
 * Blanks the window on top and then places each help line at its row, either centred or at its
 * column.
 */
#include "screens/help_lines.h"

namespace zelvo::screens {

void WriteHelpLines(platform::Console& console, HelpLines lines) {
  console.ClearWindow();
  for (const HelpLine& line : lines) {
    if (line.column == kCentred) {
      console.WindowCentre(line.row, line.text);
    } else {
      console.WindowPrint(line.row, line.column, line.text);
    }
  }
}

}  // namespace zelvo::screens
