/*
 * Each call opens its own DrawingModule, hands it the chart's C view and returns the bytes Take
 * copies out.
 */
#include "drawing_loader/module_chart_png.h"

#include "drawing_abi/chart_abi.h"
#include "drawing_loader/drawing_module.h"

namespace zelvo::drawing {

std::string ChartPng(const chart::ChartData& chart) {
  DrawingModule module;
  const ChartAbi request(chart);
  ZelvoDrawnFile file{};
  module.Table().chart_png(&request.View(), &file);
  return module.Take(file);
}

}  // namespace zelvo::drawing
