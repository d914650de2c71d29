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

int ManualDimensionsGiven(const model::CaseRecord& record) {
  return !record.OutsideDiameterEntry.empty() + !record.InsideDiameterEntry.empty() +
         !record.WallThicknessEntry.empty();
}

// The manual dimensions ahead of the table, so that a pipe defined by hand
// stays so whatever its rounded nominal size finds in the table; one
// dimension alone defines nothing and is refused rather than passed over.
std::optional<Refusal> LookUpPipe(model::CaseRecord& record, const model::Tables& tables) {
  const double nominal_size = record.NominalPipeSize == 0 ? 6 : record.NominalPipeSize;
  // The table first, for the size and schedule defaults as on the screens.
  const bool found = LookUpPipeInTable(record, tables) == PipeTableOutcome::Found;
  const int given = ManualDimensionsGiven(record);
  if (given >= 2) {
    const ManualPipeResult manual =
        DefineManualPipe(record, ManualPipeDimension(record.OutsideDiameterEntry),
                         ManualPipeDimension(record.InsideDiameterEntry),
                         ManualPipeDimension(record.WallThicknessEntry));
    if (manual.outcome == ManualPipeOutcome::Defined) return std::nullopt;
    // The dimension refused, or when it was derived, one that gave it.
    const model::InputField* named = manual.refusal.find("wall") != std::string::npos
                                         ? &model::input::kWallThicknessEntry
                                         : &model::input::kInsideDiameterEntry;
    for (const model::InputField* given_field :
         {named, &model::input::kWallThicknessEntry, &model::input::kInsideDiameterEntry}) {
      if (!(record.*given_field->text).empty()) {
        named = given_field;
        break;
      }
    }
    return Refusal{.kind = RefusalKind::kManualPipe, .message = manual.refusal, .input = named};
  }
  if (found && given == 0) return std::nullopt;
  const std::string pipe = "pipe size " + RefusalNumberText(nominal_size) + " in schedule ";
  const model::InputField* alone =
      !record.OutsideDiameterEntry.empty()  ? &model::input::kOutsideDiameterEntry
      : !record.InsideDiameterEntry.empty() ? &model::input::kInsideDiameterEntry
                                            : &model::input::kWallThicknessEntry;
  return Refusal{.kind = RefusalKind::kPipeNotInTable,
                 .message = pipe + std::to_string(record.PipeSchedule) +
                            (found ? " is in the pipe table, but one pipe dimension is given"
                                   : " is not in the pipe table"),
                 .input = given == 0 ? &model::input::kNominalPipeSize : alone};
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
  if (std::optional<InputRefusal> refusal = RefusedInputOf(record)) {
    return Unexpected(Refusal{.kind = RefusalKind::kInput,
                              .message = std::move(refusal->message),
                              .input = refusal->input});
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
