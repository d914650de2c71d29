#pragma once
// A pipe defined by two of outside diameter, inside diameter and wall
// thickness, for a size and schedule the pipe table does not hold.

#include <optional>
#include <string>

#include "model/case_record.h"

namespace zelvo::hydraulics {

enum class ManualPipeOutcome {
  NotEnoughInputs,  // two or three entries empty: nothing written
  Defined,          // dimensions and nominal size written
  Refused,          // inside diameter or wall not positive: nothing written
};

struct ManualPipeResult {
  ManualPipeOutcome outcome;
  std::string refusal;  // for Refused, e.g. "Pipe wall thickness 0 is not positive"
};

// Each entry is the number its text reads as, or nothing for an empty text
// (a typed "0" counts as given). A missing or zero dimension is derived from
// the other two; then the outside diameter is recomputed as ID + 2 W, so
// with all three given the inside diameter and wall decide. Each dimension
// computed here is rounded to the nearest 0.000001 in. On Defined
// writes PipeOutsideDiameter, PipeInsideDiameter, PipeWallThickness and
// NominalPipeSize (the outside diameter rounded to a whole number, an exact
// half to the even neighbour).
ManualPipeResult DefineManualPipe(model::CaseRecord& record, std::optional<double> outside_diameter,
                                  std::optional<double> inside_diameter,
                                  std::optional<double> wall_thickness);

}  // namespace zelvo::hydraulics
