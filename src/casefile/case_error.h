#pragma once
// What is wrong with a case and where: a line and column of its file (0
// when the fault is the file's as a whole).

#include <string>
#include <string_view>

namespace zelvo::casefile {

struct CaseError {
  int line = 0;
  int column = 0;
  std::string message;
};

// "case.toml:3:12: message", "sweep.csv:4: message" or "case.toml: message",
// a control character or a byte that is not UTF-8 in it shown as \xNN.
std::string ErrorText(std::string_view source, const CaseError& error);

}  // namespace zelvo::casefile
