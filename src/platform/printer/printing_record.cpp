/*
 * Gathers the files and printer faults of a run and turns them into summary text, files first,
 * each list in the order it was noted.
 */
#include "platform/printer/printing_record.h"

#include <algorithm>
#include <utility>

namespace zelvo::platform {

void PrintingRecord::NoteFile(File file) {
  files.push_back(std::move(file));
}

void PrintingRecord::NoteFault(int type, const std::string& cause) {
  auto same = std::find_if(faults.begin(), faults.end(), [&](const Fault& fault) {
    return fault.type == type && fault.cause == cause;
  });
  // Type and cause must both match. Three equal faults leave one entry with count 3, shown as "(3
  // times)".
  if (same != faults.end()) {
    ++same->count;
  } else {
    faults.push_back({type, cause});
  }
}

std::string PrintingSummary(const PrintingRecord& record) {
  std::string summary;
  for (const auto& file : record.files) {
    // An empty reason is the only mark of success, so whoever notes a missing file must give one.
    if (file.not_written_because.empty()) {
      summary += "zelvo: wrote " + file.path + "\n";
    } else {
      summary += "zelvo: " + file.path + " not written: " + file.not_written_because + "\n";
    }
  }
  for (const auto& fault : record.faults) {
    summary += "zelvo: printer error " + std::to_string(fault.type) + ": " + fault.cause;
    if (fault.count > 1) summary += " (" + std::to_string(fault.count) + " times)";
    summary += "\n";
  }
  return summary;
}

}  // namespace zelvo::platform
