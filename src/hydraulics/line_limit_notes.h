#pragma once
// The notes a case earns where a line works at its limits, and when each one
// applies. In order of precedence on a screen's single note row: beyond
// choked flow, (line overloaded, Weymouth formula,) high velocity,
// transitional flow.

#include <string>
#include <string_view>

namespace zelvo::hydraulics {

// Where the simplified formula starts to read more than 5 % low: it leaves
// out the acceleration of the gas.
inline constexpr double kHighVelocityOutletMach = 0.2;
// The Reynolds numbers between laminar and fully turbulent flow.
inline constexpr double kTransitionalFlowFrom = 2000;
inline constexpr double kTurbulentFlowFrom = 4000;

// Flow and choked flow in the same units (mass or standard flow alike).
bool IsBeyondChokedFlow(double flow, double choked_flow);
bool IsHighVelocity(double outlet_isothermal_mach);
bool IsTransitionalFlow(double reynolds);

inline constexpr char kBeyondChokedFlowLead[] = "Beyond choked flow: this line passes at most";

// "Beyond choked flow: this line passes at most 699.4 [SCFM]": the choked
// flow in the case's flow units and their label as the results screen shows
// it, with the significant digits it needs.
std::string BeyondChokedFlowNote(double choked_flow, std::string_view flow_units_label);

// "High velocity (outlet Mach 0.35): this drop may read low", the outlet
// isothermal Mach number to two decimals.
std::string HighVelocityNote(double outlet_isothermal_mach);

inline constexpr char kTransitionalFlowNote[] =
    "Transitional flow (Re 2000 to 4000): friction factor uncertain";

}  // namespace zelvo::hydraulics
