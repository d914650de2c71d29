#include "screens/message_window.h"

#include <string>
#include <vector>

#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

constexpr platform::WindowSpec kMessageWindow{.top = 8,
                                              .left = 15,
                                              .height = 5,
                                              .width = 50,
                                              .text_attribute = platform::TextAttribute(15, 1),
                                              .frame_attribute = platform::TextAttribute(14, 1),
                                              .frame_style = platform::FrameStyle::kDouble};
// The interior is 48 cells; a blank stays free on either side.
constexpr size_t kLineWidth = 46;

void ShowMessage(platform::Console& console, const std::vector<std::string>& lines) {
  console.OpenWindow(kMessageWindow);
  console.WindowTitle(5, kTitleColours, "Strike Any Key to Continue");
  int row = 1;
  for (const std::string& line : lines) console.WindowCentre(row++, line);
  console.WaitForKey();
  console.CloseWindow();
}

// Splits a text into lines of at most kLineWidth characters, at blanks
// where it can.
std::vector<std::string> Wrapped(std::string_view text) {
  std::vector<std::string> lines;
  while (text.size() > kLineWidth) {
    size_t cut = text.rfind(' ', kLineWidth);
    if (cut == std::string_view::npos || cut == 0) cut = kLineWidth;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace

void ShowSsuMessage(platform::Console& console) {
  ShowMessage(console, {"Values of SSU less than 50 are invalid.",
                        "Please reenter data, or use other units", "for viscosity."});
}

void ShowRefusedInputMessage(platform::Console& console, std::string_view reason) {
  std::vector<std::string> lines = Wrapped(std::string(reason) + ".");
  // The window has three rows; a reason never needs more than two.
  if (lines.size() > 2) lines.resize(2);
  lines.emplace_back("Please reenter data.");
  ShowMessage(console, lines);
}

}  // namespace zelvo::screens
