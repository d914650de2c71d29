#pragma once
// The chart as a PNG picture of kPictureWidth x kPictureHeight pixels,
// black on white and anti-aliased.

#include <string>

#include "chart/chart_data.h"

namespace zelvo::chart {

// The file's bytes. Throws std::runtime_error should cairo fail.
std::string ChartPng(const ChartData& chart);

}  // namespace zelvo::chart
