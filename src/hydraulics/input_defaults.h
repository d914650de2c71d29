#pragma once
// The fixed defaults for inputs left empty or zero: a 100 ft line with
// roughness 0.0002 ft carrying 100 GPM of water at 60 F and standard pressure.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Writes each default into the record, so the screens show it next time.
// Specific gravity and density: either derives the other (water 62.37
// lb/ft3; air at standard conditions, brought to the inlet
// pressure and temperature); with neither given both take the reference
// fluid's.
void ApplyInputDefaults(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
