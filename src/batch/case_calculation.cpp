#include "batch/case_calculation.h"

#include "errors/program_error.h"
#include "hydraulics/calculation_chain.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/input_validation.h"
#include "hydraulics/manual_pipe_definition.h"
#include "hydraulics/pipe_table_lookup.h"
#include "hydraulics/results_figures.h"
#include "hydraulics/typed_numbers.h"

namespace zelvo::batch {
namespace {

// A line that overloads again at its limit flow loses its whole inlet
// pressure at the Weymouth limit flow: no formula gave an outlet pressure.
bool LostWholeInletPressure(const model::CaseRecord& record) {
  return record.LineOverloaded && !record.WeymouthFormulaUsed &&
         record.PressureDrop == record.InletPressure;
}

std::optional<std::string> DefinePipe(model::CaseRecord& record, const model::Tables& tables) {
  const double nominal_size = record.NominalPipeSize == 0 ? 6 : record.NominalPipeSize;
  if (hydraulics::LookUpPipeInTable(record, tables) == hydraulics::PipeTableOutcome::Found) {
    return std::nullopt;
  }
  const hydraulics::ManualPipeResult manual = hydraulics::DefineManualPipe(
      record, hydraulics::ManualPipeDimension(record.OutsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.InsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.WallThicknessEntry));
  switch (manual.outcome) {
    case hydraulics::ManualPipeOutcome::Defined:
      return std::nullopt;
    case hydraulics::ManualPipeOutcome::Refused:
      return manual.refusal;
    case hydraulics::ManualPipeOutcome::NotEnoughInputs:
      break;
  }
  return "pipe size " + hydraulics::RefusalNumberText(nominal_size) + " in schedule " +
         std::to_string(record.PipeSchedule) +
         " is not in the pipe table; give two of pipe.outside_diameter, "
         "pipe.inside_diameter and pipe.wall_thickness";
}

}  // namespace

std::optional<std::string> CalculateCase(model::CaseRecord& record, const model::Tables& tables) {
  if (std::optional<std::string> wrong = DefinePipe(record, tables)) return wrong;
  if (std::optional<std::string> refusal = hydraulics::RefusedInput(record)) return refusal;
  hydraulics::ApplyInputDefaults(record);
  try {
    hydraulics::RunCalculationChain(record, tables);
  } catch (const ProgramError& error) {
    return std::string("the calculation failed: ") + error.what();
  }
  hydraulics::CompleteResultsFigures(record);
  return std::nullopt;
}

std::string_view FormulaOf(const model::CaseRecord& record) {
  if (model::IsLiquid(record)) return "darcy";
  if (record.WeymouthFormulaUsed || LostWholeInletPressure(record)) return "weymouth";
  return "simplified";
}

std::optional<double> OutletPressureOf(const model::CaseRecord& record) {
  if (model::IsLiquid(record)) return std::nullopt;
  if (LostWholeInletPressure(record)) return 0.0;
  return record.WeymouthFormulaUsed ? record.OutletPressureWeymouth
                                    : record.OutletPressureSimplified;
}

}  // namespace zelvo::batch
