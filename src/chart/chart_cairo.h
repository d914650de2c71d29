#pragma once
// The chart's shapes painted with cairo, for the PNG picture and the PDF
// report's page. Cairo's types stay behind this header: only the chart's
// PNG and the PDF page include it, both inside the drawing module.

#include <cairo.h>

#include "chart/chart_drawing.h"

namespace zelvo::chart {

// Paints the drawing, white under it, in the context's current user space
// (one drawing unit per unit). Leaves the context's state as it found it.
void PaintDrawing(cairo_t* context, const ChartDrawing& drawing);

// A text placed as a chart label is, in the chart's font; for a table
// beside the chart.
void PaintLabel(cairo_t* context, const Label& label);

}  // namespace zelvo::chart
