#pragma once
// The system-curve chart as a PNG picture, painted by the drawing module
// (cairo), which is loaded at the first picture.

#include <string>

#include "chart/chart_data.h"

namespace zelvo::drawing {

// The file's bytes. Raises ProgramError (a printer fault) when the module
// or a library it needs is missing, or cairo fails.
std::string ChartPng(const chart::ChartData& chart);

}  // namespace zelvo::drawing
