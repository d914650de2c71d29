#pragma once
// The unit captions that follow values on the results screen and the plot.

#include <string>
#include <string_view>

namespace zelvo::results {

// "1" "[GPM]", "2" "[BPH]", "3" "[lb/hr]", "4" "[SCFM]", "5" "[ICFM]";
// empty for any other code.
std::string FlowUnitsLabel(std::string_view flow_units);

// "1" "[cp]", "2" "[cs]", "3" "[SSU]"; empty for any other code.
std::string ViscosityUnitsLabel(std::string_view viscosity_units);

}  // namespace zelvo::results
