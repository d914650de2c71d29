#pragma once
// What a page writer knows of a report beside its sheets (the report's
// number, and its document when the front end told one) in the plain form
// that crosses to the drawing module, and back.

#include <optional>
#include <vector>

#include "drawing_abi/chart_abi.h"
#include "drawing_abi/drawing_abi.h"
#include "platform/printer/report_page_writer.h"
#include "report/report_document.h"

namespace zelvo::drawing {

// The C view of `facts`, valid while this object and `facts` live. Details
// of a kind other than report::ReportDocument are left out.
class ReportFactsAbi {
 public:
  explicit ReportFactsAbi(const platform::ReportFacts& facts);
  ReportFactsAbi(const ReportFactsAbi&) = delete;
  ReportFactsAbi& operator=(const ReportFactsAbi&) = delete;

  const ZelvoReportFacts& View() const { return view_; }

 private:
  std::optional<ChartAbi> chart_;
  std::vector<const char*> note_lines_;
  ZelvoReportDocument document_{};
  ZelvoReportFacts view_{};
};

// The facts with their document as a report::ReportDocument. Throws
// std::invalid_argument for facts of another program.
platform::ReportFacts ReportFactsOf(const ZelvoReportFacts& facts);

}  // namespace zelvo::drawing
