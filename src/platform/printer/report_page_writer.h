#pragma once
// A further file made from each report's printed page (the PDF page, for
// one), written beside the report's .prn and .txt when the report ends. The
// report files destination reserves its name with theirs and removes it
// when it cannot be written whole.

#include <memory>
#include <string>
#include <vector>

#include "platform/printer/printer_page.h"

namespace zelvo::platform {

class ReportPageWriter {
 public:
  virtual ~ReportPageWriter() = default;
  // The file name's extension, without the dot.
  virtual std::string Extension() const = 0;
  // The whole file for the report's sheets. Raises ProgramError (a printer
  // fault) when it cannot be made.
  virtual std::string Render(const std::vector<PrintedSheet>& sheets) = 0;
};

using ReportPageWriters = std::vector<std::unique_ptr<ReportPageWriter>>;

}  // namespace zelvo::platform
