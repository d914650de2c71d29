// A drawing module of another version, whose table the program must not
// call: what an install left from an older release would be.

#include "drawing_abi/drawing_abi.h"

namespace {

constexpr ZelvoDrawingTable kTable = {
    .size = sizeof(ZelvoDrawingTable),
    .version = kZelvoDrawingVersion + 1,
    .pdf_writer_create = nullptr,
    .pdf_writer_destroy = nullptr,
    .png_of_bitmap = nullptr,
    .drawn_file_free = nullptr,
    .pdf_writer_render_report = nullptr,
    .chart_png = nullptr,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZelvoDrawingTable* zelvo_drawing_table() {
  return &kTable;
}
