#include "screens/entry_field.h"

#include "entry/field_editor.h"

namespace zelvo::screens {

entry::ExitKey EditEntryField(platform::Console& console, model::CaseRecord& record,
                              const EntryField& field) {
  constexpr entry::ExitKeySet kExitKeys = entry::ExitKeys();
  switch (field.editor) {
    case FieldEditor::kText:
      return entry::EditTextField(console, kExitKeys, field.width, field.column, field.row,
                                  record.*field.text, entry::TextCharacters::kAny);
    case FieldEditor::kDate:
      return entry::EditDateField(console, kExitKeys, field.width, field.column, field.row,
                                  record.*field.text);
    case FieldEditor::kInteger:
      return entry::EditIntegerField(console, kExitKeys, field.width, field.column, field.row,
                                     record.*field.integer);
    case FieldEditor::kReal:
      return entry::EditRealField(console, kExitKeys, field.width, field.column, field.row,
                                  record.*field.real);
    case FieldEditor::kChoice: {
      // The screen edits the choice as its digit.
      std::string code = model::SelectorCode(record, *field.selector);
      const entry::ExitKey key = entry::EditChoiceField(
          console, kExitKeys, field.column, field.row, code, model::SelectorCodes(*field.selector));
      model::StoreSelectorCode(record, *field.selector, code);
      return key;
    }
  }
  return entry::ExitKey::kEsc;
}

void RunFieldLoop(platform::Console& console, model::CaseRecord& record,
                  std::span<const EntryField> fields, bool show_help) {
  const int count = static_cast<int>(fields.size());
  int current = 0;
  for (;;) {
    const EntryField& field = fields[static_cast<size_t>(current)];
    if (show_help) {
      const bool liquid = model::IsLiquid(record) && !field.liquid_help.empty();
      WriteHelpLines(console, liquid ? field.liquid_help : field.help);
    }
    const entry::ExitKey last_key = EditEntryField(console, record, field);
    if (field.after_edit != nullptr) field.after_edit(console, record);
    switch (last_key) {
      case entry::ExitKey::kEsc:
        return;
      case entry::ExitKey::kUp:
        current = (current + count - 1) % count;
        break;
      case entry::ExitKey::kDown:
      case entry::ExitKey::kEnter:
        current = (current + 1) % count;
        break;
    }
  }
}

}  // namespace zelvo::screens
