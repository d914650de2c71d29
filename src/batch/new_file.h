#pragma once
// Files that a run creates and never overwrites.

#include <string>
#include <string_view>

#include "errors/expected.h"

namespace zelvo::batch {

// Creates `path` (it must not exist) holding `bytes`; what went wrong
// otherwise ("exists; not overwritten"), with nothing left behind.
Expected<void, std::string> WriteNewFile(const std::string& path, std::string_view bytes);

}  // namespace zelvo::batch
