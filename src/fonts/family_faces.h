#pragma once
// The faces of one font family, each found when first drawn and kept: from
// the file Debian's package puts it in, read as FreeType asks (so
// fontconfig is not started at all), else through fontconfig.

#include <array>
#include <string>

#include "fonts/file_face.h"

namespace zelvo::fonts {

// Debian's fonts-dejavu-core (the obliques of DejaVu Sans Mono come with
// fonts-dejavu-extra).
inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
inline constexpr const char* kDejaVuPackage = "fonts-dejavu-core";

class FamilyFaces {
 public:
  // Faces from files are opened by `opener`, whose FreeType library its
  // copies share.
  FamilyFaces(FileFaceOpener opener, std::string family);

  const std::string& Family() const { return family_; }
  // Null when the family has no such face anywhere, each time asked.
  cairo_font_face_t* Face(bool bold, bool italic);

 private:
  FileFaceOpener opener_;
  std::string family_;
  std::array<CairoFace, 4> faces_;
  std::array<bool, 4> looked_for_{};
};

}  // namespace zelvo::fonts
