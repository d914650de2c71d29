/*
 * Lays text, tabs and commands out on 80-column lines and hands each item to the destination. What
 * goes out passes through Send, where a fault is noted, marks the report as faulted and travels on
 * to the caller. BeginReport starts a report that EndReport, CancelReport or the destructor
 * closes, and in_report_ keeps it from being closed twice. However it closes, the destination's
 * files are then collected.
 */
#include "platform/printer/printer_port.h"

#include <algorithm>
#include <string>
#include <utility>

#include "errors/program_error.h"

namespace zelvo::platform {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// What stands in a text for a byte the printer would obey.
constexpr char kUnprintable = '?';

bool IsPrinterControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

}  // namespace

PrinterPort::PrinterPort(std::unique_ptr<PrinterDestination> destination, PrintingRecord* record)
    : destination_(std::move(destination)), record_(record) {}

PrinterPort::~PrinterPort() {
  if (in_report_) AbandonReport();
}

void PrinterPort::AbandonReport() noexcept {
  destination_->Abandon();
  NoteReportFiles();
}

void PrinterPort::CancelReport() noexcept {
  if (!in_report_) return;
  in_report_ = false;
  AbandonReport();
}

void PrinterPort::NoteFault(const ProgramError& fault) {
  if (record_ != nullptr) record_->NoteFault(fault.type(), fault.what());
}

void PrinterPort::NoteReportFiles() noexcept {
  try {
    // The list is taken even when there is no record, so it does not pile up in the destination.
    for (auto& file : destination_->TakeReportFiles()) {
      if (record_ != nullptr) record_->NoteFile(std::move(file));
    }
  } catch (const std::bad_alloc&) {
    // Only the summary at the end misses the name.
  }
}

void PrinterPort::BeginReport() {
  if (in_report_) AbandonReport();
  in_report_ = true;
  faulted_ = false;
  line_unknown_ = false;
  column_ = 1;
}

void PrinterPort::Send(std::string_view bytes) {
  try {
    destination_->Send(bytes);
    line_unknown_ = false;
  } catch (const ProgramError& fault) {
    NoteFault(fault);
    // Where the print head stands after a fault nobody knows: the next item
    // starts a fresh line.
    faulted_ = true;
    line_unknown_ = true;
    // Column 1 holds because ItemStart puts a line end before the next item until one gets
    // through.
    column_ = 1;
    throw;
  }
}

std::string PrinterPort::ItemStart() const {
  return line_unknown_ ? std::string(kLineEnd) : std::string();
}

void PrinterPort::Text(std::string_view text) {
  std::string item = ItemStart();
  const int room = kPrinterLineWidth - column_ + 1;
  // At column 71 the room is 10, so an item of 11 characters moves to a new line. From column 1 a
  // move gains nothing, and the loop below splits an item that is too long.
  if (column_ > 1 && std::cmp_greater(text.size(), room)) {
    item += kLineEnd;
    column_ = 1;
  }
  for (char ch : text) {
    item.push_back(IsPrinterControl(ch) ? kUnprintable : ch);
    if (++column_ > kPrinterLineWidth) {
      item += kLineEnd;
      column_ = 1;
    }
  }
  Send(item);
}

void PrinterPort::Command(std::string_view bytes) {
  Send(ItemStart() + std::string(bytes));
}

void PrinterPort::TabTo(int column) {
  column = std::clamp(column, 1, kPrinterLineWidth);
  std::string item = ItemStart();
  if (column_ > column) {
    item += kLineEnd;
    column_ = 1;
  }
  // From column 5 to column 20 this adds 15 blanks.
  item.append(static_cast<size_t>(column - column_), ' ');
  column_ = column;
  if (!item.empty()) Send(item);
}

void PrinterPort::EndLine() {
  column_ = 1;
  Send(kLineEnd);
}

void PrinterPort::EndReport() {
  if (!in_report_) return;
  // Cleared before Finish, which may throw, so that the destructor does not abandon a job already
  // ended.
  in_report_ = false;
  if (faulted_) {
    AbandonReport();
    return;
  }
  try {
    destination_->Finish();
  } catch (const ProgramError& fault) {
    NoteFault(fault);
    NoteReportFiles();
    throw;
  } catch (...) {
    NoteReportFiles();
    throw;
  }
  NoteReportFiles();
}

}  // namespace zelvo::platform
