#include "batch/case_calculation.h"

#include <cmath>

#include "hydraulics/case_calculation.h"

namespace zelvo::batch {
namespace {

// A line that overloads again at its limit flow loses its whole inlet
// pressure at the Weymouth limit flow: no formula gave an outlet pressure.
bool LostWholeInletPressure(const model::CaseRecord& record) {
  return record.LineOverloaded && !record.WeymouthFormulaUsed &&
         record.PressureDrop == record.InletPressure;
}

// What the batch user reads for a refusal: the pipe the table lacks names
// the case-file keys that would define it.
std::string RefusalText(const hydraulics::Refusal& refusal) {
  switch (refusal.kind) {
    case hydraulics::RefusalKind::kPipeNotInTable:
      return refusal.message +
             "; give two of pipe.outside_diameter, pipe.inside_diameter and pipe.wall_thickness";
    case hydraulics::RefusalKind::kCalculation:
      return "the calculation failed: " + refusal.message;
    case hydraulics::RefusalKind::kManualPipe:
    case hydraulics::RefusalKind::kInput:
      break;
  }
  return refusal.message;
}

}  // namespace

Expected<hydraulics::CaseOutcome, std::string> CalculateCase(model::CaseRecord& record,
                                                             const model::Tables& tables,
                                                             model::CalculationMethod method) {
  Expected<hydraulics::CaseOutcome, hydraulics::Refusal> outcome =
      hydraulics::CalculateCase(record, tables, hydraulics::PipeSource::kLookUp, method);
  if (!outcome) return Unexpected(RefusalText(outcome.error()));
  return std::move(*outcome);
}

std::string_view FormulaOf(const model::CaseRecord& record) {
  if (model::IsLiquid(record)) return "darcy";
  if (record.Method == model::CalculationMethod::kExact) return "isothermal";
  if (record.WeymouthFormulaUsed || LostWholeInletPressure(record)) return "weymouth";
  return "simplified";
}

std::optional<double> OutletPressureOf(const model::CaseRecord& record) {
  if (model::IsLiquid(record)) return std::nullopt;
  if (record.Method == model::CalculationMethod::kExact) {
    if (std::isnan(record.OutletPressureIsothermal)) return std::nullopt;
    return record.OutletPressureIsothermal;
  }
  if (LostWholeInletPressure(record)) return 0.0;
  return record.WeymouthFormulaUsed ? record.OutletPressureWeymouth
                                    : record.OutletPressureSimplified;
}

}  // namespace zelvo::batch
