#pragma once
// The PDF report's second page: the system-curve chart across the sheet
// and under it the table of its six points (flow, head or drop, velocity,
// Reynolds number), the design point's row in bold; above them a heading
// line with the document's title, should the page be read apart.

#include <cairo.h>

#include <string>

#include "chart/chart_cairo.h"
#include "chart/chart_data.h"
#include "pdf/paper_size.h"

namespace zelvo::pdf {

void PaintChartPage(cairo_t* context, const chart::ChartData& chart, chart::ChartFaces& faces,
                    const PaperSize& paper, const std::string& document_title);

}  // namespace zelvo::pdf
