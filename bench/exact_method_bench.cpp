// The exact method's pieces, one call each: what the choke check adds to a
// gas case (and to each point of a system curve) beside the chain itself.

#include <benchmark/benchmark.h>

#include "hydraulics/choked_gas_flow.h"
#include "hydraulics/exact_colebrook.h"
#include "hydraulics/isothermal_gas.h"

namespace {

using namespace zelvo::hydraulics;

// 2 in schedule 40, 0.003 ft, 1000 ft, 100 psia, specific gravity 0.6, 0.011 cP.
IsothermalGasLine WorkedGasLine() {
  IsothermalGasLine line;
  line.inlet_pressure = 100;
  line.inlet_temperature = 60;
  line.inlet_density = 0.0764 * 0.6 * 100 / 14.7;
  line.kinematic_viscosity = 0.011 * 0.000671969 / line.inlet_density;
  line.inside_diameter = 2.067;
  line.absolute_roughness = 0.003;
  line.equivalent_length = 1000;
  return line;
}

void BM_ColebrookExact(benchmark::State& state) {
  double reynolds = 52091.17;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reynolds);
    benchmark::DoNotOptimize(ColebrookExact(reynolds, 0.0002 / (6.065 / 12)));
  }
}
BENCHMARK(BM_ColebrookExact);

void BM_ChokedFlowOf(benchmark::State& state) {
  IsothermalGasLine line = WorkedGasLine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(ChokedFlowOf(line, DarcyFrictionFactorExact).mass_flow);
  }
}
BENCHMARK(BM_ChokedFlowOf);

// 600 SCFM, a drop of about half the inlet pressure.
void BM_IsothermalOutletPressure(benchmark::State& state) {
  IsothermalGasLine line = WorkedGasLine();
  const double mass_flow = MassFlowOfStandardFlow(line, 600);
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(IsothermalOutletPressure(line, mass_flow, DarcyFrictionFactorExact));
  }
}
BENCHMARK(BM_IsothermalOutletPressure);

}  // namespace
