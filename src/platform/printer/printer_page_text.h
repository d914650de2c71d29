#pragma once
// A printed page as readable UTF-8 text: one text line per printed line,
// ended where the paper moved on; printer commands gone, code page 437
// characters (the box frames) as their Unicode glyphs. Widths and styles
// are not shown; where characters were struck over each other, the first
// that is not a blank stands.

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/printer_page.h"

namespace zelvo::platform {

std::string PrinterPageText(const std::vector<PrintedSheet>& sheets);
std::string PrinterPageText(std::string_view printer_bytes);

}  // namespace zelvo::platform
