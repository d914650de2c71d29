#pragma once
// The PDF report's second page: the system-curve chart across the sheet
// and under it the table of its six points (flow, head or drop, velocity,
// Reynolds number), the design point's row in bold.

#include <cairo.h>

#include "chart/chart_data.h"
#include "pdf/paper_size.h"

namespace zelvo::pdf {

void PaintChartPage(cairo_t* context, const chart::ChartData& chart, const PaperSize& paper);

}  // namespace zelvo::pdf
