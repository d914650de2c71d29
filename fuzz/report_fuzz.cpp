// The printed report of a case record filled from the fuzz bytes: texts as
// the fields hold them, numbers of any size (infinities and NaN too, as a
// calculation gone wrong could leave them), any selectors. The bytes read
// back through the printer-page interpreter as exactly the lines sent, each
// within the 80 columns, all on one sheet, in plain pica without a mode a
// text turned on.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/case_record.h"
#include "platform/printer/printer_page.h"
#include "platform/printer/printer_port.h"
#include "platform/text/cp437.h"
#include "report/report_page.h"
#include "support/recording_printer.h"

namespace {

using zelvo::model::CaseRecord;
namespace model = zelvo::model;

bool Printable(char c) {
  const auto code = static_cast<std::uint8_t>(c);
  return code >= 32 && code != 127;
}

// What a text field can hold: up to `width` characters that can be shown.
std::string FieldText(FuzzedDataProvider& fuzz, size_t width) {
  std::string text = fuzz.ConsumeRandomLengthString(width);
  std::erase_if(text, [](char c) { return !Printable(c); });
  return text;
}

double Number(FuzzedDataProvider& fuzz) {
  switch (fuzz.ConsumeIntegralInRange(0, 3)) {
    case 0:  // as typed, two decimals
      return static_cast<double>(fuzz.ConsumeIntegralInRange<std::int64_t>(-1e12, 1e12)) / 100;
    case 1:
      return fuzz.ConsumeFloatingPoint<double>();
    case 2:
      return std::bit_cast<double>(fuzz.ConsumeIntegral<std::uint64_t>());
    default:
      return 0;
  }
}

std::string Selector(FuzzedDataProvider& fuzz) {
  return fuzz.PickValueInArray<std::string>({"", "1", "2", "3", "4", "5", "9"});
}

CaseRecord RecordOf(FuzzedDataProvider& fuzz) {
  CaseRecord record;
  for (std::string* title : {&record.CompanyName, &record.EngineerName, &record.ProjectTitle,
                             &record.PipelineTitle, &record.FluidTitle}) {
    *title = FieldText(fuzz, 25);
  }
  record.ProjectDate = FieldText(fuzz, 10);
  zelvo::model::StoreSelectorCode(record, zelvo::model::Selector::kFluidType, Selector(fuzz));
  zelvo::model::StoreSelectorCode(record, zelvo::model::Selector::kViscosityUnits, Selector(fuzz));
  zelvo::model::StoreSelectorCode(record, zelvo::model::Selector::kFlowUnits, Selector(fuzz));
  record.PipeSchedule = fuzz.ConsumeIntegral<std::int16_t>();
  record.LineOverloaded = fuzz.ConsumeBool();
  record.WeymouthFormulaUsed = fuzz.ConsumeBool();
  // Every number the report prints or works out from.
  for (double CaseRecord::*number :
       {&CaseRecord::NominalPipeSize, &CaseRecord::PipeInsideDiameter, &CaseRecord::PipeLength,
        &CaseRecord::EquivalentLength, &CaseRecord::Density, &CaseRecord::SpecificGravity,
        &CaseRecord::Viscosity, &CaseRecord::InletTemperature, &CaseRecord::InletPressure,
        &CaseRecord::FlowRate, &CaseRecord::VolumetricFlow, &CaseRecord::FlowVelocity,
        &CaseRecord::ReynoldsNumber, &CaseRecord::FrictionFactor, &CaseRecord::FrictionHead,
        &CaseRecord::PressureDrop, &CaseRecord::HydraulicHorsepower}) {
    record.*number = Number(fuzz);
  }
  // The figures of the notes of a line at its limits, read last so that the
  // corpus keeps its meaning for everything before them.
  record.BeyondChokedFlow = fuzz.ConsumeBool();
  if (fuzz.ConsumeBool()) record.ChokedFlow = Number(fuzz);
  if (fuzz.ConsumeBool()) record.OutletMach = Number(fuzz);
  return record;
}

std::vector<std::string_view> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = bytes.find("\r\n")) != std::string_view::npos;) {
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  zelvo::fuzzing::Expect(bytes.empty(), "the report ends without a line end");
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace zelvo::platform;
  using zelvo::fuzzing::Expect;
  using zelvo::fuzzing::Shown;
  FuzzedDataProvider fuzz(data, size);
  const CaseRecord record = RecordOf(fuzz);
  zelvo::testing::PrinterLog log;
  PrinterPort printer(zelvo::testing::RecordingDestination(log));
  zelvo::report::PrintReportUnattended(printer, record);

  const std::vector<std::string_view> lines = LinesOf(log.bytes);
  Expect(
      lines.size() >= 3 && lines[0] == "\x1b@" && lines[1] == "\x1bt\x01" && lines.back() == "\f",
      "the report does not start with the set-up or end with a form feed");
  const auto sheets = InterpretPrinterBytes(log.bytes);
  Expect(sheets.size() == 2 && sheets[1].lines.size() <= 1 &&
             (sheets[1].lines.empty() || sheets[1].lines[0].characters.empty()),
         "the report takes more than one sheet");
  const auto& printed = sheets[0].lines;
  for (size_t i = 2; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const auto about = [&] { return "report line " + std::to_string(i + 1) + " " + Shown(line); };
    Expect(line.size() <= static_cast<size_t>(kPrinterLineWidth),
           [&] { return about() + " is too long"; });
    std::vector<PrintedCharacter> want;
    for (size_t column = 0; column < line.size(); ++column) {
      Expect(Printable(line[column]), [&] { return about() + " holds a control byte"; });
      want.push_back({Cp437ToUnicode(static_cast<std::uint8_t>(line[column])),
                      static_cast<int>(column) * kPicaWidth, kPicaWidth, false, false, false});
    }
    Expect(i < printed.size() && printed[i].characters == want && printed[i].ended,
           [&] { return about() + " is not printed as sent"; });
  }
  return 0;
}
