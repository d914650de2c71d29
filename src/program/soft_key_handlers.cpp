/*
 * Provides the windows and actions behind the soft keys F1, F4, F7 and F10. SetUpSoftKeys binds
 * each key with its own error location; StartUp calls it on the first start and again after each
 * restart. Help and maker information open a window, wait for a key, close it and return to the
 * interrupted work. Quit never returns: it throws, and RunProgram decides from the exception type
 * whether to end or start over. The bound handlers hold the console by reference, so it must
 * outlive the bindings.
 */
#include "program/soft_key_handlers.h"

#include <string>
#include <utility>

#include "platform/console/scoped_soft_key.h"
#include "program/error_locations.h"
#include "program/maker.h"
#include "program/restarts.h"

namespace zelvo::program {

using platform::Explode;
using platform::FrameStyle;
using platform::ShadowStyle;
using platform::TextAttribute;

void HelpHandler(platform::Console& console) {
  console.OpenWindow({.top = 7,
                      .left = 10,
                      .height = 15,
                      .width = 60,
                      .text_attribute = TextAttribute(0, 3),
                      .frame_attribute = TextAttribute(0, 3),
                      .frame_style = FrameStyle::kDouble,
                      .shadow_attribute = TextAttribute(8, 0),
                      .shadow_style = ShadowStyle::kShaded});
  console.WindowTitle(2, TextAttribute(0, 3), " Main Menu Help Screen ");
  console.WindowTitle(5, TextAttribute(16, 3), " Hit Any Key to Continue ");
  console.WindowPrint(1, 2, "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to");
  console.WindowPrint(2, 2, "move between entry fields.  After all entries are");
  console.WindowPrint(3, 2, "complete and correct, press [ESC] to continue to next");
  console.WindowPrint(4, 2, "Input Screen or on to Results Screens.  Most entry");
  console.WindowPrint(5, 2, "fields have default values.");
  console.WindowPrint(7, 4, "'*' denotes Default value or entry.");
  console.WindowPrint(8, 4, "Press [F1] for help.");
  console.WindowPrint(9, 4, "Press [F4] for information about Quon Engineering.");
  console.WindowPrint(10, 4, "Press [F6] to display system curve from results screen.");
  console.WindowPrint(11, 4, "Press [F7] to print report to Epson FX printer.");
  console.WindowPrint(12, 4, "Press [F10] to exit program.");
  console.WaitForKey();
  console.CloseWindow();
}

// Height 17 less the two frame rows leaves 15 text rows, and the last line sits on row 15. Another
// line needs a taller window.
void MakerInfoHandler(platform::Console& console) {
  console.OpenWindow({.top = 5,
                      .left = 10,
                      .height = 17,
                      .width = 60,
                      .text_attribute = TextAttribute(7, 4),
                      .frame_attribute = TextAttribute(15, 4),
                      .frame_style = FrameStyle::kDouble,
                      .shadow_attribute = TextAttribute(8, 0),
                      .shadow_style = ShadowStyle::kRecoloured,
                      .explode = Explode::kFromCentre});
  console.WindowTitle(2, TextAttribute(0, 3), " QUON ENGINEERING ");
  console.WindowTitle(5, TextAttribute(31, 4), " Hit Any Key to Continue ");
  console.WindowCentre(1, "ZELVO is designed, written and supported");
  console.WindowCentre(2, "by Quon Engineering, consulting engineers");
  console.WindowCentre(3, "in fluid flow and piping systems.");
  console.WindowCentre(5, "We welcome your comments and suggestions");
  console.WindowCentre(6, "for future versions of ZELVO. Please write");
  console.WindowCentre(7, "or call us at the address below:");
  console.WindowCentre(9, maker::kName);
  console.WindowCentre(10, maker::kStreet);
  console.WindowCentre(11, maker::kTown);
  console.WindowCentre(12, maker::kTelephone);
  console.WindowCentre(14, "The same number answers as a bulletin board");
  console.WindowCentre(15, "for modems from 6 PM to 8 AM Pacific time.");
  console.WaitForKey();
  console.CloseWindow();
}

void QuitHandler(platform::Console& console) {
  console.OpenWindow({.top = 18,
                      .left = 15,
                      .height = 4,
                      .width = 50,
                      .text_attribute = TextAttribute(15, 1),
                      .frame_attribute = TextAttribute(7, 4),
                      .frame_style = FrameStyle::kDoubleHorizontal});
  console.WindowCentre(1, "Enter 'X' to EXIT program, or ");
  console.WindowCentre(2, "anything else to continue.");
  // Row 2 holds 26 centred characters in the 48 columns inside the frame, columns 12 to 37, so
  // column 40 puts the answer just after them.
  console.WindowLocate(2, 40);
  const std::string quit_answer = console.LineInput();
  // Only the single letter counts. An empty line, "exit" or an X with a blank beside it falls
  // through to the restart.
  if (quit_answer == "x" || quit_answer == "X") {
    console.CloseWindow();
    console.ClearScreen();
    // RunProgram returns on this exception without touching the console, so the window and the
    // screen are cleared before the throw.
    throw QuitProgram{};
  }
  // The key can be pressed while the banner and a screen's own windows are open. All of them go,
  // because the code that opened them is unwound by the throw and won't close them.
  console.CloseWindowsDownTo(0);
  // RunProgram catches this, counts it and calls StartUp, which replaces the whole program state.
  // The case entered so far is lost.
  throw RestartProgram{};
}

void SetUpSoftKeys(platform::Console& console, std::function<void()> print) {
  console.SetColours(7, 1, 1);
  platform::BindGuardedSoftKey(console, 1, "HELP", location::kHelpHandler,
                               [&console] { HelpHandler(console); });
  platform::BindGuardedSoftKey(console, 4, "QUON", location::kMakerInfoHandler,
                               [&console] { MakerInfoHandler(console); });
  // The print action comes from the caller, which keeps this code independent of the report. It is
  // moved because this is its last use.
  platform::BindGuardedSoftKey(console, 7, "PRINT", location::kPrintHandler, std::move(print));
  // The quit and restart exceptions don't derive from std::exception, so they pass through the
  // guard around this handler and reach RunProgram.
  platform::BindGuardedSoftKey(console, 10, "QUIT", location::kQuitHandler,
                               [&console] { QuitHandler(console); });
}

}  // namespace zelvo::program
