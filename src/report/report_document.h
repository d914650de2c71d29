#pragma once
// What a report file tells beyond its printed page, for the PDF made of
// it: the document's title, author and subject, the printed lines that are
// notes (set in bold), and the system-curve chart of its second page.

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_data.h"
#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::report {

struct ReportDocument {
  std::string title;  // empty: the PDF is named by the report's number
  std::string author;
  std::string subject;
  std::vector<std::string> note_lines;    // as ReportNoteLines gives them
  std::optional<chart::ChartData> chart;  // none before the first calculation
};

// "PROJECT - PIPELINE", or whichever of the two is given.
std::string DocumentTitle(const model::CaseRecord& record);

// The report of the case as it stands. The chart is left out when the case
// has not been computed yet, or when a point of its curve cannot be (the
// printed page is the report; F6 shows the failure itself).
ReportDocument ReportDocumentOf(const model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::report
