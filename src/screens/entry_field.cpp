#include "screens/entry_field.h"

#include "entry/field_editor.h"

namespace zelvo::screens {

entry::ExitKey EditEntryField(platform::Console& console, model::CaseRecord& record,
                              const EntryField& field) {
  constexpr entry::ExitKeySet kExitKeys = entry::ExitKeys();
  const model::InputField& input = *field.input;
  switch (input.kind) {
    case model::InputKind::kText:
      return entry::EditTextField(console, kExitKeys, input.width, field.column, field.row,
                                  record.*input.text, entry::TextCharacters::kAny);
    case model::InputKind::kDate:
      return entry::EditDateField(console, kExitKeys, input.width, field.column, field.row,
                                  record.*input.text);
    case model::InputKind::kInteger:
      return entry::EditIntegerField(console, kExitKeys, input.width, field.column, field.row,
                                     record.*input.integer);
    case model::InputKind::kReal:
      return entry::EditRealField(console, kExitKeys, input.width, field.column, field.row,
                                  record.*input.real);
    case model::InputKind::kChoice: {
      // The screen edits the choice as its digit.
      std::string code = model::SelectorCode(record, *input.selector);
      const entry::ExitKey key = entry::EditChoiceField(
          console, kExitKeys, field.column, field.row, code, model::SelectorCodes(*input.selector));
      model::StoreSelectorCode(record, *input.selector, code);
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
