#pragma once
// The unit conversions of the user's viscosity and flow, one pure function
// each. A conversion that cannot give a finite value raises ProgramError.

#include <optional>

namespace zelvo::hydraulics {

// The state of the fluid at the inlet that a flow conversion may need.
struct InletConditions {
  double density = 0;      // lb/ft3 at flowing conditions
  double temperature = 0;  // F
  double pressure = 0;     // psia
};

// Flow in the user's units to ft3/s at inlet conditions.
double GpmToCubicFeetPerSecond(double gpm, const InletConditions& inlet);
double BphToCubicFeetPerSecond(double bph, const InletConditions& inlet);
double PoundsPerHourToCubicFeetPerSecond(double pounds_per_hour, const InletConditions& inlet);
double ScfmToCubicFeetPerSecond(double scfm, const InletConditions& inlet);
double IcfmToCubicFeetPerSecond(double icfm, const InletConditions& inlet);

// Flow at inlet conditions, ft3/s, back in the user's units; nothing where
// the conversion has no answer (SCFM at 0 R).
std::optional<double> CubicFeetPerSecondToGpm(double flow, const InletConditions& inlet);
std::optional<double> CubicFeetPerSecondToBph(double flow, const InletConditions& inlet);
std::optional<double> CubicFeetPerSecondToPoundsPerHour(double flow, const InletConditions& inlet);
std::optional<double> CubicFeetPerSecondToScfm(double flow, const InletConditions& inlet);
std::optional<double> CubicFeetPerSecondToIcfm(double flow, const InletConditions& inlet);

// A viscosity as dynamic (cP) and kinematic (cSt) viscosity.
struct ViscosityFigures {
  double centipoise = 0;
  double centistokes = 0;
};

// The density ratio of centipoise to centistokes: the density in g/cm3.
double DensityRatio(double density_lb_per_ft3);

// From centipoise, centistokes or SSU at a density ratio (g/cm3). SSU of 50
// or less lie below the conversion's first band: `previous_cst` stands.
ViscosityFigures FromCentipoise(double cp, double density_ratio, double previous_cst);
ViscosityFigures FromCentistokes(double cst, double density_ratio, double previous_cst);
ViscosityFigures FromSsu(double ssu, double density_ratio, double previous_cst);

// Saybolt Universal Seconds to centistokes in three bands that do not join
// exactly at 100 and 350 SSU; nothing at 50 SSU or less.
std::optional<double> SsuToCentistokes(double ssu);

// Kinematic viscosity in ft2/s from centistokes.
double CentistokesToSquareFeetPerSecond(double cst);

}  // namespace zelvo::hydraulics
