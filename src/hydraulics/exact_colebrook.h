#pragma once
// The Darcy friction factor by the exact method: the Colebrook equation
// solved to full double precision, without the interval bounds of
// FrictionFactorStep, so smooth pipe at high Reynolds numbers and very rough
// pipe read as the equation gives them.

namespace zelvo::hydraulics {

// Colebrook (1939):
// 1/sqrt(f) = -2 log10( (e/D)/3.7 + 2.51 / (Re sqrt(f)) ).
// reynolds > 0, relative_roughness = e/D >= 0 (both in the same length unit).
double ColebrookExact(double reynolds, double relative_roughness);

// Hagen-Poiseuille 64/Re below Re 2000 (2000 itself is not laminar), the
// exact Colebrook root from there on: the laminar limit of FrictionFactorStep.
double DarcyFrictionFactorExact(double reynolds, double relative_roughness);

}  // namespace zelvo::hydraulics
