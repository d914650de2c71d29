#pragma once
// The C boundary between the program and its drawing module, the shared
// object that holds everything drawn with cairo or libpng, so that none of
// those libraries is mapped before the program first draws a file. Only
// plain data crosses: no cairo type, no C++ type, no exception.
//
// The module hands out one table of functions. The table and every request
// start with their own size in bytes, so either may gain entries at the end:
// a program reads no entry past the table's size, a module no field past a
// request's size. `version` changes only when an existing entry changes.
// A new kind of drawing adds its request struct here, its entries at the
// end of the table (drawing_module/drawing_table.cpp fills them) and its
// program side beside drawing_loader/module_pdf_page_writer.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { kZelvoDrawingVersion = 2 };

// The module's one exported symbol.
#define ZELVO_DRAWING_TABLE_SYMBOL "zelvo_drawing_table"

// A drawn file: its bytes, or the error window's number and the fault in
// words. Both are the module's to free (drawn_file_free).
typedef struct ZelvoDrawnFile {
  char* bytes;
  size_t byte_count;
  int error_type;    // 0: drawn
  char* error_text;  // NUL-terminated, or null when drawn
} ZelvoDrawnFile;

// The printed page as the printer's interpreter sees it (printer_page.h):
// positions and widths in 1/120 inch, glyphs in Unicode.
typedef struct ZelvoPrintedCharacter {
  uint32_t glyph;
  int32_t position;
  int32_t width;
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
} ZelvoPrintedCharacter;

typedef struct ZelvoPrintedLine {
  const ZelvoPrintedCharacter* characters;
  size_t character_count;
  uint8_t ended;
} ZelvoPrintedLine;

typedef struct ZelvoPrintedSheet {
  const ZelvoPrintedLine* lines;
  size_t line_count;
} ZelvoPrintedSheet;

typedef struct ZelvoPrintedSheets {
  size_t size;
  const ZelvoPrintedSheet* sheets;
  size_t sheet_count;
} ZelvoPrintedSheets;

// How the PDF page is drawn; the writer keeps its fonts from report to report.
typedef struct ZelvoPdfWriterRequest {
  size_t size;
  const char* font_family;
} ZelvoPdfWriterRequest;

typedef struct ZelvoPdfWriter ZelvoPdfWriter;

// A one-bit grey picture, 1 for white, the leftmost pixel in each byte's
// high bit, rows from the top.
typedef struct ZelvoGreyBitmap {
  size_t size;
  int32_t width;
  int32_t height;
  size_t row_bytes;
  const uint8_t* pixels;
} ZelvoGreyBitmap;

// The system-curve chart as chart/chart_data.h holds it: texts in UTF-8,
// NUL-terminated; flows in the case's units, values in ft or psi.
typedef struct ZelvoChartPoint {
  int32_t percent_of_design;
  double flow;
  double value;
  double velocity;
  double reynolds_number;
  uint8_t line_overloaded;
  uint8_t weymouth_formula_used;
} ZelvoChartPoint;

typedef struct ZelvoChart {
  size_t size;
  const char* title;
  const char* line;
  const char* x_caption;
  const char* y_caption;
  const char* flow_unit;
  const char* value_unit;
  const char* value_name;
  const ZelvoChartPoint* points;
  size_t point_count;
  const char* const* notes;
  size_t note_count;
} ZelvoChart;

// What a report's PDF tells beyond its printed sheets
// (report/report_document.h).
typedef struct ZelvoReportDocument {
  size_t size;
  const char* title;  // empty: the PDF is named by the report's number
  const char* author;
  const char* subject;
  const char* const* note_lines;
  size_t note_line_count;
  const ZelvoChart* chart;  // null: no chart page
} ZelvoReportDocument;

typedef struct ZelvoReportFacts {
  size_t size;
  int32_t number;                       // in the report's file names
  const ZelvoReportDocument* document;  // null: nothing told beyond the sheets
} ZelvoReportFacts;

typedef struct ZelvoDrawingTable {
  size_t size;
  uint32_t version;
  // Null only when memory ran out.
  ZelvoPdfWriter* (*pdf_writer_create)(const ZelvoPdfWriterRequest* request);
  void (*pdf_writer_destroy)(ZelvoPdfWriter* writer);
  void (*png_of_bitmap)(const ZelvoGreyBitmap* bitmap, ZelvoDrawnFile* file);
  void (*drawn_file_free)(ZelvoDrawnFile* file);
  // The report's PDF with what the front end told of it: its metadata, the
  // note lines in bold and the chart page.
  void (*pdf_writer_render_report)(ZelvoPdfWriter* writer, const ZelvoPrintedSheets* sheets,
                                   const ZelvoReportFacts* facts, ZelvoDrawnFile* file);
  // The chart as a PNG picture.
  void (*chart_png)(const ZelvoChart* chart, ZelvoDrawnFile* file);
} ZelvoDrawingTable;

typedef const ZelvoDrawingTable* (*ZelvoDrawingTableFunction)(void);

#ifdef __cplusplus
}
#endif
