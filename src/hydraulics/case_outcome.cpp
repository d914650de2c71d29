/*
 * Turns the flags and figures a calculated record holds into notes, and notes into text. NotesOf
 * decides which notes apply and stores a bare number with those that need one; NoteTextOf words it
 * later with a unit label, and NoteLine takes that label from the record.
 */
#include "hydraulics/case_outcome.h"

#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/line_limit_notes.h"
#include "hydraulics/significant_number_text.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {
namespace {

std::string FlowText(double flow, std::string_view flow_units_label) {
  return SignificantNumberText(flow) + " " + std::string(flow_units_label);
}

}  // namespace

// The conditions are independent, so one case can yield several notes or none. The order of the
// tests is the order of precedence, so a new note must be tested at its rank.
std::vector<Note> NotesOf(const model::CaseRecord& record) {
  std::vector<Note> notes;
  if (record.BeyondChokedFlow && record.ChokedFlow) {
    notes.push_back({.kind = NoteKind::kBeyondChokedFlow, .figure = *record.ChokedFlow});
  }
  if (record.LineOverloaded) {
    notes.push_back({.kind = NoteKind::kLineOverloaded, .figure = FlowInUserUnits(record)});
  }
  if (record.WeymouthFormulaUsed) notes.push_back({.kind = NoteKind::kWeymouthFormula});
  if (record.OutletMach && IsHighVelocity(*record.OutletMach)) {
    notes.push_back({.kind = NoteKind::kHighVelocity, .figure = *record.OutletMach});
  }
  if (IsTransitionalFlow(record.ReynoldsNumber)) {
    notes.push_back({.kind = NoteKind::kTransitionalFlow});
  }
  return notes;
}

// The figure is printed without conversion, so the label must name the units it is already in.
NoteText NoteTextOf(const Note& note, std::string_view flow_units_label) {
  switch (note.kind) {
    case NoteKind::kBeyondChokedFlow:
      return {kBeyondChokedFlowLead, FlowText(note.figure, flow_units_label)};
    case NoteKind::kLineOverloaded:
      // The "of" opens the tail, so that the lead reads as complete on its own line.
      return {"Line overloaded: results are for the limit flow",
              "of " + FlowText(note.figure, flow_units_label)};
    case NoteKind::kWeymouthFormula:
      // The Weymouth friction factor ignores the roughness, so a higher flow
      // can show a lower drop than the simplified formula gives just below
      // it.
      return {"Weymouth formula: the simplified formula cannot pass this flow", ""};
    case NoteKind::kHighVelocity:
      return {HighVelocityNote(note.figure), ""};
    case NoteKind::kTransitionalFlow:
      return {kTransitionalFlowNote, ""};
  }
  // Reached only by a kind outside the enumerators, which gives empty text.
  return {};
}

std::string NoteLine(const Note& note, const model::CaseRecord& record) {
  return NoteTextOf(note, CaptionOf(record.FlowUnits)).Joined();
}

}  // namespace zelvo::hydraulics
