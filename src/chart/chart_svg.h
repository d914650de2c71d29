#pragma once
// The chart as an SVG document: shapes as SVG elements and every text as an
// SVG text, so it stays searchable and editable in the document it goes into.

#include <string>

#include "chart/chart_data.h"
#include "chart/chart_drawing.h"

namespace zelvo::chart {

// The size of the chart as a picture file, in pixels.
inline constexpr double kPictureWidth = 1600;
inline constexpr double kPictureHeight = 1000;

std::string SvgOfDrawing(const ChartDrawing& drawing);

// The chart at the picture size, as the file's bytes.
std::string ChartSvg(const ChartData& chart);

}  // namespace zelvo::chart
