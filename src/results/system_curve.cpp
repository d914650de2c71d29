/*
 * Calculates a case's system curve first, then draws it in graphics mode and waits for a key, with
 * a scope object restoring the text screen.
 */
#include "results/system_curve.h"

#include "hydraulics/system_curve.h"
#include "results/plot_curve.h"

namespace zelvo::results {
namespace {

// Back to the text screen however the plot ends, a failure or a restart
// included.
class GraphicsScope {
 public:
  explicit GraphicsScope(platform::Console& console) : console_(console) {}
  ~GraphicsScope() { console_.LeaveGraphics(); }
  GraphicsScope(const GraphicsScope&) = delete;
  GraphicsScope& operator=(const GraphicsScope&) = delete;

 private:
  platform::Console& console_;
};

}  // namespace

CurvePoints SystemCurvePoints(model::CaseRecord& working, const model::Tables& tables) {
  return CurvePointsOf(hydraulics::SystemCurveOf(working, tables));
}

void ShowSystemCurve(platform::Console& console, const model::CaseRecord& record,
                     const model::Tables& tables) {
  // The calculation takes its record by non-const reference, so it gets a copy and the caller's
  // case stays as it was.
  model::CaseRecord working = record;
  const CurvePoints points = SystemCurvePoints(working, tables);
  // Created after the calculation, whose failure needs no screen change, and before PlotCurve,
  // which can throw once graphics is on.
  GraphicsScope graphics(console);
  PlotCurve(console, points, kSystemCurvePointCount, true, true, SystemCurveTitles(record));
  console.WaitForKey();
}

}  // namespace zelvo::results
