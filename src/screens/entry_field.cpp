/*
 * Walks a screen's table of fields. RunFieldLoop picks the current entry, EditEntryField hands the
 * record member it points at to the editor for its kind, and the key that ended the edit chooses
 * the next entry. The loop works on the caller's record directly and keeps no copy, so there is
 * nothing to commit at the end and Esc does not take back the fields edited before.
 */
#include "screens/entry_field.h"

#include "field_editor/field_editor.h"

namespace zelvo::screens {

field_editor::ExitKey EditEntryField(platform::Console& console, model::CaseRecord& record,
                                     const EntryField& field) {
  constexpr field_editor::ExitKeySet kExitKeys = field_editor::ExitKeys();
  // The entry must name an input; the pointer is followed without a test.
  const model::InputField& input = *field.input;
  switch (input.kind) {
    case model::InputKind::kText:
      return field_editor::EditTextField(console, kExitKeys, input.width, field.column, field.row,
                                         record.*input.text, field_editor::TextCharacters::kAny);
    case model::InputKind::kDate:
      return field_editor::EditDateField(console, kExitKeys, input.width, field.column, field.row,
                                         record.*input.text);
    case model::InputKind::kInteger:
      return field_editor::EditIntegerField(console, kExitKeys, input.width, field.column,
                                            field.row, record.*input.integer);
    case model::InputKind::kReal:
      return field_editor::EditRealField(console, kExitKeys, input.width, field.column, field.row,
                                         record.*input.real);
    case model::InputKind::kChoice: {
      // The screen edits the choice as its digit.
      std::string code = model::SelectorCode(record, *input.selector);
      const field_editor::ExitKey key = field_editor::EditChoiceField(
          console, kExitKeys, field.column, field.row, code, model::SelectorCodes(*input.selector));
      // Stored whichever key ended the edit, Esc included, because the editor only changed the
      // local copy of the digit.
      model::StoreSelectorCode(record, *input.selector, code);
      return key;
    }
  }
  // Reached only by a kind without a case above; answering Esc ends the loop instead of cycling
  // over a field that cannot be edited.
  return field_editor::ExitKey::kEsc;
}

void RunFieldLoop(platform::Console& console, model::CaseRecord& record,
                  std::span<const EntryField> fields, bool show_help) {
  const int count = static_cast<int>(fields.size());
  int current = 0;
  for (;;) {
    // The table needs at least one entry, since the first is used before any test.
    const EntryField& field = fields[static_cast<size_t>(current)];
    if (show_help) {
      // Asked anew before each edit, so a change of fluid type shows in the help of the next
      // field. A field without liquid help keeps its ordinary lines.
      const bool liquid = model::IsLiquid(record) && !field.liquid_help.empty();
      WriteHelpLines(console, liquid ? field.liquid_help : field.help);
    }
    const field_editor::ExitKey last_key = EditEntryField(console, record, field);
    // Runs before the key is looked at, so leaving the screen with Esc from this field still does
    // its follow-up work.
    if (field.after_edit != nullptr) field.after_edit(console, record);
    switch (last_key) {
      case field_editor::ExitKey::kEsc:
        return;
      case field_editor::ExitKey::kUp:
        // Adding count first keeps the index from going negative: with 13 fields, Up from 0 gives
        // (0 + 13 - 1) % 13 = 12.
        current = (current + count - 1) % count;
        break;
      case field_editor::ExitKey::kDown:
      case field_editor::ExitKey::kEnter:
        current = (current + 1) % count;
        break;
    }
  }
}

}  // namespace zelvo::screens
