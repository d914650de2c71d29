/*
 * Draws the laid-out chart with cairo on an image surface in memory and encodes that surface as
 * PNG into a string. ChartPng lays the chart out, paints it with the fonts PictureFaces supplies
 * and turns a cairo error into an exception at each checked step.
 */
#include "chart/chart_png.h"

#include <cairo.h>

#include <stdexcept>

#include "chart/chart_cairo.h"
#include "chart/chart_layout.h"
#include "chart/chart_svg.h"
#include "fonts/family_faces.h"

namespace zelvo::chart {
namespace {

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw the chart: ") +
                             cairo_status_to_string(status));
  }
}

class PictureFaces : public ChartFaces {
 public:
  cairo_font_face_t* Face(bool bold) override {
    cairo_font_face_t* face = faces_.Face(bold, false);
    if (face == nullptr) {
      throw std::runtime_error(std::string("cannot draw the chart: no font ") + kChartFontFamily +
                               " (install " + fonts::kDejaVuPackage + ")");
    }
    return face;
  }

 private:
  fonts::FamilyFaces faces_{fonts::FileFaceOpener(), kChartFontFamily};
};

}  // namespace

std::string ChartPng(const ChartData& chart) {
  const ChartLayout layout = LayOutChart(chart, kPictureWidth, kPictureHeight);
  CairoSurface surface(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight)));
  // cairo hands back an error object and not null when creation fails, so the status has to be
  // asked for.
  Check(cairo_surface_status(surface.get()));
  {
    CairoContext context(cairo_create(surface.get()));
    PictureFaces faces;
    PaintDrawing(context.get(), layout.drawing, faces);
    // A cairo context keeps its first error and ignores drawing after it, so one check after the
    // painting covers all calls made on it.
    Check(cairo_status(context.get()));
  }
  std::string bytes;
  Check(cairo_surface_write_to_png_stream(surface.get(), AppendToString, &bytes));
  return bytes;
}

}  // namespace zelvo::chart
