/*
 * Turns TOML text into a case record plus the place of each key, and stops at the first error.
 * ReadCaseText checks the raw text for overlong dotted keys, parses it, and passes each section to
 * ReadSection, which finds every key in the catalogue and stores its value through StoreValue. The
 * numbers behind the typed texts are read last, from the filled record. The other readers fetch
 * the text from a file first or drop the places. AsAfterAPass works on a finished record and fills
 * in what a computed pass would show.
 */
#include "casefile/case_file_reader.h"

#include <toml++/toml.h>

#include <cstdint>
#include <memory>

#include "casefile/bounded_input.h"
#include "casefile/case_keys.h"
#include "casefile/case_value.h"
#include "casefile/dotted_keys.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/manual_pipe_definition.h"
#include "hydraulics/pipe_table_lookup.h"
#include "hydraulics/typed_numbers.h"
#include "model/tables.h"

namespace zelvo::casefile {
namespace {

// The parser counts lines and columns from 1, so a 0 in CaseError stays free to mean "no place".
CaseError ErrorAt(const toml::source_region& where, std::string message) {
  return {static_cast<int>(where.begin.line), static_cast<int>(where.begin.column),
          std::move(message)};
}

std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
    case toml::node_type::floating_point:
      return "a number";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::table:
      return "a table";
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
      return "a date or time (quote it to make it text)";
    default:
      return "something else";
  }
}

// A node that is neither text nor number keeps the default type and carries its type's name in
// text, so that the message of StoreValue can say what was found, such as "an array".
GivenValue ValueOf(const toml::node& node) {
  GivenValue value;
  if (const auto* text = node.as_string()) {
    value.type = GivenValue::Type::kString;
    value.text = text->get();
  } else if (const auto* integer = node.as_integer()) {
    value.type = GivenValue::Type::kInteger;
    value.integer = integer->get();
  } else if (const auto* real = node.as_floating_point()) {
    value.type = GivenValue::Type::kFloat;
    value.real = real->get();
  } else {
    value.text = TypeName(node);
  }
  return value;
}

Expected<void, CaseError> ReadSection(CaseRead& read, std::string_view section,
                                      const toml::table& table) {
  // The parser's table is sorted by key name, not by position in the file. With two bad keys, the
  // one reported is the first by name, and places fills up in that same order.
  for (const auto& [name, node] : table) {
    const CaseKey* key = FindCaseKey(section, name.str());
    if (key == nullptr) {
      return Unexpected(ErrorAt(name.source(), "unknown key \"" + std::string(name.str()) +
                                                   "\" in [" + std::string(section) + "]"));
    }
    // An unknown key is reported at its name, a refused value at the value. The message of
    // StoreValue lacks a subject and is completed here, as in "pipe.length is negative".
    if (Expected<void, std::string> stored = StoreValue(read.record, *key, ValueOf(node));
        !stored) {
      return Unexpected(ErrorAt(node.source(), QualifiedName(*key) + " " + stored.error()));
    }
    // Recorded only once the value is stored, so places lists just the keys the record took.
    read.places.push_back({key, static_cast<int>(node.source().begin.line),
                           static_cast<int>(node.source().begin.column)});
  }
  return {};
}

bool IsSection(std::string_view name) {
  for (std::string_view section : CaseSections()) {
    if (section == name) return true;
  }
  return false;
}

}  // namespace

// Works on the texts already in the record, so it has to run after the last key is stored;
// ReadCaseText calls it behind its loop over the sections.
void ReadTypedNumbers(model::CaseRecord& record) {
  hydraulics::ReadViscosityEntry(record);
  hydraulics::ReadEntriesAtScreenEnd(record);
}

Expected<CaseRead, CaseError> ReadCaseText(std::string_view text) {
  // Before the parser, which would nest a table for every part of the key.
  if (std::optional<CaseError> deep = KeyWithManyDots(text)) return Unexpected(std::move(*deep));
  CaseRead read;
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& error) {
    return Unexpected(ErrorAt(error.source(), std::string(error.description())));
  }
  for (const auto& [name, node] : root) {
    if (!IsSection(name.str())) {
      return Unexpected(ErrorAt(name.source(), "unknown section [" + std::string(name.str()) +
                                                   "]; a case file has [project], [pipe], "
                                                   "[fittings] and [fluid]"));
    }
    // A plain top-level key such as pipe = 3 passes the name check above but is no table, which
    // gives a null pointer here.
    const toml::table* section = node.as_table();
    if (section == nullptr) {
      return Unexpected(ErrorAt(
          node.source(), std::string(name.str()) + " must be a section, not " + TypeName(node)));
    }
    if (Expected<void, CaseError> section_read = ReadSection(read, name.str(), *section);
        !section_read) {
      return Unexpected(std::move(section_read).error());
    }
  }
  // An empty file, one of comments only or empty sections, is more likely a
  // mistake than a wish for the default case.
  if (read.places.empty()) {
    return Unexpected(CaseError{0, 0, "holds no keys; a case file gives at least one input"});
  }
  ReadTypedNumbers(read.record);
  return read;
}

namespace {

// A pipe the case defines by hand is shown with its outside diameter as
// its size, one the table lacks, so that the pipe lookup of the first pass
// asks again and M defines it from the case's dimensions as before; a
// rounded size that the table holds would take the table's pipe instead.
void SizeOfPipeDefinedByHand(model::CaseRecord& record, const model::Tables& tables) {
  // The definition writes its results into the record it is given, so it works on a copy; of its
  // results only the outside diameter is used below.
  model::CaseRecord defined = record;
  const hydraulics::ManualPipeResult manual = hydraulics::DefineManualPipe(
      defined, hydraulics::ManualPipeDimension(record.OutsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.InsideDiameterEntry),
      hydraulics::ManualPipeDimension(record.WallThicknessEntry));
  // Without a complete definition by hand the size stays as it is.
  if (manual.outcome != hydraulics::ManualPipeOutcome::Defined) return;
  model::CaseRecord shown = record;
  // Storing through StoreValue rounds the diameter to the decimals of the size field, as a typed
  // size would be. A diameter that does not fit the field leaves the record unchanged.
  if (!StoreValue(shown, model::input::kNominalPipeSize,
                  {.type = GivenValue::Type::kFloat,
                   .text = {},
                   .integer = 0,
                   .real = defined.PipeOutsideDiameter})) {
    return;
  }
  model::CaseRecord looked_up = shown;
  // The lookup has to see the rounded size, not the exact diameter, since the rounded one is what
  // the next pass would look up.
  if (hydraulics::LookUpPipeInTable(looked_up, tables) == hydraulics::PipeTableOutcome::Found) {
    return;
  }
  record.NominalPipeSize = shown.NominalPipeSize;
}

}  // namespace

// The order matters: the empty size and schedule are filled first, then the size of a pipe defined
// by hand replaces the one just set, and the remaining defaults come last. The record is taken by
// value, so the caller's own stays untouched.
model::CaseRecord AsAfterAPass(model::CaseRecord record) {
  model::Tables tables;
  model::LoadTables(tables);
  // The size and schedule defaults only: the screens' pipe lookup does the
  // rest.
  model::CaseRecord looked_up = record;
  (void)hydraulics::LookUpPipeInTable(looked_up, tables);
  // Zero means not given; a size or schedule the case does give is kept. The other fields the
  // lookup writes stay behind in the copy.
  if (record.NominalPipeSize == 0) record.NominalPipeSize = looked_up.NominalPipeSize;
  if (record.PipeSchedule == 0) record.PipeSchedule = looked_up.PipeSchedule;
  SizeOfPipeDefinedByHand(record, tables);
  hydraulics::ApplyInputDefaults(record);
  return record;
}

CaseReading ParseCaseText(std::string_view text) {
  Expected<CaseRead, CaseError> read = ReadCaseText(text);
  if (!read) return Unexpected(std::move(read).error());
  return std::move(read->record);
}

// The same limit goes to the input, which counts bytes as they are read, and to ReadAll, which
// counts the content it gathers.
Expected<std::string, CaseError> ReadWholeFile(const std::string& path,
                                               std::uintmax_t largest_bytes) {
  Expected<std::unique_ptr<BoundedInput>, CaseError> input =
      BoundedInput::Open(path, largest_bytes);
  if (!input) return Unexpected(std::move(input).error());
  return ReadAll(**input, largest_bytes);
}

Expected<CaseRead, CaseError> ReadCaseFileWithPlaces(const std::string& path) {
  // The limit is 1 << 20, or 1048576 bytes; a file one byte longer is refused with "is larger than
  // 1 MB".
  Expected<std::string, CaseError> text = ReadWholeFile(path, kLargestCaseFile);
  if (!text) return Unexpected(std::move(text).error());
  return ReadCaseText(*text);
}

CaseReading ReadCaseFile(const std::string& path) {
  Expected<CaseRead, CaseError> read = ReadCaseFileWithPlaces(path);
  if (!read) return Unexpected(std::move(read).error());
  return std::move(read->record);
}

}  // namespace zelvo::casefile
