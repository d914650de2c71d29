#include "hydraulics/case_outcome.h"

#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/unit_tables.h"
#include "platform/text/number_text.h"

namespace zelvo::hydraulics {
namespace {

// One decimal, no padding, a 0 before the point below 1: "2050.6".
std::string OneDecimal(double value) {
  std::string text = platform::MaskedNumber(value, "###############.#");
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::vector<Note> NotesOf(const model::CaseRecord& record) {
  std::vector<Note> notes;
  if (record.LineOverloaded) {
    notes.push_back({.kind = NoteKind::kLineOverloaded, .limit_flow = FlowInUserUnits(record)});
  }
  if (record.WeymouthFormulaUsed) notes.push_back({.kind = NoteKind::kWeymouthFormula});
  return notes;
}

NoteWords WordsOf(const Note& note) {
  switch (note.kind) {
    case NoteKind::kLineOverloaded:
      return {"Line overloaded: results are for the limit flow", OneDecimal(note.limit_flow)};
    case NoteKind::kWeymouthFormula:
      // The Weymouth friction factor ignores the roughness, so a higher flow
      // can show a lower drop than the simplified formula gives just below
      // it.
      return {"Weymouth formula: the simplified formula cannot pass this flow", ""};
  }
  return {};
}

std::string NoteLine(const Note& note, const model::CaseRecord& record) {
  const NoteWords words = WordsOf(note);
  std::string line(words.lead);
  if (!words.figure.empty()) {
    line += " of " + words.figure + " " + std::string(CaptionOf(record.FlowUnits));
  }
  return line;
}

}  // namespace zelvo::hydraulics
