// The entry screens and the case file read one catalogue of inputs: every
// case-file key is edited by exactly one field of one screen, and every
// screen field edits a case-file key, so a width or a kind cannot differ
// between the two.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "model/input_fields.h"
#include "screens/fluid_window.h"
#include "screens/manual_pipe_definition.h"
#include "screens/piping_window.h"
#include "screens/project_screen.h"
#include "screens/valves_and_fittings_window.h"

namespace zelvo::screens {
namespace {

struct ScreenField {
  std::string screen;
  const EntryField* field;
};

std::vector<ScreenField> AllScreenFields() {
  const std::pair<std::string, std::span<const EntryField>> screens[] = {
      {"project screen", ProjectFields()},
      {"piping window", PipingFields()},
      {"fluid window", FluidFields()},
      {"valves and fittings window", ValvesAndFittingsFields()},
      {"manual pipe definition", ManualPipeFields()},
  };
  std::vector<ScreenField> all;
  for (const auto& [screen, fields] : screens) {
    for (const EntryField& field : fields) all.push_back({screen, &field});
  }
  return all;
}

TEST(InputCatalogue, EveryCaseFileKeyIsEditedByExactlyOneScreenField) {
  const std::vector<ScreenField> screen_fields = AllScreenFields();
  for (const model::InputField& input : model::InputFields()) {
    const std::string key = std::string(input.section) + "." + std::string(input.name);
    std::vector<std::string> editors;
    for (const ScreenField& s : screen_fields) {
      if (model::SameInput(*s.field->input, input)) {
        editors.push_back(s.screen);
        EXPECT_EQ(s.field->input->width, input.width) << key << " on the " << s.screen;
        EXPECT_EQ(s.field->input->kind, input.kind) << key << " on the " << s.screen;
      }
    }
    EXPECT_EQ(editors.size(), 1u) << key << " is edited by " << editors.size() << " fields";
  }
  for (const ScreenField& s : screen_fields) {
    const model::InputField& input = *s.field->input;
    EXPECT_NE(model::FindInputField(input.section, input.name), nullptr)
        << "a field of the " << s.screen << " edits " << input.section << "." << input.name
        << ", which no case file holds";
  }
  EXPECT_EQ(screen_fields.size(), model::InputFields().size());
}

}  // namespace
}  // namespace zelvo::screens
