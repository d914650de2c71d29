/*
 * Turns an error's type and location into text, shows both in a framed window and holds it on
 * screen until a key is pressed. The handler that StartUp installs on the console leads here. It
 * returns normally instead of throwing, so the caller carries on.
 */
#include "program/error_window.h"

#include "platform/text/number_text.h"

namespace zelvo::program {

using platform::TextAttribute;

void ErrorHandler(platform::Console& console, int type, int location) {
  const std::string error_type_text = platform::PlainNumberText(type);
  const std::string error_address_text = platform::PlainNumberText(location);
  console.OpenErrorWindow({.top = 5,
                           .left = 10,
                           .height = 10,
                           .width = 60,
                           .text_attribute = TextAttribute(7, 4),
                           .frame_attribute = TextAttribute(0, 3),
                           .frame_style = platform::FrameStyle::kDouble});
  console.WindowTitle(2, TextAttribute(7, 4), "Program Error Window");
  console.WindowTitle(5, TextAttribute(0, 3), "Hit Any Key to Continue");
  console.WindowPrint(1, 2, "An Error of Type " + error_type_text);
  console.WindowPrint(2, 2, "has occurred at address " + error_address_text);
  console.WindowCentre(4, "Please contact Quon Engineering to report");
  console.WindowCentre(5, "this error (Press [F4] for address/phone)");
  console.WaitForKey();
  // Takes down just the window opened above, so windows the interrupted step had open stay as they
  // were.
  console.CloseWindow();
}

}  // namespace zelvo::program
