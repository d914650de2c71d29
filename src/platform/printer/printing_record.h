#pragma once
// What the printer did in one run, told on standard error once the program
// has ended: each report file written or not written and why, and each
// printer fault's cause in words, beside the bare error number the error
// window shows.

#include <string>
#include <vector>

namespace zelvo::platform {

struct PrintingRecord {
  struct File {
    std::string path;
    std::string not_written_because;  // empty: the file is there, whole
  };
  struct Fault {
    int type = 0;
    std::string cause;
    int count = 1;  // error windows shown for this cause
  };

  void NoteFile(File file);
  // A cause met before is counted, not listed again.
  void NoteFault(int type, const std::string& cause);

  std::vector<File> files;
  std::vector<Fault> faults;
};

// One line per file and per fault cause, each starting "zelvo: "; empty
// when the run printed nothing and met no fault.
std::string PrintingSummary(const PrintingRecord& record);

}  // namespace zelvo::platform
