#pragma once
// The inputs of a computed case as the calculation used them, defaults
// applied, under their case keys: what every output carries beside the
// results, so that a default taken or a value misread shows, and a CSV
// output can be read back as a sweep.

#include "batch/result_fields.h"
#include "casefile/case_keys.h"
#include "model/case_record.h"

namespace zelvo::batch {

// A number typed as text (roughness, viscosity, specific gravity, density)
// as the number used; the manual pipe dimensions as typed, nothing when not
// given; the titles as UTF-8; a choice by its case-file name.
ResultValue InputValueUsed(const casefile::CaseKey& key, const model::CaseRecord& record);

// The same as a sweep's cell reads it back to the same case: a number typed
// as text whose value used is longer than its field holds (a density the
// defaults derived from the specific gravity and the inlet conditions) as
// typed instead, so that reading it back derives it again, exactly. The
// results carry such values in full.
ResultValue InputCellForSweep(const casefile::CaseKey& key, const model::CaseRecord& record);

}  // namespace zelvo::batch
