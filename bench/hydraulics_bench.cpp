// One case through the table lookup, the input defaults and the calculation
// chain, as each pass of the program runs it.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "hydraulics/calculation_chain.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "model/case_record.h"
#include "model/tables.h"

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
void BM_LiquidCase(benchmark::State& state) {
  model::CaseRecord record;
  record.NominalPipeSize = 4;
  record.PipeSchedule = 40;
  record.PipeLength = 500;
  record.GateValveCount = 2;
  record.Standard90ElbowCount = 4;
  record.FluidType = "1";
  record.FlowRate = 250;
  record.FlowUnits = "1";
  RunFullCase(state, record, false);
}
BENCHMARK(BM_LiquidCase);

// 5000 SCFM of natural gas in 1000 ft of 2-inch schedule 40: the line
// overloads, and again at its limit flow.
void BM_GasOverloadCase(benchmark::State& state) {
  model::CaseRecord record;
  record.NominalPipeSize = 2;
  record.PipeSchedule = 40;
  record.AbsoluteRoughness = 0.003;
  record.PipeLength = 1000;
  record.FluidType = "2";
  record.InletTemperature = 60;
  record.InletPressure = 100;
  record.Viscosity = 0.011;
  record.ViscosityUnits = "1";
  record.SpecificGravity = 0.6;
  record.Density = 0.04584;
  record.FlowRate = 5000;
  record.FlowUnits = "4";
  RunFullCase(state, record, true);
}
BENCHMARK(BM_GasOverloadCase);

}  // namespace
