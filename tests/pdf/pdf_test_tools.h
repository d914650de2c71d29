#pragma once
// What the PDF tests share: a scratch folder, the poppler tools that read a
// PDF back (pdftotext, pdfinfo, pdffonts, pdftoppm), the words of a text
// page, and the check that a frame edge is one unbroken line of ink.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/png_reader.h"

namespace zelvo::pdf::testing {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("ZELVO_TEST_TMP");
    fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string pattern = (root / "pdf-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a command without a shell's word splitting of its arguments and
// gives its standard output; a command that fails fails the test.
inline std::string CommandOutput(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& argument : arguments) line += "'" + argument + "' ";
  std::FILE* pipe = ::popen(line.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + line);
  std::string output;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, got);
  int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line << " failed";
  return output;
}

inline std::string PdfLayoutText(const fs::path& pdf) {
  return CommandOutput({"pdftotext", "-layout", pdf.string(), "-"});
}

// One page's text as pdftotext lays it out.
inline std::string PdfPageText(const fs::path& pdf, int page) {
  return CommandOutput({"pdftotext", "-layout", "-f", std::to_string(page), "-l",
                        std::to_string(page), pdf.string(), "-"});
}

// What pdfinfo says after `field` and its colon, blanks trimmed; empty when
// it says nothing of it.
inline std::string PdfInfoField(const fs::path& pdf, const std::string& field) {
  std::istringstream info(CommandOutput({"pdfinfo", pdf.string()}));
  for (std::string line; std::getline(info, line);) {
    if (line.rfind(field + ":", 0) != 0) continue;
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

// Renders page `page` at `dpi` and reads it back.
inline zelvo::testing::GreyImage PdfRaster(const fs::path& pdf, int dpi, int page = 1) {
  fs::path prefix = pdf;
  prefix.replace_extension();
  CommandOutput({"pdftoppm", "-r", std::to_string(dpi), "-png", "-f", std::to_string(page), "-l",
                 std::to_string(page), "-singlefile", pdf.string(), prefix.string()});
  return zelvo::testing::ReadGreyPng(prefix.string() + ".png");
}

// An environment variable set (or, given nothing, unset) for the life of
// the object.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)) {
    if (const char* was = std::getenv(name_.c_str())) previous_ = was;
    if (value) {
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ~ScopedVariable() {
    if (previous_) {
      setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// The words of each line that has any, the box characters (U+2500 to
// U+259F, which the PDF draws as lines) counted as blanks.
inline std::vector<std::vector<std::string>> WordLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line[i]);
      const bool box = byte == 0xE2 && i + 2 < line.size() &&
                       (static_cast<unsigned char>(line[i + 1]) & 0xFC) == 0x94;
      if (box) {
        plain.push_back(' ');
        i += 2;
      } else {
        plain.push_back(line[i] == '\f' ? ' ' : line[i]);
      }
    }
    std::istringstream words(plain);
    std::vector<std::string> found;
    for (std::string word; words >> word;) found.push_back(word);
    if (!found.empty()) lines.push_back(found);
  }
  return lines;
}

// The printer's geometry on the page, in inches, for a page whose printing
// spans the whole 80-column line: the line of 8 inches centred on the
// 8.5-inch sheet, 6 lines per inch from the top.
inline double ColumnMiddleInches(int column) {
  return 0.25 + (column - 0.5) / 10;
}

// The same on the report's page, whose printing runs from column 10 to
// column 79 (0.9 to 7.9 inches along the line), centred on a sheet
// `sheet_width` inches wide.
inline double ReportColumnMiddleInches(int column, double sheet_width) {
  return sheet_width / 2 - (0.9 + 7.9) / 2 + (column - 0.5) / 10;
}
inline double LineMiddleInches(int line) {
  return (line - 0.5) / 6;
}

constexpr int kDark = 128;  // grey levels below this are ink

// Empty when some pixel column within 2 pixels of `x_inches` is ink on
// every row from the middle of `top_line` to the middle of `bottom_line`;
// otherwise where the best column breaks. The form's top stands
// `form_top` inches down the sheet.
inline std::string VerticalEdgeBreak(const zelvo::testing::GreyImage& image, int dpi,
                                     double x_inches, int top_line, int bottom_line,
                                     double form_top = 0) {
  const int x_middle = static_cast<int>(x_inches * dpi);
  const int y_top = static_cast<int>((form_top + LineMiddleInches(top_line)) * dpi);
  const int y_bottom = static_cast<int>((form_top + LineMiddleInches(bottom_line)) * dpi);
  int best_reach = y_top - 1;
  for (int x = x_middle - 2; x <= x_middle + 2; ++x) {
    int y = y_top;
    while (y <= y_bottom && image.At(x, y) < kDark) ++y;
    if (y > y_bottom) return "";
    best_reach = std::max(best_reach, y - 1);
  }
  return "the edge near x=" + std::to_string(x_middle) +
         " breaks at y=" + std::to_string(best_reach + 1) + " (rows " + std::to_string(y_top) +
         " to " + std::to_string(y_bottom) + ")";
}

// The same for a horizontal edge along `line` from `left_inches` to
// `right_inches`.
inline std::string HorizontalEdgeBreak(const zelvo::testing::GreyImage& image, int dpi, int line,
                                       double left_inches, double right_inches,
                                       double form_top = 0) {
  const int y_middle = static_cast<int>((form_top + LineMiddleInches(line)) * dpi);
  const int x_left = static_cast<int>(left_inches * dpi);
  const int x_right = static_cast<int>(right_inches * dpi);
  for (int y = y_middle - 2; y <= y_middle + 2; ++y) {
    int x = x_left;
    while (x <= x_right && image.At(x, y) < kDark) ++x;
    if (x > x_right) return "";
  }
  return "the edge near y=" + std::to_string(y_middle) +
         " breaks between x=" + std::to_string(x_left) + " and " + std::to_string(x_right);
}

}  // namespace zelvo::pdf::testing

namespace zelvo::pdf::testing {

// The first and last pixel columns that hold ink on any row; -1, -1 on a
// blank page.
inline std::pair<int, int> InkColumns(const zelvo::testing::GreyImage& image) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width; ++x) {
    for (int y = 0; y < image.height; ++y) {
      if (image.At(x, y) < kDark) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace zelvo::pdf::testing
