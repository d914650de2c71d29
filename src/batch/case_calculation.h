#pragma once
// One case computed without a terminal, by the steps a pass runs after the
// entry screens: pipe lookup (or the manual pipe), the check of the inputs,
// the defaults, the calculation chain and the results screen's figures.

#include <optional>
#include <string>
#include <string_view>

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::batch {

// Computes `record` in place. A pipe the table lacks is defined from the
// case's manual dimensions, two of the three being enough; without them, or
// with inputs the screens would refuse, or a step that cannot give a finite
// value, returns what is wrong and the record is of no use.
std::optional<std::string> CalculateCase(model::CaseRecord& record, const model::Tables& tables);

// "darcy" for a liquid; for a gas "simplified" or "weymouth", the formula
// that gave the result (Weymouth's limit flow for a line that loses its
// whole inlet pressure).
std::string_view FormulaOf(const model::CaseRecord& record);

// The gas outlet pressure of that formula, psia; nothing for a liquid.
std::optional<double> OutletPressureOf(const model::CaseRecord& record);

}  // namespace zelvo::batch
