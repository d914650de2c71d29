#include "batch/calc_command.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "batch/batch_case.h"
#include "batch/case_calculation.h"
#include "batch/new_file.h"
#include "casefile/case_file_writer.h"
#include "chart/chart_data.h"
#include "chart/chart_svg.h"
#include "drawing_loader/module_chart_png.h"
#include "errors/program_error.h"
#include "errors/user_message.h"
#include "hydraulics/system_curve.h"
#include "pdf/report_destination.h"
#include "picture/png_picture.h"
#include "platform/graphics/graphics_screen.h"
#include "platform/printer/printer_port.h"
#include "platform/process/unfinished_files.h"
#include "report/report_document.h"
#include "report/report_page.h"
#include "results/curve_drawing.h"
#include "results/system_curve_drawing.h"

namespace zelvo::batch {
namespace {

// The F6 plot of the case, as the graphics screen shows it.
std::string CurvePicture(const model::CaseRecord& record, const hydraulics::SystemCurve& curve) {
  platform::GraphicsScreen screen;
  results::DrawCurve(screen, results::CurvePointsOf(curve), hydraulics::kSystemCurvePointCount,
                     true, true, results::SystemCurveTitles(record));
  return picture::PngOfScreen(screen);
}

class CalcRun {
 public:
  CalcRun(const CalcOptions& options, std::FILE* out, std::FILE* errors)
      : options_(options),
        errors_(errors),
        out_(out),
        output_(MakeResultsOutput(options.format, options.curve, out_)) {
    model::LoadTables(tables_);
    if (options.report) {
      // The report files F7 writes when no printer is named, the PDF too.
      printer_.emplace(pdf::ReportFilesWithPdf());
    }
  }

  void Run() {
    for (const std::string& file : options_.files) {
      ForEachCase(file, [this](BatchCase& batch_case) { RunCase(batch_case); });
    }
    output_->Finish();
    // Results that did not reach their stream are a failure like any other.
    if (const Expected<void, std::string> finished = out_.Finish(); !finished) {
      Fail("cannot write the results: " + finished.error());
    }
  }

  bool AnyFailed() const { return any_failed_; }

 private:
  void Fail(const std::string& text) {
    any_failed_ = true;
    TellUser(errors_, text);
  }

  void RunCase(const BatchCase& batch_case) {
    if (batch_case.error) return Fail(casefile::ErrorText(batch_case.file, *batch_case.error));
    for (const casefile::CaseError& warning : batch_case.warnings) {
      TellUser(errors_, casefile::ErrorText(batch_case.file, warning));
    }
    model::CaseRecord record = batch_case.record;
    const Expected<hydraulics::CaseOutcome, casefile::CaseError> outcome =
        CalculateCase(record, tables_, batch_case.places, options_.method);
    if (!outcome) return Fail(casefile::ErrorText(batch_case.file, outcome.error()));
    std::optional<hydraulics::SystemCurve> curve;
    pictures_.clear();
    try {
      if (options_.curve || !options_.plot_folder.empty()) {
        model::CaseRecord working = record;
        curve = hydraulics::SystemCurveOf(working, tables_);
      }
      if (!options_.plot_folder.empty()) {
        if (const Expected<void, std::string> written = WritePictures(batch_case, record, *curve);
            !written) {
          return Fail(batch_case.source + ": " + written.error());
        }
      }
      if (printer_) {
        printer_->AttachFile("toml", casefile::CaseFileText(record));
        printer_->DescribeReport(report::ReportDocumentOf(record, tables_));
        report::PrintReportUnattended(*printer_, record);
      }
    } catch (const std::exception& error) {
      RemovePictures();
      return Fail(batch_case.source + ": " + error.what());
    }
    output_->Add(batch_case.source, record, curve ? &*curve : nullptr);
  }

  // The chart as NAME.svg and NAME.png, the graphics screen's plot as
  // NAME-screen.png; what is wrong when one cannot be written (those
  // written before it are removed).
  Expected<void, std::string> WritePictures(const BatchCase& batch_case,
                                            const model::CaseRecord& record,
                                            const hydraulics::SystemCurve& curve) {
    const chart::ChartData chart = chart::ChartDataOf(record, curve);
    const std::string stem = options_.plot_folder + "/" + batch_case.picture_stem;
    const std::pair<std::string, std::string> pictures[] = {
        {stem + ".svg", chart::ChartSvg(chart)},
        {stem + ".png", drawing::ChartPng(chart)},
        {stem + "-screen.png", CurvePicture(record, curve)},
    };
    for (const auto& [path, bytes] : pictures) {
      if (Expected<void, std::string> written = WriteNewFile(path, bytes); !written) {
        RemovePictures();
        return written;
      }
      pictures_.push_back(path);
    }
    return {};
  }

  void RemovePictures() {
    for (const std::string& path : pictures_) ::unlink(path.c_str());
    pictures_.clear();
  }

  const CalcOptions& options_;
  std::FILE* errors_;
  CheckedOutput out_;
  std::unique_ptr<ResultsOutput> output_;
  model::Tables tables_;
  std::optional<platform::PrinterPort> printer_;
  bool any_failed_ = false;
  std::vector<std::string> pictures_;  // written for the case at hand
};

}  // namespace

int RunCalc(const CalcOptions& options, std::FILE* out, std::FILE* errors) {
  if (!options.plot_folder.empty()) {
    std::error_code failure;
    std::filesystem::create_directories(options.plot_folder, failure);
    if (failure) {
      TellUser(errors, "cannot create " + options.plot_folder + ": " + failure.message());
      return 1;
    }
  }
  // No signal leaves a report file half written.
  const platform::UnfinishedFilesRemovedOnSignals removal;
  CalcRun run(options, out, errors);
  run.Run();
  return run.AnyFailed() ? 1 : 0;
}

}  // namespace zelvo::batch
