#pragma once
// Stable numbers for the places where a failure is caught; the error window
// shows them for the maker's support.

#include "results/system_curve.h"
#include "screens/piping_and_fluid_screen.h"

namespace zelvo::program::location {

// Steps of a pass: 1000 + the step number.
inline constexpr int kProjectScreen = 1003;
inline constexpr int kPipingAndFluidScreen = 1004;
inline constexpr int kPipeSizeLookup = 1005;
inline constexpr int kCalculationChain = 1006;
inline constexpr int kResultsScreen = 1012;
inline constexpr int kStartUp = 1100;

// Soft-key handlers: 2000 + the key number.
inline constexpr int kHelpHandler = 2001;
inline constexpr int kFittingsHandler = screens::kFittingsHandlerLocation;
inline constexpr int kMakerInfoHandler = 2004;
inline constexpr int kGraphHandler = results::kGraphHandlerLocation;
inline constexpr int kPrintHandler = 2007;
inline constexpr int kQuitHandler = 2010;

}  // namespace zelvo::program::location
