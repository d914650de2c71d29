#include "hydraulics/case_calculation.h"

#include <optional>
#include <string>

#include "errors/program_error.h"
#include "hydraulics/calculation_chain.h"
#include "hydraulics/exact_method.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/input_validation.h"
#include "hydraulics/line_limits.h"
#include "hydraulics/manual_pipe_definition.h"
#include "hydraulics/pipe_table_lookup.h"
#include "hydraulics/pressure_drop.h"
#include "hydraulics/results_figures.h"
#include "hydraulics/typed_numbers.h"

namespace zelvo::hydraulics {
namespace {

Unexpected<Refusal> Refused(RefusalKind kind, std::string message, int error_type = 0) {
  return Unexpected(Refusal{.kind = kind, .message = std::move(message), .error_type = error_type});
}

std::optional<Refusal> LookUpPipe(model::CaseRecord& record, const model::Tables& tables) {
  const double nominal_size = record.NominalPipeSize == 0 ? 6 : record.NominalPipeSize;
  if (LookUpPipeInTable(record, tables) == PipeTableOutcome::Found) return std::nullopt;
  const ManualPipeResult manual =
      DefineManualPipe(record, ManualPipeDimension(record.OutsideDiameterEntry),
                       ManualPipeDimension(record.InsideDiameterEntry),
                       ManualPipeDimension(record.WallThicknessEntry));
  switch (manual.outcome) {
    case ManualPipeOutcome::Defined:
      return std::nullopt;
    case ManualPipeOutcome::Refused:
      return Refusal{.kind = RefusalKind::kManualPipe, .message = manual.refusal};
    case ManualPipeOutcome::NotEnoughInputs:
      break;
  }
  return Refusal{.kind = RefusalKind::kPipeNotInTable,
                 .message = "pipe size " + RefusalNumberText(nominal_size) + " in schedule " +
                            std::to_string(record.PipeSchedule) + " is not in the pipe table"};
}

}  // namespace

Expected<CaseOutcome, Refusal> CalculateCase(model::CaseRecord& record, const model::Tables& tables,
                                             PipeSource pipe, model::CalculationMethod method) {
  if (pipe == PipeSource::kLookUp) {
    if (std::optional<Refusal> refusal = LookUpPipe(record, tables)) {
      return Unexpected(std::move(*refusal));
    }
  }
  // Checked as typed: the defaults would derive a density from a negative
  // specific gravity and then blame the density.
  if (std::optional<std::string> refusal = RefusedInput(record)) {
    return Refused(RefusalKind::kInput, std::move(*refusal));
  }
  ApplyInputDefaults(record);
  try {
    record.Method = method;
    switch (method) {
      case model::CalculationMethod::kProgram:
        RunCalculationChain(record, tables);
        break;
      case model::CalculationMethod::kExact:
        RunExactCalculationChain(record, tables);
        break;
    }
  } catch (const ProgramError& error) {
    return Refused(RefusalKind::kCalculation, error.what(), error.type());
  }
  // The report printed later shows the capped friction factor too.
  CompleteResultsFigures(record);
  LineLimitsStep(record);
  return CaseOutcome{.notes = NotesOf(record)};
}

void RecalculateAtFlow(model::CaseRecord& record, const model::Tables& tables,
                       double volumetric_flow) {
  record.VolumetricFlow = volumetric_flow;
  FlowGeometry(record);
  FrictionFactorStep(record);
  PressureDropStep(record, tables);
}

}  // namespace zelvo::hydraulics
