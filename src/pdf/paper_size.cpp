#include "pdf/paper_size.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

namespace zelvo::pdf {
namespace {

constexpr double kLetterWidth = 612;  // 8.5 x 11 in, in points
constexpr double kLetterHeight = 792;

struct NameFree {
  void operator()(char* name) const { std::free(name); }
};

}  // namespace

PaperSize PaperSizeNamed(const std::string& name) {
  paperinit();
  const struct paper* paper = paperinfo(name.c_str());
  PaperSize size = paper == nullptr
                       ? PaperSize{"letter", kLetterWidth, kLetterHeight}
                       : PaperSize{papername(paper), paperpswidth(paper), paperpsheight(paper)};
  paperdone();
  return size;
}

PaperSize SystemPaperSize() {
  paperinit();
  // PAPERSIZE, then the file PAPERCONF or /etc/papersize names, then the
  // library's own default.
  std::unique_ptr<char, NameFree> name(systempapername());
  paperdone();
  if (name == nullptr) return PaperSizeNamed(defaultpapername());
  return PaperSizeNamed(name.get());
}

}  // namespace zelvo::pdf
