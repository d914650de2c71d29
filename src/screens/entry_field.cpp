#include "screens/entry_field.h"

#include "entry/field_editor.h"

namespace zelvo::screens {

void EditEntryField(platform::Console& console, model::CaseRecord& record, const EntryField& field,
                    std::string& last_key) {
  const std::string exit_keys = entry::ExitKeys();
  switch (field.editor) {
    case FieldEditor::kText:
      entry::EditTextField(console, exit_keys, field.width, field.column, field.row, "#",
                           record.*field.text, last_key, 0);
      break;
    case FieldEditor::kDate:
      entry::EditDateField(console, exit_keys, field.width, field.column, field.row,
                           record.*field.text, last_key);
      break;
    case FieldEditor::kInteger:
      entry::EditIntegerField(console, exit_keys, field.width, field.column, field.row,
                              record.*field.integer, last_key);
      break;
    case FieldEditor::kReal:
      entry::EditRealField(console, exit_keys, field.width, field.column, field.row,
                           record.*field.real, last_key);
      break;
    case FieldEditor::kChoice:
      entry::EditChoiceField(console, exit_keys, field.column, field.row, record.*field.text,
                             last_key, field.choices);
      break;
  }
}

void RunFieldLoop(platform::Console& console, model::CaseRecord& record,
                  std::span<const EntryField> fields, bool show_help) {
  const int count = static_cast<int>(fields.size());
  int current = 0;
  std::string last_key;
  while (last_key != std::string(1, entry::kEscKey)) {
    const EntryField& field = fields[static_cast<size_t>(current)];
    if (show_help) {
      const bool liquid = record.FluidType == "1" && !field.liquid_help.empty();
      WriteHelpLines(console, liquid ? field.liquid_help : field.help);
    }
    EditEntryField(console, record, field, last_key);
    if (field.after_edit != nullptr) field.after_edit(console, record);
    if (last_key == std::string(1, entry::kUpKey)) {
      current = (current + count - 1) % count;
    } else if (last_key == std::string(1, entry::kDownKey) ||
               last_key == std::string(1, entry::kEnterKey)) {
      current = (current + 1) % count;
    }
  }
}

}  // namespace zelvo::screens
