#pragma once
// Each computed case's report files, as F7 writes them when no printer is
// named (the .prn, .txt, .pdf and the case as a .toml), numbered in the
// order of the cases.

#include <string>
#include <vector>

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/printing_record.h"

namespace zelvo::batch {

class CaseReports {
 public:
  CaseReports();

  // Writes the report of `record`, dated today when the case has no date,
  // as F7 dates it. The lines to tell about it: the files written, each one
  // not written and why, with the printer error number the screens would
  // show. `failed` is set when a file is missing.
  std::vector<std::string> Write(const model::CaseRecord& record, const model::Tables& tables,
                                 bool& failed);

 private:
  platform::PrintingRecord printing_;
  platform::PrinterPort printer_;
};

// Today's date as F7 fills an empty one: "MM-DD-YYYY".
std::string TodayAsTyped();

}  // namespace zelvo::batch
