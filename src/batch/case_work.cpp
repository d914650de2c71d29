/*
 * Does all the work of one case: calculation, optional curve and pictures, then the case's text.
 * DoCaseWork clears the CaseWork, lets Compute fill it, and hands the outcome to the form. Either
 * computed is set or error says why not, and a standard exception from Compute is turned into such
 * an error, so the case still gets its place in the output.
 */
#include "batch/case_work.h"

#include <unistd.h>

#include <exception>
#include <utility>

#include "batch/case_calculation.h"
#include "batch/new_file.h"
#include "casefile/case_error.h"
#include "chart/chart_data.h"
#include "chart/chart_svg.h"
#include "drawing_loader/module_chart_png.h"
#include "platform/graphics/graphics_screen.h"
#include "results/curve_drawing.h"
#include "results/system_curve_drawing.h"
#include "screen_picture/png_picture.h"

namespace zelvo::batch {
namespace {

// Pictures are all made in memory before the first is written, so a failure while drawing one
// leaves no file behind.
struct Picture {
  std::string path;
  std::string bytes;
};

// The chart as NAME.svg and NAME.png, the graphics screen's F6 plot as
// NAME-screen.png: the picture files of --plot.
std::vector<Picture> CurvePictures(const std::string& folder, const BatchCase& batch_case,
                                   const model::CaseRecord& record,
                                   const hydraulics::SystemCurve& curve) {
  const chart::ChartData chart = chart::ChartDataOf(record, curve);
  platform::GraphicsScreen screen;
  results::DrawCurve(screen, results::CurvePointsOf(curve), hydraulics::kSystemCurvePointCount,
                     true, true, results::SystemCurveTitles(record));
  const std::string stem = folder + "/" + batch_case.picture_stem;
  std::vector<Picture> pictures;
  pictures.push_back({stem + ".svg", chart::ChartSvg(chart)});
  pictures.push_back({stem + ".png", drawing::ChartPng(chart)});
  pictures.push_back({stem + "-screen.png", screen_picture::PngOfScreen(screen)});
  return pictures;
}

// Each picture on its own: one that cannot be written (it exists, the disk
// is full) fails only itself.
void WritePictures(CaseWork& work, std::vector<Picture> pictures) {
  for (Picture& picture : pictures) {
    if (const Expected<void, std::string> written = WriteNewFile(picture.path, picture.bytes);
        written) {
      // Only paths written here are listed, because listed files may be unlinked later; one that
      // already existed must stay off the list.
      work.pictures.push_back(std::move(picture.path));
    } else {
      work.picture_faults.push_back(written.error());
    }
  }
}

void Compute(CaseWork& work, const CaseWorkSettings& settings) {
  const BatchCase& batch_case = work.input;
  if (batch_case.error) {
    work.error = casefile::ErrorText(batch_case.file, *batch_case.error);
    return;
  }
  // Calculated in place on a copy, which leaves the input record as it was read.
  model::CaseRecord& record = work.computed.emplace(batch_case.record);
  if (const auto outcome =
          CalculateCase(record, *settings.tables, batch_case.places, settings.method);
      !outcome) {
    // After a refusal the record is of no use, and an empty computed is what marks the case as
    // failed.
    work.computed.reset();
    work.error = casefile::ErrorText(batch_case.file, outcome.error());
    return;
  }
  if (settings.curve || !settings.plot_folder.empty()) {
    // The curve gets its own copy, so that the results in record stay as CalculateCase left them.
    model::CaseRecord working = record;
    work.curve = hydraulics::SystemCurveOf(working, *settings.tables);
  }
  if (!settings.plot_folder.empty()) {
    // The curve is set here, since a plot folder alone is enough to have it computed above.
    WritePictures(work, CurvePictures(settings.plot_folder, batch_case, record, *work.curve));
  }
}

}  // namespace

void DoCaseWork(CaseWork& work, const CaseWorkSettings& settings, std::string& text) {
  // The CaseWork may come from a chunk already written out, so everything left from its earlier
  // case goes first.
  work.computed.reset();
  work.curve.reset();
  work.error.clear();
  work.pictures.clear();
  work.picture_faults.clear();
  try {
    Compute(work, settings);
  } catch (const std::exception& error) {
    // The system curve or a picture failed: the case as a whole does.
    for (const std::string& path : work.pictures) ::unlink(path.c_str());
    // The files are gone, so the run must not find their paths here and unlink them again.
    work.pictures.clear();
    work.computed.reset();
    work.error = work.input.source + ": " + error.what();
  }
  const BatchCase& batch_case = work.input;
  OutputCase output_case;
  output_case.source = batch_case.source;
  output_case.label = batch_case.label;
  if (work.computed) {
    output_case.record = &*work.computed;
    // A curve computed just for the pictures stays out of the text.
    if (settings.curve && work.curve) output_case.curve = &*work.curve;
  } else {
    output_case.error = work.error;
  }
  // Appends, as text already holds the chunk's earlier cases.
  settings.form->AppendCase(text, output_case);
}

}  // namespace zelvo::batch
