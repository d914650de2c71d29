/*
 * Resolves a bold/italic pair to a cairo face, once per style. A fixed table gives the file name
 * for a listed face, the opener tries that file, and fontconfig takes over when there is no entry
 * or the opener gives null. The outcome is kept in two arrays that share one index.
 */
#include "fonts/family_faces.h"

#include <utility>

#include "fonts/fontconfig_face.h"

namespace zelvo::fonts {
namespace {

struct KnownFile {
  const char* family;
  bool bold;
  bool italic;
  const char* file;
};

// The faces the report and the chart draw, by their files' names in the
// package's folder.
constexpr KnownFile kKnownFiles[] = {
    {"DejaVu Sans Mono", false, false, "DejaVuSansMono.ttf"},
    {"DejaVu Sans Mono", true, false, "DejaVuSansMono-Bold.ttf"},
    {"DejaVu Sans Mono", false, true, "DejaVuSansMono-Oblique.ttf"},
    {"DejaVu Sans Mono", true, true, "DejaVuSansMono-BoldOblique.ttf"},
    {"DejaVu Sans", false, false, "DejaVuSans.ttf"},
    {"DejaVu Sans", true, false, "DejaVuSans-Bold.ttf"},
};

// Empty when the face is none of those.
std::string KnownPath(const std::string& family, bool bold, bool italic) {
  for (const KnownFile& known : kKnownFiles) {
    if (family == known.family && bold == known.bold && italic == known.italic) {
      return std::string(kDejaVuFolder) + "/" + known.file;
    }
  }
  return "";
}

}  // namespace

FamilyFaces::FamilyFaces(FileFaceOpener opener, std::string family)
    : opener_(std::move(opener)), family_(std::move(family)) {}

cairo_font_face_t* FamilyFaces::Face(bool bold, bool italic) {
  // Bold counts 2 and italic 1, so the four styles take slots 0 to 3: bold alone is 2, bold italic
  // 2 + 1 = 3.
  const size_t style = 2 * static_cast<size_t>(bold) + static_cast<size_t>(italic);
  if (!looked_for_[style]) {
    const std::string path = KnownPath(family_, bold, italic);
    if (!path.empty()) faces_[style] = opener_.Open(path, family_, bold, italic);
    if (!faces_[style]) faces_[style] = FontconfigFace(family_, bold, italic);
    // Set even when both lookups gave null, so a missing face is not searched for again.
    looked_for_[style] = true;
  }
  return faces_[style].get();
}

}  // namespace zelvo::fonts
