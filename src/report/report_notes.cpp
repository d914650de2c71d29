/*
 * Turns each note found for a case into one indented line, or into two when the joined text is
 * longer than kNoteLineRoom.
 */
#include "report/report_notes.h"

#include <string_view>

#include "hydraulics/case_outcome.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::report {
namespace {

constexpr std::string_view kIndent = "    ";

// As the report's flow line names them, without its leading blank.
std::string_view FlowUnitsLabel(const model::CaseRecord& record) {
  std::string_view text =
      hydraulics::RowOf(record.FlowUnits.value_or(model::FlowUnits::kIcfm)).report_text;
  // The row's text must hold something besides blanks, since remove_prefix cannot take the npos of
  // a failed search.
  text.remove_prefix(text.find_first_not_of(' '));
  return text;
}

}  // namespace

std::vector<std::string> ReportNoteLines(const model::CaseRecord& record) {
  std::vector<std::string> lines;
  for (const hydraulics::Note& note : hydraulics::NotesOf(record)) {
    const hydraulics::NoteText text = hydraulics::NoteTextOf(note, FlowUnitsLabel(record));
    const std::string joined = std::string(kIndent) + text.Joined();
    // The limit includes the four-blank indent, so 64 characters of note text fit and 65 split. A
    // note without a tail stays whole.
    if (joined.size() <= kNoteLineRoom || text.tail.empty()) {
      lines.push_back(joined);
    } else {
      lines.push_back(std::string(kIndent) + text.lead);
      lines.push_back(std::string(kIndent) + text.tail);
    }
  }
  return lines;
}

}  // namespace zelvo::report
