/*
 * Writes one case as a block of readable lines appended to the caller's string: the source, then a
 * padded label, a value and perhaps a unit on each line. A failed case stops after its error. A
 * computed one goes on through pipe, fluid and results, leaving out lines that do not apply, and
 * ends with its notes and the curve if wanted. Number texts are stripped of their leading blanks
 * so that values start in the same column.
 */
#include "batch/table_output.h"

#include <cmath>

#include "batch/case_calculation.h"
#include "casefile/case_keys.h"
#include "hydraulics/case_outcome.h"
#include "hydraulics/flow_in_user_units.h"
#include "hydraulics/unit_tables.h"
#include "platform/text/cp437.h"
#include "platform/text/number_text.h"

namespace zelvo::batch {
namespace {

using platform::MaskedNumber;
using platform::PlainNumberText;

// The longest label used below, "  Total equivalent length", has 25 characters with its indent,
// which leaves three blanks before the value.
constexpr size_t kLabelWidth = 28;

// Takes off leading blanks only; a text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// A selector without a name gives an empty text, and Line then leaves the unit out.
std::string UnitsName(const model::CaseRecord& record, model::Selector selector) {
  const auto name = hydraulics::CaseFileNameOf(record, selector);
  return name ? std::string(*name) : "";
}

std::string Plain(double value) {
  return Trimmed(PlainNumberText(value));
}

class Block {
 public:
  explicit Block(std::string& text) : text_(text) {}
  void Line(std::string_view label, const std::string& value, std::string_view unit = {}) {
    std::string line(label);
    // Pads a short label, but would also cut one longer than the width, so a new label has to stay
    // below it.
    line.resize(kLabelWidth, ' ');
    line += value;
    if (!unit.empty()) line += " " + std::string(unit);
    text_ += line + "\n";
  }
  void Masked(std::string_view label, double value, std::string_view mask,
              std::string_view unit = {}) {
    // The exact method gives a choked line no drop.
    if (!std::isfinite(value)) return Line(label, "none");
    // The mask sets the decimals shown; the padding it gives for right alignment is taken off
    // again.
    Line(label, Trimmed(MaskedNumber(value, mask)), unit);
  }

 private:
  std::string& text_;
};

}  // namespace

void TableForm::AppendCase(std::string& out, const OutputCase& output_case) const {
  Block block(out);
  // The block appends to the same string, so this line and the block's lines land in the order
  // they are called.
  out += std::string(output_case.source) + "\n";
  if (!output_case.label.empty()) block.Line("  Label", std::string(output_case.label));
  // No record means the case was not computed; everything after this may rely on one.
  if (output_case.record == nullptr) {
    block.Line("  Error", std::string(output_case.error));
    return;
  }
  const model::CaseRecord& record = *output_case.record;
  const hydraulics::SystemCurve* curve = output_case.curve;
  const bool liquid = model::IsLiquid(record);
  const std::string flow_units = UnitsName(record, model::Selector::kFlowUnits);
  // The title is held in code page 437 and converted here, while the source and label go out as
  // they are.
  if (!record.PipelineTitle.empty())
    block.Line("  Pipeline", platform::Cp437ToUtf8(record.PipelineTitle));
  block.Line("  Nominal pipe size", Trimmed(PlainNumberText(record.NominalPipeSize)), "in");
  block.Line("  Pipe schedule", Trimmed(PlainNumberText(record.PipeSchedule)));
  block.Line("  Pipe inside diameter", Trimmed(PlainNumberText(record.PipeInsideDiameter)), "in");
  block.Line("  Roughness", Plain(record.AbsoluteRoughness), "ft");
  block.Masked("  Straight pipe", record.PipeLength, "#######.#", "ft");
  block.Masked("  Total equivalent length", record.EquivalentLength, "#######.#", "ft");
  // The same flag also decides below whether the head and horsepower lines appear, as the result
  // fields do for JSON and CSV.
  block.Line("  Fluid", liquid ? "liquid" : "gas");
  block.Line("  Inlet temperature", Plain(record.InletTemperature), "F");
  block.Line("  Inlet pressure", Plain(record.InletPressure), "psia");
  block.Line("  Viscosity", Plain(record.Viscosity),
             UnitsName(record, model::Selector::kViscosityUnits));
  block.Line("  Specific gravity", Plain(record.SpecificGravity));
  block.Line("  Density", Plain(record.Density), "lb/ft3");
  block.Line("  Flow rate", Trimmed(PlainNumberText(record.FlowRate)), flow_units);
  block.Masked("  Flow velocity", record.FlowVelocity, "#####.##", "ft/s");
  // No unit, as the Reynolds number and the friction factor are dimensionless.
  block.Masked("  Reynolds number", record.ReynoldsNumber, "#########");
  block.Masked("  Friction factor", record.FrictionFactor, "#.####");
  if (liquid) {
    block.Masked("  Friction head", record.FrictionHead, "######.#", "ft");
    block.Masked("  Friction head / 100 ft", record.FrictionHeadPer100Ft, "#####.##", "ft");
  }
  block.Masked("  Pressure loss", record.PressureDrop, "######.#", "psi");
  block.Masked("  Pressure drop / 100 ft", record.PressureDropPer100Ft, "#####.##", "psi");
  if (liquid) block.Masked("  Hydraulic horsepower", record.HydraulicHorsepower, "######.#", "hp");
  // The line is left out when the case has no outlet pressure, rather than shown as "none".
  if (const std::optional<double> outlet = OutletPressureOf(record)) {
    block.Masked("  Outlet pressure", *outlet, "#####.##", "psia");
  }
  block.Line("  Formula", std::string(FormulaOf(record)));
  // The limit is converted to the case's own flow units, so it can be compared directly with the
  // flow rate line above.
  if (record.LineOverloaded) {
    block.Masked("  Line overloaded: limit", hydraulics::FlowInUserUnits(record),
                 "###############.#", flow_units);
  }
  // Every note gets a line of its own under the same label.
  for (const hydraulics::Note& note : hydraulics::NotesOf(record)) {
    block.Line("  Note",
               hydraulics::NoteTextOf(note, hydraulics::CaptionOf(record.FlowUnits)).Joined());
  }
  // Both are needed: the form must have been asked for the curve and the case must carry one.
  if (with_curve_ && curve != nullptr) {
    block.Line("  System curve", "flow [" + flow_units + "]  head [ft]");
    for (const hydraulics::SystemCurvePoint& point : *curve) {
      // An empty label is padded to the full width, which puts each pair of flow and head under
      // the heading's text.
      block.Line("", Trimmed(MaskedNumber(point.flow, "###########.##")) + "  " +
                         Trimmed(MaskedNumber(point.friction_head, "#########.####")));
    }
  }
}

}  // namespace zelvo::batch
