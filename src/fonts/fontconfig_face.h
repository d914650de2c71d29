#pragma once
// A face of a font family looked up through the system's fontconfig
// configuration, for faces not at the place their package puts them.

#include <string>

#include "fonts/file_face.h"

namespace zelvo::fonts {

// The face fontconfig gives for the family in that style, null when it
// gives another family. Fontconfig may stand in for a missing style (a
// bold made from the regular face), as cairo then draws it.
CairoFace FontconfigFace(const std::string& family, bool bold, bool italic);

}  // namespace zelvo::fonts
