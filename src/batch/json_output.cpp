/*
 * Writes one case as a JSON object appended to the caller's string. A small helper tracks commas
 * and indentation for the object at one depth, and nested objects each get a helper of their own
 * on the same string, so text must be appended strictly in document order. A computed case gets
 * its results, then the curve if wanted, then its inputs grouped by section; a failed one gets its
 * error instead.
 */
#include "batch/json_output.h"

#include <string>

#include "batch/input_values.h"
#include "batch/number_cells.h"
#include "batch/result_fields.h"
#include "casefile/case_keys.h"

namespace zelvo::batch {
namespace {

// Members of an object at one depth, a comma and a line end between two.
class Members {
 public:
  Members(std::string& out, std::string_view indent) : out_(out), indent_(indent) {}
  // The member's name; its value follows.
  std::string& Name(std::string_view name) {
    // The comma goes in front of every member but the first, so nobody has to know which member is
    // the last and none is left trailing.
    out_ += first_ ? "\n" : ",\n";
    first_ = false;
    out_ += indent_;
    AppendJsonString(out_, name);
    out_ += ": ";
    return out_;
  }
  void Value(std::string_view name, const ResultValue& value) {
    std::string& out = Name(name);
    const auto* texts = std::get_if<std::vector<std::string>>(&value);
    // An empty list also takes this way and comes out as [] on the member's own line.
    if (texts == nullptr || texts->empty()) return AppendJsonValue(out, value);
    // A list of texts one to a line, as the curve's points are.
    out += '[';
    for (const std::string& text : *texts) {
      // Addresses are compared, not contents, so a later text equal to the first still gets its
      // comma.
      out += &text == &texts->front() ? "\n" : ",\n";
      out += indent_;
      out += "  ";
      AppendJsonString(out, text);
    }
    out += '\n';
    out += indent_;
    out += ']';
  }

 private:
  std::string& out_;
  std::string_view indent_;
  bool first_ = true;
};

void AppendInputs(std::string& out, const model::CaseRecord& record) {
  out += '{';
  Members sections(out, "        ");
  for (std::string_view section : casefile::CaseSections()) {
    sections.Name(section) += '{';
    // A fresh helper for each section, as the first key inside must not be preceded by a comma.
    Members keys(out, "          ");
    for (const casefile::CaseKey& key : casefile::CaseKeys()) {
      // The whole key table is scanned for each section, so a section's keys need not stand
      // together in it; they come out in table order.
      if (key.section == section) keys.Value(key.name, InputValueUsed(key, record));
    }
    out += "\n        }";
  }
  out += "\n      }";
}

void AppendCurve(std::string& out, const hydraulics::SystemCurve& curve) {
  out += '[';
  bool first = true;
  for (const hydraulics::SystemCurvePoint& point : curve) {
    out += first ? "\n" : ",\n";
    first = false;
    out += "        {\"flow\": ";
    AppendJsonValue(out, point.flow);
    out += ", \"friction_head_ft\": ";
    AppendJsonValue(out, point.friction_head);
    out += '}';
  }
  out += "\n      ]";
}

}  // namespace

// Neither a comma nor a line end follows the closing brace: Separator() and Closing() begin with
// what is needed there.
void JsonForm::AppendCase(std::string& out, const OutputCase& output_case) const {
  out += "    {";
  Members members(out, "      ");
  members.Value("source", output_case.source);
  members.Value("label", output_case.label);
  if (const model::CaseRecord* record = output_case.record) {
    for (const ResultField& field : ResultFields()) members.Value(field.name, field.value(*record));
    // Without a curve the member is left out altogether, not written as null.
    if (with_curve_ && output_case.curve != nullptr) {
      AppendCurve(members.Name("curve"), *output_case.curve);
    }
    AppendInputs(members.Name("inputs"), *record);
  } else {
    members.Value("error", output_case.error);
  }
  out += "\n    }";
}

}  // namespace zelvo::batch
