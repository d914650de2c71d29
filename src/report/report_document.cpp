/*
 * Builds a document's title, author, subject, note lines and chart from one case record, with the
 * chart last, so a curve that cannot be calculated costs the document nothing but its chart.
 */
#include "report/report_document.h"

#include "errors/program_error.h"
#include "report/report_notes.h"
#include "report/report_page.h"

namespace zelvo::report {

std::string DocumentTitle(const model::CaseRecord& record) {
  if (record.ProjectTitle.empty()) return record.PipelineTitle;
  if (record.PipelineTitle.empty()) return record.ProjectTitle;
  return record.ProjectTitle + " - " + record.PipelineTitle;
}

ReportDocument ReportDocumentOf(const model::CaseRecord& record, const model::Tables& tables) {
  ReportDocument document;
  document.title = DocumentTitle(record);
  document.author = record.EngineerName;
  // Before the first calculation the line has no inside diameter yet.
  if (record.EquivalentLength != 0) document.subject = chart::LineDescription(record);
  document.note_lines = ReportNoteLines(record);
  try {
    document.chart = chart::ChartDataOf(record, tables);
  } catch (const ProgramError&) {
    // Only ProgramError is absorbed; any other exception leaves the function and no document is
    // returned.
    document.chart.reset();
  }
  return document;
}

}  // namespace zelvo::report
