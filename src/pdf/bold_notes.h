#pragma once
// The note lines of a report set in bold on its PDF page: the printed line
// whose text between its frame characters is a note line becomes bold,
// the printer bytes staying as they are.

#include <string>
#include <vector>

#include "platform/printer/printer_page.h"

namespace zelvo::pdf {

void EmboldenNoteLines(std::vector<platform::PrintedSheet>& sheets,
                       const std::vector<std::string>& note_lines);

}  // namespace zelvo::pdf
