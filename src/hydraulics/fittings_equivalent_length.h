#pragma once
// Valves and fittings as extra pipe length by the resistance-coefficient
// method, added to the straight length.

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

// Reads NominalPipeSize, the fourteen counts, OtherFittingK,
// PipeInsideDiameter, FrictionFactor, PipeLength and the K tables; writes
// FittingSizeIndex and EquivalentLength (ft; a total of 0 becomes 1000).
void FittingsEquivalentLengthStep(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
