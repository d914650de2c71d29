#include "chart/chart_png.h"

#include <cairo.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "chart/chart_cairo.h"
#include "chart/chart_layout.h"
#include "chart/chart_svg.h"

namespace zelvo::chart {
namespace {

struct SurfaceDestroyer {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroyer {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw the chart: ") +
                             cairo_status_to_string(status));
  }
}

}  // namespace

std::string ChartPng(const ChartData& chart) {
  const ChartLayout layout = LayOutChart(chart, kPictureWidth, kPictureHeight);
  std::unique_ptr<cairo_surface_t, SurfaceDestroyer> surface(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight)));
  Check(cairo_surface_status(surface.get()));
  {
    std::unique_ptr<cairo_t, ContextDestroyer> context(cairo_create(surface.get()));
    PaintDrawing(context.get(), layout.drawing);
    Check(cairo_status(context.get()));
  }
  std::string bytes;
  Check(cairo_surface_write_to_png_stream(surface.get(), AppendToString, &bytes));
  return bytes;
}

}  // namespace zelvo::chart
