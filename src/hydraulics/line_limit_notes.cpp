#include "hydraulics/line_limit_notes.h"

#include <charconv>
#include <cmath>

#include "hydraulics/significant_number_text.h"

namespace zelvo::hydraulics {
namespace {

constexpr double kLargestFixedMach = 1000;

}  // namespace

bool IsBeyondChokedFlow(double flow, double choked_flow) {
  return flow > choked_flow;
}

bool IsHighVelocity(double outlet_isothermal_mach) {
  return outlet_isothermal_mach > kHighVelocityOutletMach;
}

bool IsTransitionalFlow(double reynolds) {
  return reynolds >= kTransitionalFlowFrom && reynolds < kTurbulentFlowFrom;
}

std::string BeyondChokedFlowNote(double choked_flow, std::string_view flow_units_label) {
  return std::string(kBeyondChokedFlowLead) + " " + SignificantNumberText(choked_flow) + " " +
         std::string(flow_units_label);
}

std::string HighVelocityNote(double outlet_isothermal_mach) {
  // Two decimals while they stay short; a figure past any real line's keeps
  // its significant digits, so the note stays on its row.
  std::string figure = SignificantNumberText(outlet_isothermal_mach);
  if (std::abs(outlet_isothermal_mach) < kLargestFixedMach) {
    char mach[32];
    const auto written = std::to_chars(mach, mach + sizeof mach, outlet_isothermal_mach,
                                       std::chars_format::fixed, 2);
    figure.assign(mach, written.ptr);
  }
  return "High velocity (outlet Mach " + figure + "): this drop may read low";
}

}  // namespace zelvo::hydraulics
