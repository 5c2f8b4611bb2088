/*
 * Loads typefaces with FreeType, finds them by name through fontconfig, and renders glyphs into
 * one shared alpha texture. The factories end in `FromFile`, which opens the face and creates its
 * stroker. `Glyph` looks in its cache first; on a miss it renders the character, asks `Place` for
 * room and copies the pixels in, clearing the whole atlas when there is no room. New pixels reach
 * the texture's users only after `ApplyAtlas`. `Advance` measures without touching the atlas. All
 * sizes share one FreeType face, so the size must be set before each load.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <ft2build.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int AtlasSize = 2048;

// The library starts on the first call and is shared by all faces. If starting it throws, the
// static stays uninitialised and the next call tries again.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw InvalidOperationError("FreeType could not start");
    return made;
  }();
  return library;
}

// Packs a glyph request into one number: outline in bits 0 to 12, bold in bit 13, size in bits 14
// to 23, character above that. Callers clamp size to 512 and outline to 64, so no field is cut
// off. Size 16, bold, outline 2 gives 262144 + 8192 + 2 below the character bits.
uint64_t KeyOf(char32_t code, int size, bool bold, int outline) {
  return (uint64_t(code) << 24) | (uint64_t(size & 0x3ff) << 14) | (uint64_t(bold) << 13) | uint64_t(outline & 0x1fff);
}

/// The file fontconfig matches for a pattern, with its face index.
bool Match(const std::string& pattern, std::string& file, int& index) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  bool found = false;
  if (query) {
    // Both substitutions must run before the match: they apply the configured rules and fill in
    // the defaults that the matcher relies on.
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, query, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        // The path belongs to `match`, so it is copied before the pattern is destroyed.
        file = reinterpret_cast<const char*>(path);
        int face = 0;
        index = FcPatternGetInteger(match, FC_INDEX, 0, &face) == FcResultMatch ? face : 0;
        found = true;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
  }
  FcConfigDestroy(config);
  return found;
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int size = 0;
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
  }
  void SetSize(int pixels) {
    // `size` starts at 0 and callers clamp to at least 1, so the first call always reaches
    // FreeType.
    if (pixels == size) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    size = pixels;
  }
};

Font::Font()
    : face_(std::make_unique<Face>()), atlas_(std::make_unique<Texture>(AtlasSize, AtlasSize, TextureFormat::Alpha8)) {
  atlas_->name = "Glyphs";
}

// Defined here because the unique pointers need the complete `Face` and `Texture` types to delete
// them.
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(const std::string& path, int faceIndex) {
  // Checked apart from the open below so that a missing file and an unreadable format raise
  // different errors.
  if (!std::filesystem::exists(path)) throw FileNotFoundError("no font file at " + path);
  std::shared_ptr<Font> font(new Font());
  if (FT_New_Face(Library(), path.c_str(), faceIndex, &font->face_->face) != 0) {
    // Keeps `~Face` from releasing a face that was never opened.
    font->face_->face = nullptr;
    throw FormatError("not a font file: " + path);
  }
  FT_Stroker_New(Library(), &font->face_->stroker);
  font->path_ = path;
  font->name = font->face_->face->family_name ? font->face_->face->family_name : path;
  return font;
}

std::shared_ptr<Font> Font::FromFamily(const std::string& family) {
  std::string file;
  int index = 0;
  if (!Match(family, file, index)) throw FileNotFoundError("fontconfig finds no font for \"" + family + "\"");
  return FromFile(file, index);
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = [] {
    std::string file;
    int index = 0;
    // Fontconfig answers with its nearest font even when the family is not installed, so the file
    // name is checked too. Otherwise any font that covers Chinese is taken.
    if (!Match("WenQuanYi Micro Hei", file, index) || file.find("wqy") == std::string::npos) {
      if (!Match(":lang=zh-cn", file, index)) throw FileNotFoundError("fontconfig finds no font with Chinese");
    }
    return FromFile(file, index);
  }();
  return font;
}

bool Font::HasCharacter(char32_t code) { return FT_Get_Char_Index(face_->face, FT_ULong(code)) != 0; }

FontMetrics Font::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  face_->SetSize(pixelSize);
  const FT_Size_Metrics& metrics = face_->face->size->metrics;
  // FreeType gives these in 64ths of a pixel: 1216 becomes 19.
  return {float(metrics.ascender) / 64.f, float(metrics.descender) / 64.f, float(metrics.height) / 64.f};
}

float Font::Advance(char32_t code, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  const uint64_t key = KeyOf(code, pixelSize, bold, 0);
  // A plain glyph that is already rendered holds the same advance, so it is consulted before the
  // measuring cache. A failed load is cached as 0 and not tried again.
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second.advance;
  if (auto found = advances_.find(key); found != advances_.end()) return found->second;
  face_->SetSize(pixelSize);
  FT_Face face = face_->face;
  float advance = 0;
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(code)), FT_LOAD_NO_BITMAP) == 0) {
    // Bold adds a 24th of the size, 2 pixels at size 48. `Glyph` must use the same formula, or
    // measured and drawn text would differ in width.
    advance = float(face->glyph->advance.x) / 64.f + (bold ? float(pixelSize) / 24.f : 0.f);
  }
  return advances_[key] = advance;
}

// Forgets every glyph, so references returned by `Glyph` before this call are no longer valid.
// Counting up the generation is what tells holders of old texture coordinates to ask again.
// Advances do not depend on the atlas and stay.
void Font::ClearAtlas() {
  std::fill(atlas_->MutableData().begin(), atlas_->MutableData().end(), uint8_t(0));
  glyphs_.clear();
  shelfX_ = shelfY_ = 1;
  shelfHeight_ = 0;
  ++generation_;
  atlasDirty_ = true;
}

// Fills shelves from left to right and starts a new one when the width runs out, leaving one pixel
// between neighbours. A 10 by 12 glyph placed at (1, 1) moves the next to x = 12; the next shelf
// starts at y = 14. False means no room, after which `Glyph` resets the shelves.
bool Font::Place(int width, int height, int& x, int& y) {
  if (width + 2 > AtlasSize || height + 2 > AtlasSize) return false;
  if (shelfX_ + width + 1 > AtlasSize) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + 1 > AtlasSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const GlyphInfo& Font::Glyph(char32_t code, int pixelSize, bool bold, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 64);
  const uint64_t key = KeyOf(code, pixelSize, bold, outline);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  GlyphInfo info;
  face_->SetSize(pixelSize);
  FT_Face face = face_->face;
  const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
  info.found = index != 0;
  // Failures are cached as well, so a glyph that cannot load is not attempted on each draw.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) return glyphs_[key] = info;
  // The strength is in 64ths of a pixel: size 48 gives 128, or 2 pixels. Thickening comes before
  // the glyph is copied out, so an outline border is grown from the bold shape.
  if (bold) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(pixelSize * 64 / 24));
  info.advance = float(face->glyph->advance.x) / 64.f + (bold ? float(pixelSize) / 24.f : 0.f);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return glyphs_[key] = info;
  if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker_Set(face_->stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces `glyph` with its outer border and frees the previous one.
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, 0, 1);
  }
  // On success the bitmap replaces `glyph`; on failure the earlier glyph remains and still has to
  // be freed.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    return glyphs_[key] = info;
  }
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  const int width = int(bitmap.width);
  const int height = int(bitmap.rows);
  info.width = float(width);
  info.height = float(height);
  info.bearingX = float(bitmapGlyph->left);
  info.bearingY = float(bitmapGlyph->top);
  // A blank such as a space has an advance but no pixels, and takes no room in the atlas.
  if (width > 0 && height > 0) {
    int x = 0, y = 0;
    if (!Place(width, height, x, y)) {
      ClearAtlas();
      // The shelves are empty now, so a second failure means the glyph is larger than the atlas
      // itself. It is cached without texture coordinates.
      if (!Place(width, height, x, y)) {
        FT_Done_Glyph(glyph);
        return glyphs_[key] = info;
      }
    }
    // FreeType's rows run from the top; the atlas's from the bottom.
    std::vector<uint8_t> rows(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row) {
      // Rows are stepped by `pitch`, which may differ from the width. With a height of 3, source
      // row 0 lands in row 2.
      const uint8_t* source = bitmap.buffer + long(row) * bitmap.pitch;
      std::copy(source, source + width, rows.begin() + long(height - 1 - row) * width);
    }
    atlas_->SetPixelData(x, y, width, height, rows);
    atlasDirty_ = true;
    info.uv = {float(x) / AtlasSize, float(y) / AtlasSize, float(width) / AtlasSize, float(height) / AtlasSize};
  }
  FT_Done_Glyph(glyph);
  return glyphs_[key] = info;
}

void Font::ApplyAtlas() {
  // Many glyphs may be added between calls; they go up in one upload.
  if (!atlasDirty_) return;
  atlasDirty_ = false;
  atlas_->Apply();
}

void Describe(TypeBuilder<Font>& type) { type.Name("Font", "Engine").Module("Engine").Field("name", &Font::name); }

}  // namespace Engine
