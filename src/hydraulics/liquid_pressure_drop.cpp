#include "hydraulics/liquid_pressure_drop.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "PressureDropStep";

}  // namespace

void LiquidPressureDrop(model::CaseRecord& record) {
  const double velocity_squared = record.FlowVelocity * record.FlowVelocity;
  // Darcy: hf = f (L/D) V^2 / 2g, D in ft
  record.FrictionHead = checked::Finite(
      checked::Divide(record.EquivalentLength * record.FrictionFactor * velocity_squared,
                      record.PipeInsideDiameter, kStep) *
          kInchesPerFoot / 2 / kGravity,
      kStep);
  // dP [psi] = rho [lb/ft3] hf [ft] / 144 in2/ft2
  record.PressureDrop =
      checked::Finite(record.Density * record.FrictionHead / kSquareInchesPerSquareFoot, kStep);
  // hp = hf [ft] x m [lb/min] / 33000 ft lbf/min per hp
  record.HydraulicHorsepower = checked::Finite(
      record.FrictionHead * record.MassFlow / kFootPoundsPerMinutePerHorsepower, kStep);
}

}  // namespace zelvo::hydraulics
