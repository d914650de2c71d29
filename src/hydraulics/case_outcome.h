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
  kLineOverloaded,   // the results are for the limit flow, not the flow asked
  kWeymouthFormula,  // the simplified formula cannot pass the flow
};

struct Note {
  NoteKind kind;
  double limit_flow = 0;  // kLineOverloaded: in the units of FlowRate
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

// The words of a note: its lead, and for a note with a figure the figure as
// shown ("2050.6"); the front end joins them as " of " figure and its unit
// text.
struct NoteWords {
  std::string_view lead;
  std::string figure;
};
NoteWords WordsOf(const Note& note);

}  // namespace zelvo::hydraulics
