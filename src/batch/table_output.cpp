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

constexpr size_t kLabelWidth = 28;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string FlowUnitsName(const model::CaseRecord& record) {
  const auto name = hydraulics::CaseFileNameOf(record, model::Selector::kFlowUnits);
  return name ? std::string(*name) : "";
}

class Block {
 public:
  void Line(std::string_view label, const std::string& value, std::string_view unit = {}) {
    std::string line(label);
    line.resize(kLabelWidth, ' ');
    line += value;
    if (!unit.empty()) line += " " + std::string(unit);
    text_ += line + "\n";
  }
  void Masked(std::string_view label, double value, std::string_view mask,
              std::string_view unit = {}) {
    // The exact method gives a choked line no drop.
    if (!std::isfinite(value)) return Line(label, "none");
    Line(label, Trimmed(MaskedNumber(value, mask)), unit);
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace

void TableOutput::Add(std::string_view source, const model::CaseRecord& record,
                      const hydraulics::SystemCurve* curve) {
  const bool liquid = model::IsLiquid(record);
  const std::string flow_units = FlowUnitsName(record);
  Block block;
  if (!first_) block.text() += "\n";
  first_ = false;
  block.text() += std::string(source) + "\n";
  if (!record.PipelineTitle.empty())
    block.Line("  Pipeline", platform::Cp437ToUtf8(record.PipelineTitle));
  block.Line("  Nominal pipe size", Trimmed(PlainNumberText(record.NominalPipeSize)), "in");
  block.Line("  Pipe schedule", Trimmed(PlainNumberText(record.PipeSchedule)));
  block.Line("  Pipe inside diameter", Trimmed(PlainNumberText(record.PipeInsideDiameter)), "in");
  block.Masked("  Straight pipe", record.PipeLength, "#######.#", "ft");
  block.Masked("  Total equivalent length", record.EquivalentLength, "#######.#", "ft");
  block.Line("  Fluid", liquid ? "liquid" : "gas");
  block.Line("  Flow rate", Trimmed(PlainNumberText(record.FlowRate)), flow_units);
  block.Masked("  Flow velocity", record.FlowVelocity, "#####.##", "ft/s");
  block.Masked("  Reynolds number", record.ReynoldsNumber, "#########");
  block.Masked("  Friction factor", record.FrictionFactor, "#.####");
  if (liquid) {
    block.Masked("  Friction head", record.FrictionHead, "######.#", "ft");
    block.Masked("  Friction head / 100 ft", record.FrictionHeadPer100Ft, "#####.##", "ft");
  }
  block.Masked("  Pressure loss", record.PressureDrop, "######.#", "psi");
  block.Masked("  Pressure drop / 100 ft", record.PressureDropPer100Ft, "#####.##", "psi");
  if (liquid) block.Masked("  Hydraulic horsepower", record.HydraulicHorsepower, "######.#", "hp");
  if (const std::optional<double> outlet = OutletPressureOf(record)) {
    block.Masked("  Outlet pressure", *outlet, "#####.##", "psia");
  }
  block.Line("  Formula", std::string(FormulaOf(record)));
  if (record.LineOverloaded) {
    block.Masked("  Line overloaded: limit", hydraulics::FlowInUserUnits(record),
                 "###############.#", flow_units);
  }
  for (const hydraulics::Note& note : hydraulics::NotesOf(record)) {
    block.Line("  Note",
               hydraulics::NoteTextOf(note, hydraulics::CaptionOf(record.FlowUnits)).Joined());
  }
  if (with_curve_ && curve != nullptr) {
    block.Line("  System curve", "flow [" + flow_units + "]  head [ft]");
    for (const hydraulics::SystemCurvePoint& point : *curve) {
      block.Line("", Trimmed(MaskedNumber(point.flow, "###########.##")) + "  " +
                         Trimmed(MaskedNumber(point.friction_head, "#########.####")));
    }
  }
  out_.Write(block.text());
}

}  // namespace zelvo::batch
