#pragma once
// What the system-curve chart shows, as plain data: titles, axis captions,
// the six curve points, the design point and the case's notes. Built from a
// computed case without drawing anything, so every drawing (SVG, PNG, the
// PDF report's second page) shows the same chart.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "hydraulics/system_curve.h"
#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::chart {

inline constexpr int kChartPointCount = hydraulics::kSystemCurvePointCount;
inline constexpr int kDesignPointIndex = 3;  // the fourth point, 100 % of the design flow

struct ChartPoint {
  int percent_of_design = 0;
  double flow = 0;      // in the case's flow units
  double value = 0;     // friction head [ft] for a liquid, pressure drop [psi] for a gas
  double velocity = 0;  // ft/s
  double reynolds_number = 0;
  bool line_overloaded = false;
  bool weymouth_formula_used = false;
};

struct ChartData {
  std::string title;       // the pipeline title; "System Curve" when it is empty
  std::string line;        // size, schedule, inside diameter, lengths
  std::string x_caption;   // "Flow Rate [GPM]"
  std::string y_caption;   // "Friction Head [ft]" or "Pressure Drop [psi]"
  std::string flow_unit;   // "GPM", as it follows a number
  std::string value_unit;  // "ft" or "psi"
  std::string value_name;  // "Friction Head" or "Pressure Drop"
  std::array<ChartPoint, kChartPointCount> points{};
  std::vector<std::string> notes;  // shown under the title, in bold

  const ChartPoint& DesignPoint() const { return points[kDesignPointIndex]; }
};

// The line as a title says it: "Nominal 4 in Schedule 40, ID 4.026 in,
// 500 ft straight, 612.3 ft equivalent".
std::string LineDescription(const model::CaseRecord& record);

// The notes of the computed case: the overload and Weymouth notes the
// results show.
std::vector<std::string> CaseNotes(const model::CaseRecord& record);

// The chart of a computed case and its system curve.
ChartData ChartDataOf(const model::CaseRecord& record, const hydraulics::SystemCurve& curve);

// Computes the system curve on a copy of the case first. Nothing before the
// case's first calculation (no equivalent length yet). A curve point that
// cannot be computed raises ProgramError with its own type.
std::optional<ChartData> ChartDataOf(const model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::chart
