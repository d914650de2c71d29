/*
 * Collects written files and printer faults in the order they were first noted and puts them into
 * words, files before faults.
 */
#include "platform/printer/printing_record.h"

#include <algorithm>
#include <utility>

namespace zelvo::platform {

void PrintingRecord::NoteFile(std::string path, bool complete) {
  files.push_back({std::move(path), complete});
}

void PrintingRecord::NoteFault(int type, const std::string& cause) {
  auto same = std::find_if(faults.begin(), faults.end(), [&](const Fault& fault) {
    // The same number with another cause, such as another file path, is an entry of its own.
    return fault.type == type && fault.cause == cause;
  });
  if (same != faults.end()) {
    ++same->count;
  } else {
    faults.push_back({type, cause});
  }
}

std::string PrintingSummary(const PrintingRecord& record) {
  std::string summary;
  for (const auto& file : record.files) {
    summary += "zelvo: wrote " + file.path + (file.complete ? "" : " (incomplete)") + "\n";
  }
  for (const auto& fault : record.faults) {
    summary += "zelvo: printer error " + std::to_string(fault.type) + ": " + fault.cause;
    // The count starts at 1 and is shown from 2 on.
    if (fault.count > 1) summary += " (" + std::to_string(fault.count) + " times)";
    summary += "\n";
  }
  return summary;
}

}  // namespace zelvo::platform
