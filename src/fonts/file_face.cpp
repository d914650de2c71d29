#include "fonts/file_face.h"

#include <cairo-ft.h>
#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>

namespace zelvo::fonts {

struct FileFaceOpener::Library {
  FT_Library freetype = nullptr;
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    if (freetype != nullptr) FT_Done_FreeType(freetype);
  }
};

namespace {

// The file's bytes from `offset` on, as many as there are up to `count`.
unsigned long ReadFile(int file, unsigned long offset, unsigned char* buffer, unsigned long count) {
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(file, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

// The blocks of the file read last, for small reads: FreeType reads a
// glyph's metrics two bytes at a time in one table and its outline in
// another, and those of the glyphs a page uses lie close together in each,
// so that one read of the file serves many. Eight blocks of 1 kB bring the
// reads of the first report from some 3 600 to some 500, for 8 kB a face.
class ReadBlocks {
 public:
  static constexpr unsigned long kSize = 1024;
  static constexpr unsigned long kLargestServed = kSize / 2;

  // As ReadFile does, through the blocks.
  unsigned long Read(int file, unsigned long offset, unsigned char* buffer, unsigned long count) {
    Block* block = Holding(offset, count);
    if (block == nullptr) {
      block = Oldest();
      block->start = offset - offset % kSize;
      if (offset + count > block->start + kSize) block->start = offset;
      block->length = ReadFile(file, block->start, block->bytes.data(), kSize);
    }
    block->last_used = ++uses_;
    if (offset >= block->start + block->length) return 0;
    const unsigned long served = std::min(count, block->start + block->length - offset);
    std::copy_n(block->bytes.data() + (offset - block->start), served, buffer);
    return served;
  }

 private:
  struct Block {
    unsigned long start = 0;
    unsigned long length = 0;
    unsigned long last_used = 0;
    std::array<unsigned char, kSize> bytes{};
  };

  Block* Holding(unsigned long offset, unsigned long count) {
    for (Block& block : blocks_) {
      if (offset >= block.start && offset + count <= block.start + block.length) return &block;
    }
    return nullptr;
  }
  Block* Oldest() {
    return &*std::min_element(blocks_.begin(), blocks_.end(), [](const Block& a, const Block& b) {
      return a.last_used < b.last_used;
    });
  }

  std::array<Block, 8> blocks_;
  unsigned long uses_ = 0;
};

// FreeType's read of `count` bytes at `offset` into `buffer`; a count of
// zero asks only whether FreeType may go there, and wants 0 for yes.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const int file = static_cast<int>(stream->descriptor.value);
  if (count > ReadBlocks::kLargestServed) return ReadFile(file, offset, buffer, count);
  return static_cast<ReadBlocks*>(stream->pathname.pointer)->Read(file, offset, buffer, count);
}

void CloseFile(FT_Stream stream) {
  if (stream->descriptor.value >= 0) ::close(static_cast<int>(stream->descriptor.value));
  stream->descriptor.value = -1;
}

// What cairo holds on to with the face: FreeType reads through the stream
// till the face is done, and the face needs its library till then.
struct HeldFace {
  std::shared_ptr<FileFaceOpener::Library> library;
  FT_StreamRec stream{};
  ReadBlocks blocks;
  FT_Face face = nullptr;

  HeldFace() {
    stream.descriptor.value = -1;
    stream.pathname.pointer = &blocks;
  }
  HeldFace(const HeldFace&) = delete;
  HeldFace& operator=(const HeldFace&) = delete;
  ~HeldFace() {
    // Done, the face closes the stream itself.
    if (face != nullptr) FT_Done_Face(face);
    CloseFile(&stream);
  }
};

void DeleteHeldFace(void* held) {
  delete static_cast<HeldFace*>(held);
}

constexpr cairo_user_data_key_t kHeldFaceKey{};

bool IsFace(FT_Face face, const std::string& family, bool bold, bool italic) {
  return face->family_name != nullptr && family == face->family_name &&
         ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0) == bold &&
         ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0) == italic;
}

}  // namespace

FileFaceOpener::FileFaceOpener() : library_(std::make_shared<Library>()) {
  if (FT_Init_FreeType(&library_->freetype) != 0) {
    library_->freetype = nullptr;
    throw std::bad_alloc();
  }
}

CairoFace FileFaceOpener::Open(const std::string& path, const std::string& family, bool bold,
                               bool italic) const {
  auto held = std::make_unique<HeldFace>();
  held->library = library_;
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  held->stream.descriptor.value = file;
  struct stat status {};
  if (::fstat(file, &status) != 0 || status.st_size <= 0) return nullptr;
  held->stream.size = static_cast<unsigned long>(status.st_size);
  held->stream.read = ReadAt;
  held->stream.close = CloseFile;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &held->stream;
  if (FT_Open_Face(library_->freetype, &args, 0, &held->face) != 0) {
    held->face = nullptr;
    return nullptr;
  }
  if (!IsFace(held->face, family, bold, italic)) return nullptr;
  CairoFace face(cairo_ft_font_face_create_for_ft_face(held->face, 0));
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(face.get(), &kHeldFaceKey, held.get(), DeleteHeldFace) !=
          CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  static_cast<void>(held.release());  // cairo owns it now
  return face;
}

}  // namespace zelvo::fonts
