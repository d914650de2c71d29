#pragma once
// What one calculated case comes to besides its results in the record: the
// notes that must travel with the results to every front end, or the reason
// the case was refused. The note texts are here and nowhere else; a front
// end adds only its own unit text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_record.h"
#include "model/input_fields.h"

namespace zelvo::hydraulics {

// In order of precedence: a front end with room for one note shows the
// first.
enum class NoteKind {
  kBeyondChokedFlow,  // no method can pass the flow asked: the line chokes
  kLineOverloaded,    // the results are for the limit flow, not the flow asked
  kWeymouthFormula,   // the simplified formula cannot pass the flow
  kHighVelocity,      // the simplified formula reads low near the outlet
  kTransitionalFlow,  // the friction factor is uncertain between 2000 and 4000
};

struct Note {
  NoteKind kind;
  // kBeyondChokedFlow: the choked flow, kLineOverloaded: the limit flow,
  // both in the units of FlowRate; kHighVelocity: the outlet Mach number.
  double figure = 0;
};

struct CaseOutcome {
  std::vector<Note> notes;  // in order of precedence
};

enum class RefusalKind {
  kPipeNotInTable,  // neither in the pipe table nor given by two dimensions
  kManualPipe,      // the two dimensions given make no pipe
  kInput,           // an input the calculation cannot use
  kCalculation,     // a step could not give a finite value
};

struct Refusal {
  RefusalKind kind;
  std::string message;
  int error_type = 0;  // kCalculation: the fault's error number
  // The input at fault, when one is: a front end that knows where the case
  // gave it names that place.
  const model::InputField* input = nullptr;
};

// The notes of a case whose results the record holds, in order of
// precedence: what CalculateCase found, read back from the record for a
// front end that has only the record (the report, printed at any time).
std::vector<Note> NotesOf(const model::CaseRecord& record);

// The text of a note, for example "Beyond choked flow: this line passes at
// most" and "699.4 [SCFM]", with the front end's label of the flow units.
// Joined by a blank they make the note; a front end short of room puts the
// tail on a line of its own. Notes without a flow have all in the lead.
struct NoteText {
  std::string lead;
  std::string tail;

  std::string Joined() const { return tail.empty() ? lead : lead + " " + tail; }
};
NoteText NoteTextOf(const Note& note, std::string_view flow_units_label);

// A note in full, with the unit of the case's flow as the screens caption
// it: "Line overloaded: results are for the limit flow of 2051 [SCFM]".
std::string NoteLine(const Note& note, const model::CaseRecord& record);

}  // namespace zelvo::hydraulics
