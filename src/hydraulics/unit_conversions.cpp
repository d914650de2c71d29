#include "hydraulics/unit_conversions.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kFlowStep[] = "FlowConversion";
constexpr char kViscosityStep[] = "ViscosityConversion";

// Band limits of the three-band SSU conversion, SSU.
constexpr double kSsuFirstBandStart = 50;
constexpr double kSsuSecondBandStart = 100;
constexpr double kSsuThirdBandStart = 350;

}  // namespace

double GpmToCubicFeetPerSecond(double gpm, const InletConditions&) {
  // ft3/s = gal/min / 7.481 gal/ft3 / 60 s/min
  return gpm / kGallonsPerCubicFoot / kSecondsPerMinute;
}

double BphToCubicFeetPerSecond(double bph, const InletConditions&) {
  // ft3/s = 42 gal/bbl x bbl/h / 7.481 gal/ft3 / 3600 s/h
  return kGallonsPerBarrel * bph / kGallonsPerCubicFoot / kSecondsPerHour;
}

double PoundsPerHourToCubicFeetPerSecond(double pounds_per_hour, const InletConditions& inlet) {
  // ft3/s = lb/h / rho [lb/ft3] / 3600 s/h, rho at flowing conditions
  return checked::Divide(pounds_per_hour, inlet.density, kFlowStep) / kSecondsPerHour;
}

double ScfmToCubicFeetPerSecond(double scfm, const InletConditions& inlet) {
  // Ideal gas law from standard conditions (Ts, Ps) to the inlet:
  // Q = Qs (T / Ts) (Ps / P) / 60 s/min
  return (kRankineOffset + inlet.temperature) * scfm / kStandardTemperatureRankine *
         checked::Divide(kStandardPressurePsia, inlet.pressure, kFlowStep) / kSecondsPerMinute;
}

double IcfmToCubicFeetPerSecond(double icfm, const InletConditions&) {
  // Already at inlet conditions: ft3/s = ft3/min / 60 s/min
  return icfm / kSecondsPerMinute;
}

std::optional<double> CubicFeetPerSecondToGpm(double flow, const InletConditions&) {
  return flow * kGallonsPerCubicFoot * kSecondsPerMinute;
}

std::optional<double> CubicFeetPerSecondToBph(double flow, const InletConditions&) {
  return flow * kGallonsPerCubicFoot * kSecondsPerHour / kGallonsPerBarrel;
}

std::optional<double> CubicFeetPerSecondToPoundsPerHour(double flow, const InletConditions& inlet) {
  return flow * inlet.density * kSecondsPerHour;
}

std::optional<double> CubicFeetPerSecondToScfm(double flow, const InletConditions& inlet) {
  // Ideal gas law back to standard conditions
  const double absolute_temperature = kRankineOffset + inlet.temperature;
  if (absolute_temperature == 0) return std::nullopt;
  return flow * kSecondsPerMinute * kStandardTemperatureRankine / absolute_temperature *
         (inlet.pressure / kStandardPressurePsia);
}

std::optional<double> CubicFeetPerSecondToIcfm(double flow, const InletConditions&) {
  return flow * kSecondsPerMinute;
}

double DensityRatio(double density_lb_per_ft3) {
  return kGramsPerCubicCentimetrePerPoundPerCubicFoot * density_lb_per_ft3;
}

ViscosityFigures FromCentipoise(double cp, double density_ratio, double) {
  // nu [cSt] = mu [cP] / rho [g/cm3]
  return {.centipoise = cp, .centistokes = checked::Divide(cp, density_ratio, kViscosityStep)};
}

ViscosityFigures FromCentistokes(double cst, double density_ratio, double) {
  // mu [cP] = rho [g/cm3] nu [cSt]
  return {.centipoise = checked::Finite(density_ratio * cst, kViscosityStep), .centistokes = cst};
}

ViscosityFigures FromSsu(double ssu, double density_ratio, double previous_cst) {
  const double cst = SsuToCentistokes(ssu).value_or(previous_cst);
  return {.centipoise = checked::Finite(density_ratio * cst, kViscosityStep), .centistokes = cst};
}

std::optional<double> SsuToCentistokes(double ssu) {
  if (ssu > kSsuFirstBandStart && ssu < kSsuSecondBandStart) return 0.226 * ssu - 205.3 / ssu;
  if (ssu >= kSsuSecondBandStart && ssu < kSsuThirdBandStart) return 0.22 * ssu - 147.7 / ssu;
  if (ssu >= kSsuThirdBandStart) return 0.21576 * ssu;
  return std::nullopt;
}

double CentistokesToSquareFeetPerSecond(double cst) {
  return checked::Finite(kSquareFeetPerSecondPerCentistoke * cst, kViscosityStep);
}

}  // namespace zelvo::hydraulics
