/*
 * Keeps each report as a set of files sharing one number: the raw printer bytes, their page as
 * text, one file per page writer and the attachments. The first Send opens the report, and each
 * Send writes to a temporary file and keeps a copy in sent_. Finish renders the other parts from
 * that copy, and Land then gives all the files their final names together. Attachments and details
 * must be handed over before that first Send, or they go to the following report. Finish and
 * Abandon leave entries in files_ until TakeReportFiles collects them.
 */
#include "platform/printer/report_files_destination.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "errors/program_error.h"
#include "platform/printer/printer_page_text.h"
#include "platform/process/unfinished_files.h"
#include "platform/text/zero_padded.h"

namespace zelvo::platform {
namespace {

constexpr int kLastReportNumber = 99999;
constexpr std::string_view kPrinterBytes = "prn";
constexpr std::string_view kPageText = "txt";

bool NameTaken(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a dangling link counts as taken. So does a name whose lookup
  // fails for a reason other than ENOENT, since it cannot be shown to be free.
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// Why a file is not there, in the words of a printer fault's cause.
std::string Reason(int errno_value) {
  if (errno_value == ETIMEDOUT) return "does not answer";
  if (errno_value == EEXIST) return "no free report number left";
  return std::strerror(errno_value);
}

// Pairs a temporary file with the extension of its final name. The file is not owned: it points to
// prn_ or into the parts vector, which must not grow while a Landing is in use.
struct Landing {
  TemporaryFile* file;
  std::string extension;
};

}  // namespace

ReportFilesDestination::ReportFilesDestination(std::string folder, ReportPageWriters page_writers)
    : folder_(std::move(folder)), page_writers_(std::move(page_writers)) {}

ReportFilesDestination::~ReportFilesDestination() {
  // A report still open is abandoned. A destructor reaches no override,
  // so the call names this class's own.
  ReportFilesDestination::Abandon();
}

std::string ReportFilesDestination::PathOf(int number, std::string_view extension) const {
  std::string path = folder_.empty() ? "" : folder_ + "/";
  return path + "zelvo-report-" + ZeroPadded(number, 3) + "." + std::string(extension);
}

std::vector<std::string> ReportFilesDestination::ReportExtensions() const {
  std::vector<std::string> extensions = {std::string(kPrinterBytes), std::string(kPageText)};
  for (const auto& writer : page_writers_) extensions.push_back(writer->Extension());
  for (const auto& attachment : report_attachments_) extensions.push_back(attachment.extension);
  return extensions;
}

// Gives the first number from `first` on at which none of the extensions is taken, or 0 when there
// is none. If number 3 has only its txt file and number 4 has nothing, a search from 3 gives 4.
int ReportFilesDestination::FreeNumber(int first,
                                       const std::vector<std::string>& extensions) const {
  for (int number = first; number <= kLastReportNumber; ++number) {
    bool free = true;
    for (const std::string& extension : extensions) {
      if (NameTaken(PathOf(number, extension))) {
        free = false;
        break;
      }
    }
    if (free) return number;
  }
  return 0;
}

void ReportFilesDestination::Open() {
  // Set before anything can fail, so that a failed opening still counts as a report: later Sends
  // raise the kept failure instead of opening again, and Abandon records the missing file.
  in_report_ = true;
  send_failure_ = 0;
  sent_.clear();
  // Must come before the number search, because ReportExtensions reads report_attachments_ to
  // learn which names this report needs.
  report_attachments_ = std::exchange(attachments_, {});
  report_details_ = std::exchange(details_, {});
  expected_number_ = FreeNumber(next_number_, ReportExtensions());
  if (expected_number_ == 0) {
    send_failure_ = EEXIST;
    // The fault and the record still need a number to build a path from, so the last one stands
    // in.
    expected_number_ = kLastReportNumber;
    RaiseNoNumberLeft();
  }
  if (const int failure = prn_.Create(folder_, kPrinterBytes); failure != 0) {
    send_failure_ = failure;
    RaisePrinterFault(OpenFaultType(failure), PathOf(expected_number_, kPrinterBytes), failure);
  }
}

void ReportFilesDestination::AttachFile(std::string_view extension, std::string content) {
  for (auto& attachment : attachments_) {
    // One attachment per extension: two would claim the same path, so the later content replaces
    // the earlier.
    if (attachment.extension == extension) {
      attachment.content = std::move(content);
      return;
    }
  }
  attachments_.push_back({std::string(extension), std::move(content)});
}

void ReportFilesDestination::DescribeReport(std::any details) {
  details_ = std::move(details);
}

void ReportFilesDestination::Send(std::string_view bytes) {
  if (!in_report_) {
    Open();
  } else if (!prn_.exists()) {
    // It could not be made: the report goes nowhere, one fault per step.
    if (send_failure_ == EEXIST) RaiseNoNumberLeft();
    RaisePrinterFault(OpenFaultType(send_failure_), PathOf(expected_number_, kPrinterBytes),
                      send_failure_);
  }
  if (const int failure = prn_.Write(bytes); failure != 0) {
    // The first failure is kept as the reason. Even if later items get through, the file has a
    // gap, and Finish refuses it.
    if (send_failure_ == 0) send_failure_ = failure;
    RaisePrinterFault(WriteFaultType(failure), PathOf(expected_number_, kPrinterBytes), failure);
  }
  // Only bytes written in full are copied.
  sent_.append(bytes);
}

// Does not raise a failed file operation but stores it in the part, so the other parts are still
// made. A fault type still 0 after a failure means the file was created and the writing or closing
// failed.
void ReportFilesDestination::MakePart(Part& part, std::string_view content) {
  int failure = part.file.Create(folder_, part.extension);
  if (failure == 0) {
    failure = part.file.Write(content);
    // Close runs even after a failed write, but its error counts only when the write went well.
    if (const int close_failure = part.file.Close(); failure == 0) failure = close_failure;
  } else {
    part.fault_type = OpenFaultType(failure);
  }
  if (failure == 0) return;
  part.file.Remove();
  if (part.fault_type == 0) part.fault_type = WriteFaultType(failure);
  part.not_written_because = Reason(failure);
}

void ReportFilesDestination::MakeParts(std::vector<Part>& parts) {
  const auto sheets = InterpretPrinterBytes(sent_);
  sent_.clear();
  parts.emplace_back(std::string(kPageText));
  MakePart(parts.back(), PrinterPageText(sheets));
  // The number the report expects: the one it lands on unless another
  // program takes that name meanwhile.
  const ReportFacts facts{expected_number_, std::exchange(report_details_, {})};
  for (const auto& writer : page_writers_) {
    parts.emplace_back(writer->Extension());
    Part& part = parts.back();
    // A page writer that throws loses only its own file; the reason is kept in its part.
    try {
      MakePart(part, writer->Render(sheets, facts));
    } catch (const ProgramError& fault) {
      part.fault_type = fault.type();
      part.not_written_because = fault.what();
    } catch (const std::exception& fault) {
      part.fault_type = error_type::kPrinterFault;
      part.not_written_because = fault.what();
    }
  }
  for (const auto& attachment : std::exchange(report_attachments_, {})) {
    parts.emplace_back(attachment.extension);
    MakePart(parts.back(), attachment.content);
  }
}

// Gives every finished file its final name under one number and returns that number, or 0 with the
// reason in `failure` after removing them all.
int ReportFilesDestination::Land(std::vector<Part>& parts, int& failure) {
  std::vector<Landing> landing = {{&prn_, std::string(kPrinterBytes)}};
  std::vector<std::string> absent;  // whose names must be free all the same
  for (Part& part : parts) {
    if (part.file.exists()) {
      landing.push_back({&part.file, part.extension});
    } else {
      absent.push_back(part.extension);
    }
  }
  // Every file takes its name, or none does, whatever signal comes.
  const SignalsHeld held;
  failure = EEXIST;
  // Only the absent names are looked up here. A name for an existing file is tested by the move
  // itself: EEXIST leads to the next number, and another failure ends the search.
  for (int number = FreeNumber(expected_number_, absent); number != 0 && failure == EEXIST;
       number = FreeNumber(number + 1, absent)) {
    std::vector<std::string> temporary_names;
    failure = 0;
    for (size_t i = 0; i < landing.size() && failure == 0; ++i) {
      // Saved before the move and dropped if it fails, so the list holds just the files to move
      // back. If the third move fails, it holds two names, for landing[0] and landing[1].
      temporary_names.push_back(landing[i].file->path());
      failure = landing[i].file->MoveTo(PathOf(number, landing[i].extension));
      if (failure != 0) temporary_names.pop_back();
    }
    if (failure == 0) {
      for (const Landing& file : landing) file.file->Keep();
      next_number_ = number + 1;
      return number;
    }
    // A name is taken: the ones given back, and on to the next number.
    for (size_t i = 0; i < temporary_names.size(); ++i) {
      // A failed move back replaces EEXIST, which normally stops the search.
      if (const int undo = landing[i].file->MoveTo(temporary_names[i]); undo != 0) failure = undo;
    }
  }
  for (const Landing& file : landing) file.file->Remove();
  return 0;
}

void ReportFilesDestination::RaiseNoNumberLeft() const {
  RaisePrinterFault(error_type::kPrinterTimeOut,
                    PathOf(kLastReportNumber, kPrinterBytes) + ": no free report number left");
}

void ReportFilesDestination::Finish() {
  if (!in_report_) return;
  const std::string prn_path = PathOf(expected_number_, kPrinterBytes);
  int failure = send_failure_;
  if (failure == 0) failure = prn_.Close();
  if (failure != 0) {
    // Abandon takes its recorded reason from send_failure_ and then clears it, so the local copy
    // serves for the fault raised afterwards.
    send_failure_ = failure;
    Abandon();
    RaisePrinterFault(WriteFaultType(failure), prn_path, failure);
  }
  std::vector<Part> parts;
  int number = 0;
  try {
    MakeParts(parts);
    number = Land(parts, failure);
  } catch (const std::bad_alloc&) {
    // Running out of memory is treated like a failed landing, since number is still 0.
    failure = ENOMEM;
  }
  if (number == 0) {
    send_failure_ = failure;
    Abandon();
    if (failure == EEXIST) RaiseNoNumberLeft();
    RaisePrinterFault(OpenFaultType(failure), prn_path, failure);
  }
  // The files now have their names, so a later Abandon must find no open report, even if a part's
  // fault is raised below.
  in_report_ = false;
  files_.push_back({PathOf(number, kPrinterBytes), ""});
  const Part* first_fault = nullptr;
  for (const Part& part : parts) {
    files_.push_back({PathOf(number, part.extension), part.not_written_because});
    if (first_fault == nullptr && !part.not_written_because.empty()) first_fault = &part;
  }
  // Raised only after every part is in files_. The report stays on disk without the missing part,
  // and further missing parts appear only in the record.
  if (first_fault != nullptr) {
    throw ProgramError(first_fault->fault_type, PathOf(number, first_fault->extension) + ": " +
                                                    first_fault->not_written_because);
  }
}

void ReportFilesDestination::Abandon() noexcept {
  if (!in_report_) return;
  in_report_ = false;
  prn_.Remove();
  sent_.clear();
  report_attachments_.clear();
  report_details_.reset();
  try {
    files_.push_back({PathOf(expected_number_, kPrinterBytes),
                      send_failure_ != 0 ? Reason(send_failure_) : "the report was cut short"});
  } catch (const std::bad_alloc&) {
    // Only the summary at the end misses the line.
  }
  send_failure_ = 0;
}

std::vector<PrintingRecord::File> ReportFilesDestination::TakeReportFiles() {
  return std::exchange(files_, {});
}

}  // namespace zelvo::platform
