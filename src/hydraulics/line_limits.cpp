#include "hydraulics/line_limits.h"

#include <cmath>
#include <optional>

#include "hydraulics/choked_gas_flow.h"
#include "hydraulics/exact_colebrook.h"
#include "hydraulics/flow_conversion.h"
#include "hydraulics/gas_line_of_record.h"
#include "hydraulics/line_limit_notes.h"
#include "hydraulics/physical_constants.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {
namespace {

std::optional<double> Positive(double value) {
  if (std::isfinite(value) && value > 0) return value;
  return std::nullopt;
}

// A mass flow in lb/min in the case's flow units, through the volumetric
// flow at the inlet.
std::optional<double> InUserUnits(const model::CaseRecord& record, double mass_flow) {
  if (!record.FlowUnits) return std::nullopt;
  // ft3/s = lb/min / rho / 60 s/min
  const double inlet_flow = mass_flow / record.Density / kSecondsPerMinute;
  const std::optional<double> flow =
      RowOf(*record.FlowUnits).from_cubic_feet_per_second(inlet_flow, InletConditionsOf(record));
  return flow ? Positive(*flow) : std::nullopt;
}

// The outlet pressure of the results shown: the inlet less the drop shown.
std::optional<double> ShownOutletPressure(const model::CaseRecord& record) {
  return Positive(record.InletPressure - record.PressureDrop);
}

}  // namespace

void LineLimitsStep(model::CaseRecord& record) {
  record.ChokedFlow.reset();
  record.BeyondChokedFlow = false;
  record.OutletMach.reset();
  if (model::IsLiquid(record)) return;
  const IsothermalGasLine line = IsothermalGasLineOf(record);
  if (!Positive(line.inlet_pressure) || !Positive(line.inlet_density) ||
      !Positive(line.inside_diameter) || !Positive(line.kinematic_viscosity) ||
      !Positive(line.equivalent_length)) {
    return;
  }
  const ChokedFlow choked = ChokedFlowOf(line, DarcyFrictionFactorExact);
  if (Positive(choked.mass_flow)) {
    record.ChokedFlow = InUserUnits(record, choked.mass_flow);
    // The exact method finds no outlet pressure for a flow it cannot pass,
    // even right at the limit.
    record.BeyondChokedFlow =
        record.ChokedFlow.has_value() &&
        (IsBeyondChokedFlow(record.MassFlow, choked.mass_flow) || std::isnan(record.PressureDrop));
  }
  if (const std::optional<double> outlet = ShownOutletPressure(record)) {
    // The flow of the results shown: the limit flow of an overloaded line.
    // lb/min = rho Q 60 s/min
    const double shown_mass_flow = record.Density * record.VolumetricFlow * kSecondsPerMinute;
    const double mach = OutletIsothermalMach(line, shown_mass_flow, *outlet);
    if (std::isfinite(mach)) record.OutletMach = mach;
  }
}

}  // namespace zelvo::hydraulics
