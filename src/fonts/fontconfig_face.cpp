/*
 * Asks fontconfig for its nearest font and accepts it only if it carries the family asked for.
 * Match builds the pattern and filters the answer through HasFamily; FontconfigFace turns what is
 * left into a cairo face.
 */
#include "fonts/fontconfig_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace zelvo::fonts {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

// A font can list several family names, so each is compared, ignoring case, until the index runs
// past the last. The name stays owned by the pattern and is not freed here.
bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
      return true;
    }
  }
  return false;
}

Pattern Match(const std::string& family, bool bold, bool italic) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), family)) return nullptr;
  return match;
}

}  // namespace

CairoFace FontconfigFace(const std::string& family, bool bold, bool italic) {
  const Pattern match = Match(family, bold, italic);
  if (!match) return nullptr;
  CairoFace face(cairo_ft_font_face_create_for_pattern(match.get()));
  // Cairo reports failure through an error face, not a null pointer, so the status has to be
  // asked.
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return face;
}

}  // namespace zelvo::fonts
