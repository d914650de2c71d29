#pragma once
// A further file made from each report's printed page (the PDF page, for
// one), written beside the report's .prn and .txt when the report ends. The
// report files destination reserves its name with theirs and removes it
// when it cannot be written whole.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer/printer_page.h"

namespace zelvo::platform {

// What a page writer knows of a report beside its printed sheets.
struct ReportFacts {
  int number = 0;  // the number in the report's file names
  // What the front end told of the report (PrinterPort::DescribeReport):
  // for the PDF, its document details and chart. Each writer takes the kind
  // it knows; empty when nothing was told.
  std::any details;
};

class ReportPageWriter {
 public:
  virtual ~ReportPageWriter() = default;
  // The file name's extension, without the dot.
  virtual std::string Extension() const = 0;
  // The whole file for the report's sheets. Raises ProgramError (a printer
  // fault) when it cannot be made.
  virtual std::string Render(const std::vector<PrintedSheet>& sheets, const ReportFacts& facts) = 0;
};

using ReportPageWriters = std::vector<std::unique_ptr<ReportPageWriter>>;

}  // namespace zelvo::platform
