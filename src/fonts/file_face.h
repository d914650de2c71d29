#pragma once
// A face of a font file for cairo, read through FreeType from the open file
// as FreeType asks for its bytes, not mapped: a mapped file is resident by
// the pages the kernel maps around every one touched, which for a page's
// few glyphs is most of a font file.

#include <cairo.h>

#include <memory>
#include <string>

namespace zelvo::fonts {

struct CairoFaceDestroyer {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using CairoFace = std::unique_ptr<cairo_font_face_t, CairoFaceDestroyer>;

// One FreeType library for every face opened through this opener or its
// copies; each face keeps it as long as cairo keeps the face.
class FileFaceOpener {
 public:
  // Throws std::bad_alloc when FreeType cannot start.
  FileFaceOpener();

  // The first face of the file, null when the file cannot be read or its
  // face is of another family or style (italic takes oblique too).
  CairoFace Open(const std::string& path, const std::string& family, bool bold, bool italic) const;

  struct Library;

 private:
  std::shared_ptr<Library> library_;
};

}  // namespace zelvo::fonts
