#include "hydraulics/viscosity_conversion.h"

#include "hydraulics/checked_math.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "ViscosityConversion";

// Saybolt Universal Seconds to centistokes, in three bands that do not join
// exactly at 100 and 350 SSU.
double SsuToCentistokes(double ssu, double previous_cst) {
  if (ssu > 50 && ssu < 100) return 0.226 * ssu - 205.3 / ssu;
  if (ssu >= 100 && ssu < 350) return 0.22 * ssu - 147.7 / ssu;
  if (ssu >= 350) return 0.21576 * ssu;
  // 50 SSU or less is replaced by the fluid screen before it gets here.
  return previous_cst;
}

}  // namespace

void ViscosityConversion(model::CaseRecord& record) {
  // Density in g/cm3 (lb/ft3 x 0.016018): the ratio of centipoise to centistokes.
  const double density_ratio = 0.016018 * record.Density;
  const double viscosity = record.Viscosity;
  if (record.ViscosityUnits == "1") {
    record.AbsoluteViscosityCp = viscosity;
    // nu [cSt] = mu [cP] / rho [g/cm3]
    record.KinematicViscosityCst = checked::Divide(viscosity, density_ratio, kStep);
  } else if (record.ViscosityUnits == "2") {
    record.AbsoluteViscosityCp = checked::Finite(density_ratio * viscosity, kStep);
    record.KinematicViscosityCst = viscosity;
  } else if (record.ViscosityUnits == "3") {
    record.KinematicViscosityCst = SsuToCentistokes(viscosity, record.KinematicViscosityCst);
    record.AbsoluteViscosityCp =
        checked::Finite(density_ratio * record.KinematicViscosityCst, kStep);
  }
  // 1 cSt = 1.07639e-05 ft2/s
  record.KinematicViscosity = checked::Finite(1.07639e-05 * record.KinematicViscosityCst, kStep);
  // A kinematic viscosity of 0 would divide the Reynolds number by zero.
  if (record.KinematicViscosity == 0) record.KinematicViscosity = 1;
}

}  // namespace zelvo::hydraulics
