#pragma once
// The notes of a case as the report prints them: every note that applies,
// in order of precedence, each on bar lines of its own. Any page that shows
// the case's notes takes its lines from here.

#include <string>
#include <vector>

#include "model/case_record.h"

namespace zelvo::report {

// The report's room for text between the bars of its body.
inline constexpr size_t kNoteLineRoom = 68;

// The texts that follow the left bar, indented as the results lines are:
// "    Beyond choked flow: this line passes at most 699.4 [SCFM]". A note
// whose figure would break the frame gives its figure a second line. The
// flow units read as the report's own flow line names them.
std::vector<std::string> ReportNoteLines(const model::CaseRecord& record);

}  // namespace zelvo::report
