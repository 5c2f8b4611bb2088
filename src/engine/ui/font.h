#pragma once

// A font: a typeface read with FreeType, and one glyph atlas that holds every glyph drawn so far.
//
// Glyphs are rendered at the pixel size they are drawn at on screen, so labels stay sharp at every canvas scale;
// bold glyphs are thickened and outlined glyphs are rendered as their outer border grown by a number of pixels, to
// be drawn under the plain glyph. The atlas is an Alpha8 texture (white with the glyph's coverage as alpha). When it
// is full it is cleared and `AtlasGeneration` counts up: labels whose glyphs were made under an older generation
// rebuild themselves. Metrics are in pixels at the size asked for; y grows up from the baseline. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/maths/rect.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;

/// One rendered glyph.
struct GlyphInfo {
  Core::Rect uv;    // in the atlas, 0..1, v up
  float width = 0;  // bitmap size in pixels
  float height = 0;
  float bearingX = 0;  // from the pen to the bitmap's left edge
  float bearingY = 0;  // from the baseline up to the bitmap's top edge
  float advance = 0;   // pen movement
  bool found = false;  // the face has the character
};

/// Vertical metrics at one pixel size.
struct FontMetrics {
  float ascender = 0;   // above the baseline, positive
  float descender = 0;  // below the baseline, negative
  float lineHeight = 0;
};

class Font : public Object {
 public:
  /// The face in a font file; FileNotFoundError when it is missing, FormatError when it is no font.
  static std::shared_ptr<Font> FromFile(const std::string& path, int faceIndex = 0);
  /// The first installed face of `family` that fontconfig finds (it may substitute another family).
  static std::shared_ptr<Font> FromFamily(const std::string& family);
  /// The default interface font, with Chinese characters: WenQuanYi Micro Hei, found through fontconfig.
  static std::shared_ptr<Font> Default();

  /// A font without a face (draws nothing); use the factories above.
  Font();
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  std::string name;
  const std::string& Path() const { return path_; }

  /// A glyph at `pixelSize` (1..512), thickened when `bold`, as an outline border of `outline` pixels when above 0.
  const GlyphInfo& Glyph(char32_t code, int pixelSize, bool bold = false, int outline = 0);
  /// The pen advance of a glyph at `pixelSize` (1..512), in pixels, without rendering it into the atlas; measuring
  /// text at many sizes (best fit) thus never fills the atlas.
  float Advance(char32_t code, int pixelSize, bool bold = false);
  FontMetrics Metrics(int pixelSize);
  /// Whether the face has a glyph for the character.
  bool HasCharacter(char32_t code);

  const Texture& Atlas() const { return *atlas_; }
  uint32_t AtlasGeneration() const { return generation_; }
  /// Uploads glyphs added since the last call; labels call this before they are drawn.
  void ApplyAtlas();

  REFLECT(Font);

 private:
  struct Face;
  void ClearAtlas();
  bool Place(int width, int height, int& x, int& y);

  std::string path_;
  std::unique_ptr<Face> face_;
  std::unique_ptr<Texture> atlas_;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<uint64_t, float> advances_;  // kept across atlas clears
  uint32_t generation_ = 1;
  bool atlasDirty_ = false;
  // Shelf packing.
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
};

}  // namespace Engine
