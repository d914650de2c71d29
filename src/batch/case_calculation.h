#pragma once
// One case computed without a terminal by the one calculation of a case,
// the pipe looked up in the table or defined from the case's dimensions.

#include <optional>
#include <string>
#include <string_view>

#include "casefile/case_error.h"
#include "casefile/case_places.h"
#include "errors/expected.h"
#include "hydraulics/case_outcome.h"
#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::batch {

// Computes `record` in place by `method` and returns the notes of its results. Two of
// the case's manual dimensions define the pipe ahead of the table; without
// them, a pipe the table lacks, inputs the screens would refuse, or a step
// that cannot give a finite value, the error says what is wrong for the
// user, at the place in `places` of the key it is about, and the record is
// of no use.
Expected<hydraulics::CaseOutcome, casefile::CaseError> CalculateCase(
    model::CaseRecord& record, const model::Tables& tables, const casefile::KeyPlaces& places = {},
    model::CalculationMethod method = model::CalculationMethod::kProgram);

// "darcy" for a liquid; for a gas "simplified" or "weymouth", the formula
// that gave the result (Weymouth's limit flow for a line that loses its
// whole inlet pressure), or "isothermal" by the exact method.
std::string_view FormulaOf(const model::CaseRecord& record);

// The gas outlet pressure of that formula, psia; nothing for a liquid, or
// for a line the exact method finds beyond its choked flow.
std::optional<double> OutletPressureOf(const model::CaseRecord& record);

}  // namespace zelvo::batch
