/*
 * Checks how font faces are found and what they leave in memory. FileFaceOpener opens one named
 * file and yields a face only if the file holds the family, weight and slant asked for;
 * FamilyFaces uses it to find a family's faces, keeps them, and turns to fontconfig when its known
 * files do not serve. The tests need the DejaVu fonts installed and Linux's /proc.
 */
#include "fonts/family_faces.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fonts/file_face.h"
#include "support/fontconfig_leak_suppression.h"

namespace zelvo::fonts {
namespace {

// The lines of /proc/self/maps that name a file containing `text`.
std::vector<std::string> MappedFilesWith(const std::string& text) {
  // The kernel writes this list afresh whenever it is opened, so each call sees the mappings of
  // that moment.
  std::ifstream maps("/proc/self/maps");
  std::vector<std::string> found;
  for (std::string line; std::getline(maps, line);) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(FileFaceOpener, OpensAFileOnlyAsTheFaceItHolds) {
  struct Case {
    std::string file, family;
    bool bold, italic;
    bool opened;
  };
  // The refused cases include files that exist but hold another weight, slant or family: the
  // regular file asked for as bold must give null, not a regular face passed off as bold.
  const Case cases[] = {
      {"DejaVuSansMono.ttf", "DejaVu Sans Mono", false, false, true},
      {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", true, false, true},
      {"DejaVuSans-Bold.ttf", "DejaVu Sans", true, false, true},
      {"DejaVuSansMono.ttf", "DejaVu Sans Mono", true, false, false},
      {"DejaVuSansMono.ttf", "DejaVu Sans Mono", false, true, false},
      {"DejaVuSans.ttf", "DejaVu Sans Mono", false, false, false},
      {"no-such-file.ttf", "DejaVu Sans Mono", false, false, false},
  };
  const FileFaceOpener opener;
  for (const Case& c : cases) {
    const CairoFace face =
        opener.Open(std::string(kDejaVuFolder) + "/" + c.file, c.family, c.bold, c.italic);
    EXPECT_EQ(face != nullptr, c.opened)
        << c.file << " as " << c.family << " bold " << c.bold << " italic " << c.italic;
  }
  // Not a font at all.
  EXPECT_EQ(opener.Open("/proc/self/status", "DejaVu Sans Mono", false, false), nullptr);
}

TEST(FamilyFaces, FindsTheFacesOnceAndNoneOfAFamilyNotInstalled) {
  FamilyFaces faces(FileFaceOpener(), "DejaVu Sans Mono");
  cairo_font_face_t* regular = faces.Face(false, false);
  ASSERT_NE(regular, nullptr);
  // Compares pointers, so an equal but newly opened face would fail.
  EXPECT_EQ(faces.Face(false, false), regular) << "kept, not opened again";
  EXPECT_NE(faces.Face(true, false), nullptr);
  EXPECT_NE(faces.Face(true, false), regular);

  // None of the files looked for first: through fontconfig.
  FamilyFaces serif(FileFaceOpener(), "DejaVu Serif");
  EXPECT_NE(serif.Face(false, false), nullptr);

  // Fontconfig normally answers an unknown family with its closest substitute, so null here means
  // that substitute was turned down.
  FamilyFaces missing(FileFaceOpener(), "Zelvo No Such Font");
  EXPECT_EQ(missing.Face(false, false), nullptr);
  EXPECT_EQ(missing.Face(true, true), nullptr);
}

// Text drawn in a face read from its file leaves no font file mapped: the
// pages around each one FreeType would touch would stay resident.
TEST(FamilyFaces, DrawingMapsNoFontFile) {
  {
    // Lives in an inner scope so the mappings are checked twice: while the face is held, and again
    // after it is released.
    FamilyFaces faces(FileFaceOpener(), "DejaVu Sans");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 50);
    cairo_t* context = cairo_create(surface);
    cairo_set_font_face(context, faces.Face(true, false));
    cairo_set_font_size(context, 20);
    cairo_move_to(context, 5, 30);
    cairo_show_text(context, "Head vs Flow");
    // Cairo keeps the first error in the context, so one check covers all the calls above. Without
    // it, text that was never drawn would also leave no mapping.
    EXPECT_EQ(cairo_status(context), CAIRO_STATUS_SUCCESS);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    EXPECT_EQ(MappedFilesWith("DejaVuSans-Bold.ttf"), std::vector<std::string>{});
  }
  EXPECT_EQ(MappedFilesWith("DejaVuSans-Bold.ttf"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelvo::fonts
