#pragma once
// The chart's shapes painted with cairo, for the PNG picture and the PDF
// report's page. Cairo's types stay behind this header: only the chart's
// PNG and the PDF page include it, both inside the drawing module.

#include <cairo.h>

#include <memory>

#include "chart/chart_drawing.h"

namespace zelvo::chart {

// Owners of cairo's objects, each released by its own call.
struct SurfaceDestroyer {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroyer {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;
using CairoContext = std::unique_ptr<cairo_t, ContextDestroyer>;

// A cairo write function that appends what cairo writes to the std::string
// `closure` points to; out of memory is cairo's own status.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length);

// The chart's font (kChartFontFamily) in its two weights, as whoever draws
// the chart finds them.
class ChartFaces {
 public:
  virtual ~ChartFaces() = default;
  // Never null: throws when the face is not installed.
  virtual cairo_font_face_t* Face(bool bold) = 0;
};

// Paints the drawing, white under it, in the context's current user space
// (one drawing unit per unit). Leaves the context's state as it found it.
void PaintDrawing(cairo_t* context, const ChartDrawing& drawing, ChartFaces& faces);

// A text placed as a chart label is, in the chart's font; for a table
// beside the chart.
void PaintLabel(cairo_t* context, const Label& label, ChartFaces& faces);

}  // namespace zelvo::chart
