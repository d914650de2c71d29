// One case through the table lookup, the input defaults and the calculation
// chain, as each pass of the program runs it; and the six points of its
// system curve, as F6 on the results screen computes them.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "hydraulics/calculation_chain.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "results/system_curve.h"
#include "support/sample_cases.h"

namespace {

using namespace zelvo;

const model::Tables& Tables() {
  static const model::Tables tables = [] {
    model::Tables loaded;
    model::LoadTables(loaded);
    return loaded;
  }();
  return tables;
}

// The chain recomputes every derived value from the inputs, so running it on
// the same record again repeats the same case.
void RunFullCase(benchmark::State& state, model::CaseRecord record, bool overloaded) {
  for (auto _ : state) {
    if (hydraulics::LookUpPipeInTable(record, Tables()) != hydraulics::PipeTableOutcome::Found) {
      throw std::logic_error("pipe not in the table");
    }
    hydraulics::ApplyInputDefaults(record);
    hydraulics::RunCalculationChain(record, Tables());
    benchmark::DoNotOptimize(record.PressureDrop);
  }
  if (record.LineOverloaded != overloaded) throw std::logic_error("wrong branch measured");
}

// 250 GPM of water in 500 ft of 4-inch schedule 40 with valves and elbows.
model::CaseRecord LiquidCase() {
  model::CaseRecord record;
  record.NominalPipeSize = 4;
  record.PipeSchedule = 40;
  record.PipeLength = 500;
  record.GateValveCount = 2;
  record.Standard90ElbowCount = 4;
  record.FluidType = model::FluidType::kLiquid;
  record.FlowRate = 250;
  record.FlowUnits = model::FlowUnits::kGpm;
  return record;
}

// 5000 SCFM of natural gas in 1000 ft of 2-inch schedule 40: the line
// overloads, and again at its limit flow.
model::CaseRecord GasOverloadCase() {
  return zelvo::testing::NaturalGasCase(2, 0.003, 5000);
}

void BM_LiquidCase(benchmark::State& state) {
  RunFullCase(state, LiquidCase(), false);
}
BENCHMARK(BM_LiquidCase);

void BM_GasOverloadCase(benchmark::State& state) {
  RunFullCase(state, GasOverloadCase(), true);
}
BENCHMARK(BM_GasOverloadCase);

// The curve starts again from the design flow on every call, so computing
// it on the same working record repeats the same six points.
void RunSystemCurve(benchmark::State& state, model::CaseRecord record) {
  if (hydraulics::LookUpPipeInTable(record, Tables()) != hydraulics::PipeTableOutcome::Found) {
    throw std::logic_error("pipe not in the table");
  }
  hydraulics::ApplyInputDefaults(record);
  hydraulics::RunCalculationChain(record, Tables());
  const double design_head = record.FrictionHead;
  results::CurvePoints points{};
  for (auto _ : state) {
    points = results::SystemCurvePoints(record, Tables());
    benchmark::DoNotOptimize(points);
  }
  // Point 4 is the design flow again.
  if (points.first[3] != design_head) throw std::logic_error("the curve missed the design point");
}

void BM_LiquidSystemCurve(benchmark::State& state) {
  RunSystemCurve(state, LiquidCase());
}
BENCHMARK(BM_LiquidSystemCurve);

void BM_GasOverloadSystemCurve(benchmark::State& state) {
  RunSystemCurve(state, GasOverloadCase());
}
BENCHMARK(BM_GasOverloadSystemCurve);

}  // namespace
