/*
 * Lets the user edit six texts of the case record in one window, with a help window beside it. The
 * kFields table drives the screen: it fixes where each stored text is drawn, which record member
 * it edits and which help lines go with it. ProjectInformationScreen draws the texts, hands the
 * table to RunFieldLoop, then fills in a missing date and closes both windows.
 */
#include "screens/project_screen.h"

#include <array>
#include <string>

#include "screens/entry_field.h"
#include "screens/window_looks.h"

namespace zelvo::screens {
namespace {

using model::CaseRecord;

constexpr platform::WindowSpec kProjectWindow = EntryWindow(5, 1, 10, 50);
constexpr platform::WindowSpec kHelpWindow = EntryWindow(5, 51, 10, 30);

// The note of an optional field starts on the field's own screen row.
constexpr std::array<HelpLine, 2> NotRequired(int screen_row) {
  // The 5 is the top row of kHelpWindow and has to change with it. For the company field on screen
  // row 7 the lines go to window rows 2 and 3, which are screen rows 7 and 8.
  return {{{screen_row - 5, 2, "This information is not"}, {screen_row - 4, 2, "required"}}};
}

constexpr auto kCompanyHelp = NotRequired(7);
constexpr auto kEngineerHelp = NotRequired(8);
constexpr HelpLine kDateHelp[] = {
    {1, 2, "Enter date in one of the"},
    {2, 2, "following formats:"},
    {3, 2, "MM-DD-YY"},
    {4, 2, "MM/DD/YY"},
    {5, 2, "MM-DD-YYYY"},
    {6, 2, "MM/DD/YYYY"},
    {8, 2, "Default = Computer Date"},
};
constexpr auto kProjectTitleHelp = NotRequired(10);
constexpr auto kPipelineTitleHelp = NotRequired(11);
constexpr auto kFluidTitleHelp = NotRequired(12);

constexpr EntryField TextField(int row, const model::InputField& input, HelpLines help) {
  return EntryField{.row = row, .column = 20, .input = &input, .help = help};
}

constexpr EntryField kFields[] = {
    TextField(7, model::input::kCompanyName, kCompanyHelp),
    TextField(8, model::input::kEngineerName, kEngineerHelp),
    TextField(9, model::input::kProjectDate, kDateHelp),
    TextField(10, model::input::kProjectTitle, kProjectTitleHelp),
    TextField(11, model::input::kPipelineTitle, kPipelineTitleHelp),
    TextField(12, model::input::kFluidTitle, kFluidTitleHelp),
};

// In field order, padded so that every text starts on the field's column.
constexpr const char* kLabels[] = {
    "Company          ", "Engineer         ", "Date             ",
    "Project Title    ", "Pipeline Title   ", "Fluid Title      ",
};
// Labels and fields are paired by index. This catches a missing entry, but not two entries in a
// different order.
static_assert(std::size(kLabels) == std::size(kFields));

}  // namespace

void ProjectInformationScreen(platform::Console& console, CaseRecord& record) {
  console.OpenWindow(kProjectWindow);
  console.WindowTitle(2, kTitleColours, " Project Information ");
  console.WindowTitle(5, kBlinkingTitleColours, " Hit [ESC] to Continue ");
  for (size_t i = 0; i < std::size(kFields); ++i) {
    const EntryField& field = kFields[i];
    // For the company, screen row 7 less the top 5 gives window row 2. The label is 17 characters
    // from screen column 3, so the text begins on the field's column 20.
    console.WindowPrint(field.row - kProjectWindow.top, 2, kLabels[i] + record.*field.input->text);
  }

  console.OpenWindow(kHelpWindow);
  console.WindowTitle(2, kTitleColours, " Help Window ");
  RunFieldLoop(console, record, kFields, true);

  if (record.ProjectDate.empty()) record.ProjectDate = console.TodayText();
  console.CloseWindow();
  console.CloseWindow();
}

std::span<const EntryField> ProjectFields() {
  return kFields;
}

}  // namespace zelvo::screens
