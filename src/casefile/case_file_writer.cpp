#include "casefile/case_file_writer.h"

#include <string_view>

#include "casefile/case_keys.h"
#include "casefile/utf8_text.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/typed_numbers.h"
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

// A viscosity left empty while the record holds one that the defaults
// would not give: kept from the case before, its field not left since (the
// other typed texts are read again whenever the screen ends).
model::CaseRecord WithViscosityAsComputed(const model::CaseRecord& record) {
  model::CaseRecord as_typed = record;
  hydraulics::ReadViscosityEntry(as_typed);
  if (as_typed.Viscosity != 0 || record.Viscosity == 0) return record;
  hydraulics::ApplyInputDefaults(as_typed);
  if (as_typed.Viscosity == record.Viscosity) return record;
  model::CaseRecord written = record;
  written.ViscosityEntry = platform::ShortestNumberText(record.Viscosity);
  return written;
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
  const model::CaseRecord written = WithViscosityAsComputed(record);
  std::string out =
      "# ZELVO case: the inputs of the entry screens as typed. A key left out\n"
      "# leaves its field empty, and the usual defaults apply.\n";
  std::string_view section;
  for (const CaseKey& key : CaseKeys()) {
    const std::string value = ValueText(written, key);
    if (value.empty()) continue;
    if (key.section != section) {
      section = key.section;
      out += "\n[" + std::string(section) + "]\n";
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
