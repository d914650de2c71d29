#pragma once
// Where the printed sheets go on the PDF's paper: what was printed centred
// across the sheet with equal side margins, the 11-inch form centred down
// it, both scaled down only when the paper is too small for them.

#include <vector>

#include "pdf/paper_size.h"
#include "platform/printer/printer_page.h"

namespace zelvo::pdf {

// Page point = offset + scale x point on the printer's form (from the left
// end of its line and the top of the form).
struct PagePlacement {
  double left_pt = 0;
  double top_pt = 0;
  double scale = 1;
};

// One placement for every page of a document, so the pages line up: from
// the leftmost to the rightmost character struck on any sheet (blanks
// included, as the report's frames and text stand in them); the whole
// 8-inch line when nothing was printed.
PagePlacement PlaceSheets(const std::vector<platform::PrintedSheet>& sheets,
                          const PaperSize& paper);

}  // namespace zelvo::pdf
