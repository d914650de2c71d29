#pragma once
// zelvo calc: the cases of case files and CSV sweeps computed without a
// terminal, their results printed, and on request their report files and
// system-curve pictures written.

#include <cstdio>
#include <string>
#include <vector>

#include "batch/results_output.h"
#include "model/selectors.h"

namespace zelvo::batch {

struct CalcOptions {
  OutputFormat format = OutputFormat::kTable;
  bool curve = false;       // the six system-curve points with the results
  bool report = false;      // each case's report files, as F7 writes them
  std::string plot_folder;  // not empty: each case's chart (SVG, PNG) and F6 plot there
  // The screens' own method, or the exact one.
  model::CalculationMethod method = model::CalculationMethod::kProgram;
  int jobs = 0;  // worker threads; 0: one per core
  std::vector<std::string> files;
};

// Every case of every file, in order, each in its place in the output: a
// case that cannot be read or computed with what is wrong (told on `errors`
// too), the others with their results. Stops at the first write to `out`
// that fails, and at a case boundary on SIGINT, SIGTERM or SIGHUP, the
// output closed and the cases written told. 0 when every case went through
// and the results reached `out`, 128 + the signal's number when stopped by
// one, 1 otherwise.
int RunCalc(const CalcOptions& options, std::FILE* out, std::FILE* errors);

}  // namespace zelvo::batch
