#pragma once
// The system curve's plot on the console's own graphics screen.

#include "platform/console/console.h"
#include "results/curve_drawing.h"

namespace zelvo::results {

// Switches the console to the graphics screen (which clears it) and draws
// points 1 to `point_count` as DrawCurve does; too many points raise
// ProgramError before the screen changes. The caller waits and switches
// back to text.
void PlotCurve(platform::Console& console, const CurvePoints& points, int point_count, bool grid,
               bool lines, const CurveTitles& titles);

}  // namespace zelvo::results
