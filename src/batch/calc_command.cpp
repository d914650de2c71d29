#include "batch/calc_command.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "batch/batch_case.h"
#include "batch/case_reports.h"
#include "batch/case_work.h"
#include "batch/checked_output.h"
#include "batch/ordered_workers.h"
#include "errors/user_message.h"
#include "platform/process/deferred_end_signals.h"
#include "platform/process/end_request.h"
#include "platform/process/unfinished_files.h"

namespace zelvo::batch {
namespace {

// Cases handed to a worker at once: enough that handing them over costs
// little beside computing them, few enough that the output keeps flowing.
constexpr size_t kCasesPerChunk = 128;

// Consecutive cases of the run and their texts, one after the other.
struct CaseChunk {
  std::vector<CaseWork> cases;  // the first `count` are in use
  size_t count = 0;
  std::string text;
  std::vector<size_t> text_ends;  // where each case's text ends
};

// Thrown out of the reading of the files once the run is to stop.
struct StopReading {};

int WorkerCount(int asked) {
  if (asked > 0) return asked;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

class CalcRun {
 public:
  CalcRun(const CalcOptions& options, std::FILE* out, std::FILE* errors)
      : options_(options),
        errors_(errors),
        out_(out),
        form_(MakeResultsForm(options.format, options.curve)),
        workers_(WorkerCount(options.jobs), [this](CaseChunk& chunk) { Work(chunk); }),
        // Enough in flight that no worker waits for the writing, no more;
        // one thread does each chunk as it is given.
        window_(WorkerCount(options.jobs) == 1
                    ? 1
                    : 2 * static_cast<size_t>(WorkerCount(options.jobs)) + 2),
        // A report takes far longer than its case: a chunk of one, so that
        // a failed write stops the reports at once.
        cases_per_chunk_(options.report ? 1 : kCasesPerChunk) {
    model::LoadTables(tables_);
    settings_ = {.tables = &tables_,
                 .form = form_.get(),
                 .curve = options.curve,
                 .plot_folder = options.plot_folder,
                 .method = options.method};
    if (options.report) reports_.emplace();
  }

  void Run() {
    out_.Write(form_->Opening());
    try {
      for (const std::string& file : options_.files) {
        ForEachCase(
            file, [this](BatchCase& batch_case) { Add(batch_case); }, CsvRows::kLeftToRead);
      }
      Give();
    } catch (const StopReading&) {
      // The cases in flight are written up to the stop below.
    }
    CaseChunk chunk;
    while (workers_.TakeOldest(chunk)) WriteOut(chunk);
    if (!out_.Failed()) out_.Write(form_->Closing());
    // Results that did not reach their stream are a failure like any other.
    if (const Expected<void, std::string> finished = out_.Finish(); !finished) {
      Fail("cannot write the results: " + finished.error());
    }
    if (stopped_by_ != 0) {
      TellUser(errors_, "stopped by " + std::string(platform::SignalName(stopped_by_)) + "; " +
                            std::to_string(cases_written_) + " cases written");
    }
  }

  int Status() const {
    if (stopped_by_ != 0) return 128 + stopped_by_;
    return any_failed_ ? 1 : 0;
  }

 private:
  void Fail(const std::string& text) {
    any_failed_ = true;
    TellUser(errors_, text);
  }

  bool Stopping() {
    if (stopped_by_ == 0) stopped_by_ = platform::EndRequestSignal();
    return stopped_by_ != 0 || out_.Failed();
  }

  void Add(BatchCase& batch_case) {
    if (Stopping()) throw StopReading{};
    CaseChunk& chunk = filling_;
    if (chunk.cases.size() <= chunk.count) chunk.cases.emplace_back();
    BatchCase& given = chunk.cases[chunk.count++].input;
    if (batch_case.row_unread) {
      // Only the cells go over, the worker makes the case of them; the
      // reader takes the cells of a case written out for the next row.
      given.row_unread = true;
      given.unclosed_quote = batch_case.unclosed_quote;
      if (given.columns != batch_case.columns) given.columns = batch_case.columns;
      std::swap(given.row, batch_case.row);
    } else {
      given = batch_case;
    }
    if (chunk.count == cases_per_chunk_) Give();
  }

  // The chunk being filled to the workers, once there is room.
  void Give() {
    if (filling_.count == 0) return;
    CaseChunk done;
    while (workers_.InFlight() >= window_ && workers_.TakeOldest(done)) Written(done);
    while (workers_.TakeOldestIfDone(done)) Written(done);
    workers_.Give(std::move(filling_));
    // Written chunks lend their room, their cases' strings included, to the
    // next: the reading thread then allocates nothing once the run is under
    // way, nor frees what the workers allocated.
    if (spare_.empty()) {
      filling_ = CaseChunk{};
      filling_.cases.reserve(cases_per_chunk_);
    } else {
      filling_ = std::move(spare_.back());
      spare_.pop_back();
    }
    filling_.count = 0;
    if (Stopping()) throw StopReading{};
  }

  void Written(CaseChunk& chunk) {
    WriteOut(chunk);
    spare_.push_back(std::move(chunk));
  }

  void Work(CaseChunk& chunk) {
    chunk.text.clear();
    chunk.text_ends.clear();
    for (size_t i = 0; i < chunk.count; ++i) {
      // Before every case: the chunk cannot know which is the run's first,
      // so WriteOut drops that one.
      chunk.text += form_->Separator();
      ReadCsvRow(chunk.cases[i].input);
      DoCaseWork(chunk.cases[i], settings_, chunk.text);
      chunk.text_ends.push_back(chunk.text.size());
    }
  }

  // In input order: the messages and reports of each case, then the texts,
  // up to the first case after a stop.
  void WriteOut(CaseChunk& chunk) {
    size_t cases = 0;
    while (cases < chunk.count && !Stopping()) {
      if (!WriteCaseFiles(chunk.cases[cases])) break;
      ++cases;
    }
    for (size_t i = cases; i < chunk.count; ++i) RemovePictures(chunk.cases[i]);
    if (cases == 0 || out_.Failed()) return;
    std::string_view text(chunk.text.data(), chunk.text_ends[cases - 1]);
    // The run's first case has no separator before it.
    if (cases_written_ == 0) text.remove_prefix(form_->Separator().size());
    out_.Write(text);
    cases_written_ += cases;
  }

  // False when an end was requested in the middle of the case's report.
  bool WriteCaseFiles(CaseWork& work) {
    if (!work.input.error) {
      for (const casefile::CaseError& warning : work.input.warnings) {
        TellUser(errors_, casefile::ErrorText(work.input.file, warning));
      }
    }
    if (!work.computed) Fail(work.error);
    for (const std::string& fault : work.picture_faults) Fail(work.input.source + ": " + fault);
    if (!reports_ || !work.computed) return true;
    bool failed = false;
    std::vector<std::string> lines;
    try {
      lines = reports_->Write(*work.computed, tables_, failed);
    } catch (const platform::EndRequested& end) {
      stopped_by_ = end.signal_number;
      RemovePictures(work);
      return false;
    }
    for (const std::string& line : lines) TellUser(errors_, work.input.source + ": " + line);
    any_failed_ |= failed;
    return true;
  }

  static void RemovePictures(CaseWork& work) {
    for (const std::string& path : work.pictures) ::unlink(path.c_str());
    work.pictures.clear();
  }

  const CalcOptions& options_;
  std::FILE* errors_;
  CheckedOutput out_;
  std::unique_ptr<ResultsForm> form_;
  model::Tables tables_;
  CaseWorkSettings settings_;
  std::optional<CaseReports> reports_;
  CaseChunk filling_;
  std::vector<CaseChunk> spare_;  // written, at most the window's number
  size_t cases_written_ = 0;
  int stopped_by_ = 0;
  bool any_failed_ = false;
  // Last: its threads end before what they use goes.
  OrderedWorkers<CaseChunk> workers_;
  size_t window_;
  size_t cases_per_chunk_;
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
  // No signal leaves a report file half written, and the three that end a
  // run by hand end it between two cases.
  const platform::UnfinishedFilesRemovedOnSignals removal;
  const platform::DeferredEndSignals deferred;
  CalcRun run(options, out, errors);
  run.Run();
  return run.Status();
}

}  // namespace zelvo::batch
