#pragma once
// Physical and standard constants of the calculations, each named once with
// where an engineer would look it up. Values are those the program has
// always used, so every figure stays as it was.

namespace zelvo::hydraulics {

// Standard conditions of a standard cubic foot (SCFM): 14.7 psia and 60 F.
// Standard atmosphere, 14.696 psia rounded (Crane 410, appendix B).
inline constexpr double kStandardPressurePsia = 14.7;
// 60 F as absolute temperature, 459.67 + 60 rounded to whole degrees R.
inline constexpr double kStandardTemperatureRankine = 520;
// Degrees F to degrees R, 459.67 rounded as the formulas take it.
inline constexpr double kRankineOffset = 460;

// Water at 60 F, lb/ft3 (Crane 410, appendix A).
inline constexpr double kWaterDensity = 62.37;
// Dry air at 14.7 psia and 60 F, lb/ft3 (Crane 410, appendix A).
inline constexpr double kAirDensity = 0.0764;

// Standard acceleration of gravity, ft/s2 (9.80665 m/s2).
inline constexpr double kGravity = 32.174;
// The value of pi every figure of this program was worked out with.
inline constexpr double kPi = 3.141592;

// US gallons in a cubic foot (1728 / 231 in3, rounded).
inline constexpr double kGallonsPerCubicFoot = 7.481;
// US gallons in an oil barrel (API).
inline constexpr double kGallonsPerBarrel = 42;
inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kInchesPerFoot = 12;
inline constexpr double kSquareInchesPerSquareFoot = 144;
inline constexpr double kFeetPerMile = 5280;
// One horsepower, ft lbf per minute.
inline constexpr double kFootPoundsPerMinutePerHorsepower = 33000;

// lb/ft3 to g/cm3 (1 lb/ft3 = 0.016018 g/cm3): the ratio of centipoise to
// centistokes.
inline constexpr double kGramsPerCubicCentimetrePerPoundPerCubicFoot = 0.016018;
// One centistoke in ft2/s (1e-6 m2/s over 0.3048^2 m2/ft2).
inline constexpr double kSquareFeetPerSecondPerCentistoke = 1.07639e-05;

}  // namespace zelvo::hydraulics
