#include "hydraulics/flow_conversion.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FlowConversion";

}  // namespace

InletConditions InletConditionsOf(const model::CaseRecord& record) {
  return {.density = record.Density,
          .temperature = record.InletTemperature,
          .pressure = record.InletPressure};
}

void FlowConversion(model::CaseRecord& record) {
  // No units chosen: the flow stays as an earlier calculation left it.
  if (record.FlowUnits) {
    record.VolumetricFlow =
        RowOf(*record.FlowUnits)
            .to_cubic_feet_per_second(record.FlowRate, InletConditionsOf(record));
  }
  record.VolumetricFlow = checked::Finite(record.VolumetricFlow, kStep);
  // lb/min = lb/ft3 x ft3/s x 60 s/min
  record.MassFlow =
      checked::Finite(record.Density * record.VolumetricFlow * kSecondsPerMinute, kStep);
}

}  // namespace zelvo::hydraulics
