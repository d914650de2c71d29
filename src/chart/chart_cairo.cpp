/*
 * Turns a chart's shapes into cairo calls. PaintDrawing lays a white ground and then visits the
 * shapes in list order, so a later shape covers an earlier one. Paths and circles set the line
 * width and grey they need before each stroke and rely on nothing left by the shape before. Labels
 * shift and turn the user space, so PaintLabel saves and restores the state around its own work.
 * AppendToString is the separate output end, which collects cairo's bytes in a string.
 */
#include "chart/chart_cairo.h"

#include <new>
#include <numbers>
#include <string>

namespace zelvo::chart {
namespace {

void SetGrey(cairo_t* context, Grey grey) {
  cairo_set_source_rgb(context, grey, grey, grey);
}

void PaintPath(cairo_t* context, const Path& path) {
  if (path.points.empty()) return;
  cairo_new_path(context);
  cairo_move_to(context, path.points[0].x, path.points[0].y);
  if (path.kind == Path::Kind::kCurves) {
    // One start point, then three per segment: 7 points give two curves, at i = 1 and i = 4. The
    // bound i + 2 drops an incomplete last group instead of reading past the end.
    for (size_t i = 1; i + 2 < path.points.size(); i += 3) {
      cairo_curve_to(context, path.points[i].x, path.points[i].y, path.points[i + 1].x,
                     path.points[i + 1].y, path.points[i + 2].x, path.points[i + 2].y);
    }
  } else {
    for (size_t i = 1; i < path.points.size(); ++i) {
      cairo_line_to(context, path.points[i].x, path.points[i].y);
    }
  }
  cairo_set_line_width(context, path.line_width);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
  const double dashes[] = {4 * path.line_width, 3 * path.line_width};
  // A count of 0 turns dashing off whatever the array holds. Dashes grow with the line: a width of
  // 1.5 gives 6 on, 4.5 off.
  cairo_set_dash(context, dashes, path.dashed ? 2 : 0, 0);
  SetGrey(context, path.colour);
  cairo_stroke(context);
  // Circles and halos do not set a dash themselves, so one left here would break up their
  // outlines.
  cairo_set_dash(context, nullptr, 0, 0);
}

void PaintCircle(cairo_t* context, const Circle& circle) {
  cairo_new_path(context);
  cairo_arc(context, circle.centre.x, circle.centre.y, circle.radius, 0, 2 * std::numbers::pi);
  SetGrey(context, circle.fill);
  // The path is kept for the stroke below; a plain cairo_fill would clear it and leave the circle
  // without an outline.
  cairo_fill_preserve(context);
  cairo_set_line_width(context, circle.line_width);
  SetGrey(context, circle.outline);
  cairo_stroke(context);
}

// A label's white edge as the stroked outlines of its letters (the letters
// themselves are text, so that the text stays text in a PDF), placed as
// cairo_text_path places them. A letter at a time: to bound a stroke cairo
// builds the whole stroke's outline, which for a whole label was some 230 kB
// at the PDF's peak of memory; strokes of one opaque grey add up to the same.
void StrokeHalo(cairo_t* context, const Label& label, double x) {
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), x, 0, label.text.c_str(), -1,
                                       &glyphs, &count, nullptr, nullptr,
                                       nullptr) != CAIRO_STATUS_SUCCESS) {
    // Only the edge is lost here: PaintLabel still goes on to show the text.
    return;
  }
  // A stroke is centred on the outline, so half of it lies outside the letter: size 22 gives a
  // width of 5.5 and a white edge of 2.75. The inner half is covered by the black text painted
  // afterwards.
  cairo_set_line_width(context, label.size / 4);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  SetGrey(context, kWhite);
  for (int i = 0; i < count; ++i) {
    cairo_new_path(context);
    cairo_glyph_path(context, &glyphs[i], 1);
    cairo_stroke(context);
  }
  cairo_glyph_free(glyphs);
}

struct ShapePainter {
  cairo_t* context;
  ChartFaces& faces;
  void operator()(const Path& path) const { PaintPath(context, path); }
  void operator()(const Circle& circle) const { PaintCircle(context, circle); }
  void operator()(const Label& label) const { PaintLabel(context, label, faces); }
};

}  // namespace

void PaintLabel(cairo_t* context, const Label& label, ChartFaces& faces) {
  // Fetched before cairo_save because Face may throw, which would otherwise leave this function's
  // save without its restore.
  cairo_font_face_t* face = faces.Face(label.bold);
  cairo_save(context);
  cairo_set_font_face(context, face);
  cairo_set_font_size(context, label.size);
  cairo_translate(context, label.at.x, label.at.y);
  // With y downwards a positive angle turns clockwise, hence the minus. Turning after the
  // translation keeps the anchor point in place.
  if (label.upright) cairo_rotate(context, -std::numbers::pi / 2);
  cairo_text_extents_t extents{};
  cairo_text_extents(context, label.text.c_str(), &extents);
  double x = 0;
  if (label.anchor == Label::Anchor::kMiddle) x = -extents.x_advance / 2;
  if (label.anchor == Label::Anchor::kEnd) x = -extents.x_advance;
  if (label.halo) StrokeHalo(context, label, x);
  cairo_new_path(context);
  cairo_move_to(context, x, 0);
  SetGrey(context, kBlack);
  cairo_show_text(context, label.text.c_str());
  cairo_restore(context);
}

void PaintDrawing(cairo_t* context, const ChartDrawing& drawing, ChartFaces& faces) {
  cairo_save(context);
  cairo_rectangle(context, 0, 0, drawing.width, drawing.height);
  SetGrey(context, kWhite);
  cairo_fill(context);
  for (const Shape& shape : drawing.shapes) std::visit(ShapePainter{context, faces}, shape);
  cairo_restore(context);
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  // An exception must not unwind through cairo's C code, so it becomes a status.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

}  // namespace zelvo::chart
