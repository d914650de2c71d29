#pragma once
// The Darcy (Moody) friction factor of a pipe: Hagen-Poiseuille below the
// laminar limit, the Colebrook equation above it.

namespace zelvo::hydraulics {

// Reynolds numbers below it are laminar; 2000 itself is not.
inline constexpr double kLaminarReynoldsLimit = 2000;

// Hagen-Poiseuille: f = 64 / Re.
double LaminarFrictionFactor(double reynolds);

// Colebrook: 1/sqrt(f) = -2 log10( (e/D)/3.7 + 2.51 / (Re sqrt(f)) ), solved
// by interval halving between 0.005 and 0.1 from 0.02, stopping after the
// first step of 0.0002 or less (so the result is always inside the bounds).
// Roughness e in ft, inside diameter D in inches.
double ColebrookFrictionFactor(double reynolds, double roughness_ft, double diameter_in);

// Either of the two by the Reynolds number.
double DarcyFrictionFactor(double reynolds, double roughness_ft, double diameter_in);

}  // namespace zelvo::hydraulics
