/*
 * Carries a report's number and optional document across the C boundary. ReportFactsAbi points
 * view_ at document_, and document_ at chart_ and note_lines_, all its own members, while the
 * texts stay the caller's. ReportFactsOf copies the structs back into owned values and leaves the
 * chart's own check to ChartDataOf.
 */
#include "drawing_abi/report_facts_abi.h"

#include <any>
#include <stdexcept>
#include <string>

namespace zelvo::drawing {
namespace {

std::string TextOf(const char* text) {
  return text != nullptr ? text : "";
}

}  // namespace

ReportFactsAbi::ReportFactsAbi(const platform::ReportFacts& facts) {
  view_ = {sizeof(ZelvoReportFacts), facts.number, nullptr};
  // The pointer form of any_cast gives null for empty or other details instead of throwing, and
  // view_ then keeps its null document.
  const auto* document = std::any_cast<report::ReportDocument>(&facts.details);
  if (document == nullptr) return;
  if (document->chart) chart_.emplace(*document->chart);
  for (const std::string& line : document->note_lines) note_lines_.push_back(line.c_str());
  document_ = {sizeof(ZelvoReportDocument),       document->title.c_str(), document->author.c_str(),
               document->subject.c_str(),         note_lines_.data(),      note_lines_.size(),
               chart_ ? &chart_->View() : nullptr};
  view_.document = &document_;
}

platform::ReportFacts ReportFactsOf(const ZelvoReportFacts& facts) {
  // A null document is valid, so its size is read only when there is one.
  if (facts.size < sizeof(ZelvoReportFacts) ||
      (facts.document != nullptr && facts.document->size < sizeof(ZelvoReportDocument))) {
    throw std::invalid_argument("a report the drawing module cannot read");
  }
  platform::ReportFacts result{facts.number, {}};
  if (facts.document == nullptr) return result;
  const ZelvoReportDocument& given = *facts.document;
  report::ReportDocument document;
  document.title = TextOf(given.title);
  document.author = TextOf(given.author);
  document.subject = TextOf(given.subject);
  for (size_t i = 0; i < given.note_line_count; ++i) {
    document.note_lines.push_back(TextOf(given.note_lines[i]));
  }
  if (given.chart != nullptr) document.chart = ChartDataOf(*given.chart);
  result.details = std::move(document);
  return result;
}

}  // namespace zelvo::drawing
