#pragma once
// One field of an entry screen as data: where it is, which editor edits it,
// which record field it edits, its help lines and what follows its edit.
// A screen is a table of these walked by RunFieldLoop.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "field_editor/field_editor.h"
#include "model/case_record.h"
#include "model/input_fields.h"
#include "platform/console/console.h"
#include "screens/help_lines.h"

namespace zelvo::screens {

struct EntryField {
  int row = 0;
  int column = 0;
  // The input it edits: its kind, width and record field (a choice as its
  // digit).
  const model::InputField* input = nullptr;
  HelpLines help = {};
  // Shown instead of `help` while the fluid is a liquid.
  HelpLines liquid_help = {};
  // Runs after every edit of the field, whichever key ended it.
  void (*after_edit)(platform::Console&, model::CaseRecord&) = nullptr;
};

// Edits one field with the exit keys Up, Down, Enter and Esc; returns the
// key that ended the edit.
field_editor::ExitKey EditEntryField(platform::Console& console, model::CaseRecord& record,
                                     const EntryField& field);

// Edits the fields one at a time, starting with the first, until Esc: Up
// goes to the previous field, Down and Enter to the next, both wrapping
// round. With `show_help` the top window (the help window) is blanked and
// the field's help lines written before each edit.
void RunFieldLoop(platform::Console& console, model::CaseRecord& record,
                  std::span<const EntryField> fields, bool show_help);

}  // namespace zelvo::screens
