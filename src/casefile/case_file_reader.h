#pragma once
// A case file read into a case record: the inputs of the entry screens as if
// just typed, every other field as at program start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casefile/case_error.h"
#include "casefile/case_places.h"
#include "errors/expected.h"
#include "model/case_record.h"

namespace zelvo::casefile {

// The record a case file fills, or where and why it could not be read.
using CaseReading = Expected<model::CaseRecord, CaseError>;

// The record with where each of its keys stands in the file.
struct CaseRead {
  model::CaseRecord record;
  KeyPlaces places;
};

// The text of a TOML case file. Every key must be one of the case keys in
// its section; a key left out leaves its field empty; a file without any
// key is refused.
Expected<CaseRead, CaseError> ReadCaseText(std::string_view text);
CaseReading ParseCaseText(std::string_view text);

// Reads and parses the file at `path` ("-" for standard input).
CaseReading ReadCaseFile(const std::string& path);
Expected<CaseRead, CaseError> ReadCaseFileWithPlaces(const std::string& path);

// The whole of a file of at most `largest_bytes`, or what kept it from
// being read.
Expected<std::string, CaseError> ReadWholeFile(const std::string& path,
                                               std::uintmax_t largest_bytes);

// Far beyond any case file; a guard against reading a disk image by mistake.
inline constexpr std::uintmax_t kLargestCaseFile = 1 << 20;

// The case as the entry screens of a next pass would show it after a pass
// computed it: the input defaults written in (a viscosity of 1.000 cp, a
// specific gravity of 1.00 and a density of 62.37 for the default water).
model::CaseRecord AsAfterAPass(model::CaseRecord record);

// The numbers that the typed texts stand for (roughness, viscosity,
// specific gravity, density), read as the screens read them when left.
void ReadTypedNumbers(model::CaseRecord& record);

}  // namespace zelvo::casefile
