#pragma once
// The system-curve chart laid out on a canvas of a given size: title, line
// and notes above, the plot with its round axes from 0, a light grid, the
// six points joined by a smooth curve and the design point marked and
// labelled. Texts keep their sizes in drawing units whatever the canvas, so
// a smaller canvas gives relatively larger type (the PDF page's chart).

#include "chart/axis_scale.h"
#include "chart/chart_data.h"
#include "chart/chart_drawing.h"

namespace zelvo::chart {

// The plot area in drawing units and the axes across it.
struct ChartFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
  AxisScale x_axis, y_axis;

  Point At(double flow, double value) const;
};

struct ChartLayout {
  ChartDrawing drawing;
  ChartFrame frame;
};

ChartLayout LayOutChart(const ChartData& chart, double width, double height);

// The label beside the design point: "Design point: 100 GPM, 4.27 ft".
std::string DesignPointLabel(const ChartData& chart);

}  // namespace zelvo::chart
