#include "batch/case_calculation.h"

#include <cmath>

#include "casefile/case_keys.h"
#include "hydraulics/case_calculation.h"

namespace zelvo::batch {
namespace {

// A line that overloads again at its limit flow loses its whole inlet
// pressure at the Weymouth limit flow: no formula gave an outlet pressure.
bool LostWholeInletPressure(const model::CaseRecord& record) {
  return record.LineOverloaded && !record.WeymouthFormulaUsed &&
         record.PressureDrop == record.InletPressure;
}

// The part of the calculation a failing step computes, in the user's words.
std::string_view PartOf(std::string_view step) {
  struct Part {
    std::string_view step;
    std::string_view words;
  };
  constexpr Part kParts[] = {
      {"ViscosityConversion", "the viscosity"},
      {"FlowConversion", "the flow"},
      {"FlowGeometry", "the velocity and Reynolds number"},
      {"FrictionFactorStep", "the friction factor"},
      {"FittingsEquivalentLengthStep", "the equivalent length of the fittings"},
      {"PressureDropStep", "the pressure drop"},
  };
  for (const Part& part : kParts) {
    if (part.step == step) return part.words;
  }
  return "the results";
}

// What the batch user reads for a refusal: the pipe the table lacks names
// the case-file keys that would define it; a step that failed is named by
// what it computes, with the error number the screens show for it.
std::string RefusalText(const hydraulics::Refusal& refusal) {
  switch (refusal.kind) {
    case hydraulics::RefusalKind::kPipeNotInTable:
      return refusal.message +
             "; give two of pipe.outside_diameter, pipe.inside_diameter and pipe.wall_thickness";
    case hydraulics::RefusalKind::kCalculation: {
      const size_t colon = refusal.message.find(": ");
      const std::string fault =
          colon == std::string::npos ? refusal.message : refusal.message.substr(colon + 2);
      return "these inputs cannot be computed: " +
             std::string(PartOf(refusal.message.substr(0, colon))) + " comes to " +
             (fault == "overflow" ? "a number too large" : "a " + fault) + " (error " +
             std::to_string(refusal.error_type) + " on the screens)";
    }
    case hydraulics::RefusalKind::kManualPipe:
    case hydraulics::RefusalKind::kInput:
      break;
  }
  return refusal.message;
}

}  // namespace

Expected<hydraulics::CaseOutcome, casefile::CaseError> CalculateCase(
    model::CaseRecord& record, const model::Tables& tables, const casefile::KeyPlaces& places,
    model::CalculationMethod method) {
  Expected<hydraulics::CaseOutcome, hydraulics::Refusal> outcome =
      hydraulics::CalculateCase(record, tables, hydraulics::PipeSource::kLookUp, method);
  if (outcome) return std::move(*outcome);
  const hydraulics::Refusal& refusal = outcome.error();
  if (refusal.input == nullptr) {
    return Unexpected(
        casefile::CaseError{places.empty() ? 0 : places.front().line, 0, RefusalText(refusal)});
  }
  return Unexpected(
      casefile::ErrorAtKey(places, *refusal.input,
                           casefile::QualifiedName(*refusal.input) + ": " + RefusalText(refusal)));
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
