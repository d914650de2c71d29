#include "casefile/case_file_writer.h"

#include <string_view>

#include "casefile/case_file_reader.h"
#include "casefile/case_keys.h"
#include "casefile/utf8_text.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "hydraulics/typed_numbers.h"
#include "model/tables.h"
#include "platform/text/cp437.h"
#include "platform/text/number_text.h"

namespace zelvo::casefile {
namespace {

constexpr int kValueColumn = 40;  // where the unit comments start

// A TOML basic string of the text's glyphs.
std::string QuotedText(const std::string& cp437) {
  std::string quoted = "\"";
  for (char c : platform::Cp437ToUtf8(cp437)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      quoted += "\\u00" + TwoHexDigits(static_cast<unsigned char>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A float as TOML writes it: always with a point or an exponent.
std::string RealText(double value) {
  std::string text = platform::ShortestNumberText(value);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The viscosity a calculation of the record would use, the SSU floor and
// the defaults applied.
double ViscosityComputed(model::CaseRecord record) {
  hydraulics::ReadEntriesAtScreenEnd(record);
  hydraulics::ApplyInputDefaults(record);
  return record.Viscosity;
}

// The viscosity as the record computes with it, when its text would read
// as another: a number kept from the case before with the field not left
// since, or an SSU value floored to 51 before the units changed.
model::CaseRecord WithViscosityAsComputed(const model::CaseRecord& record) {
  model::CaseRecord as_read = record;
  hydraulics::ReadViscosityEntry(as_read);
  if (ViscosityComputed(as_read) == ViscosityComputed(record)) return record;
  model::CaseRecord written = record;
  written.ViscosityEntry = platform::ShortestNumberText(record.Viscosity);
  return written;
}

// A pipe defined by hand: dimensions the table does not give for the size
// and schedule. Before any calculation the texts are as the user left them.
bool DefinedByHand(const model::CaseRecord& record) {
  if (record.PipeInsideDiameter == 0) return true;
  model::Tables tables;
  model::LoadTables(tables);
  model::CaseRecord looked_up = record;
  if (hydraulics::LookUpPipeInTable(looked_up, tables) != hydraulics::PipeTableOutcome::Found) {
    return true;
  }
  return looked_up.PipeOutsideDiameter != record.PipeOutsideDiameter ||
         looked_up.PipeWallThickness != record.PipeWallThickness;
}

bool IsManualDimension(const CaseKey& key) {
  return model::SameInput(key, model::input::kOutsideDiameterEntry) ||
         model::SameInput(key, model::input::kInsideDiameterEntry) ||
         model::SameInput(key, model::input::kWallThicknessEntry);
}

// Inputs that say "not given" are left out, as the header says: an empty
// text, a typed number or a length, size, flow or temperature of 0.
bool LeftOut(const model::CaseRecord& as_read, const CaseKey& key) {
  switch (key.kind) {
    case KeyKind::kText:
    case KeyKind::kDate:
      return (as_read.*key.text).empty() ||
             (key.has_default && key.read_as != nullptr && as_read.*key.read_as == 0);
    case KeyKind::kReal:
      return key.has_default && as_read.*key.real == 0;
    case KeyKind::kInteger:
      return key.has_default && as_read.*key.integer == 0;
    case KeyKind::kChoice:
      break;
  }
  return false;
}

std::string ValueText(const model::CaseRecord& record, const CaseKey& key) {
  switch (key.kind) {
    case KeyKind::kText:
    case KeyKind::kDate:
      return QuotedText(record.*key.text);
    case KeyKind::kReal:
      return RealText(record.*key.real);
    case KeyKind::kInteger:
      return std::to_string(record.*key.integer);
    case KeyKind::kChoice:
      break;
  }
  const std::optional<std::string_view> name = ChoiceNameOf(key, record);
  return name ? "\"" + std::string(*name) + "\"" : "";
}

}  // namespace

std::string CaseFileText(const model::CaseRecord& record) {
  model::CaseRecord written = WithViscosityAsComputed(record);
  const bool by_hand = DefinedByHand(record);
  if (!by_hand) {
    written.OutsideDiameterEntry.clear();
    written.InsideDiameterEntry.clear();
    written.WallThicknessEntry.clear();
  }
  model::CaseRecord as_read = written;
  ReadTypedNumbers(as_read);
  bool said_by_hand = false;
  std::string out =
      "# ZELVO case: the inputs of the entry screens as typed. A key left out\n"
      "# leaves its field empty, and the usual defaults apply.\n";
  std::string_view section;
  for (const CaseKey& key : CaseKeys()) {
    const std::string value = ValueText(written, key);
    if (value.empty() || LeftOut(as_read, key)) continue;
    if (key.section != section) {
      section = key.section;
      out += "\n[" + std::string(section) + "]\n";
    }
    if (IsManualDimension(key) && !said_by_hand) {
      out += "# The pipe is defined by hand: two of its dimensions, used ahead of the table.\n";
      said_by_hand = true;
    }
    std::string line = std::string(key.name) + " = " + value;
    if (!key.comment.empty()) {
      line.resize(std::max<size_t>(line.size() + 1, kValueColumn - 1), ' ');
      line += "# " + std::string(key.comment);
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace zelvo::casefile
