#pragma once
// Where each key of a case stands in its file (line and column of its
// value, or the CSV row), so that what is found wrong after reading, and
// an input left to its default, is named at its place.

#include <string>
#include <vector>

#include "casefile/case_error.h"
#include "model/case_record.h"
#include "model/input_fields.h"

namespace zelvo::casefile {

struct KeyPlace {
  const model::InputField* key = nullptr;
  int line = 0;
  int column = 0;
};
using KeyPlaces = std::vector<KeyPlace>;

// The error at the place of `key`; at the first key's line (a CSV row) when
// the case does not give it.
CaseError ErrorAtKey(const KeyPlaces& places, const model::InputField& key, std::string message);

// For every given input that means "not given" (a length, flow or
// temperature of 0, an empty or zero typed number), a warning at its place
// naming the value the calculation uses in its stead:
// "pipe.length 0 is taken as not given; the default 100 is used".
std::vector<CaseError> NotGivenWarnings(const model::CaseRecord& record, const KeyPlaces& places);

}  // namespace zelvo::casefile
