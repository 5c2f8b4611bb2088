#pragma once

// A texture: a grid of pixels in memory that the renderer uploads to the graphics device when it is next drawn after a
// change. Rows run from the bottom row up, as texture coordinates do (v = 0 is the bottom row).
//
// Textures are shared: every material, sprite and draw list that holds one sees each write once it is applied. Writes
// go to memory at once; `Apply` marks them for upload. Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/color32.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

enum class TextureFormat : uint8_t {
  RGBA32,  // 4 bytes a pixel: red, green, blue, alpha
  Alpha8,  // 1 byte a pixel, drawn as white with that alpha (glyph atlases)
};

enum class FilterMode : uint8_t { Point, Bilinear, Trilinear };
enum class TextureWrapMode : uint8_t { Repeat, Clamp };

class Texture : public Asset {
 public:
  /// A texture of `width` x `height` pixels (each 1 or more; others raise ArgumentOutOfRangeError), cleared to
  /// transparent black. With `mipmaps`, smaller levels are made at each upload.
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  ~Texture() override;
  Texture(const Texture& other);
  Texture& operator=(const Texture&) = delete;

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  bool HasMipmaps() const { return mipmaps_; }
  /// Bytes a pixel: 4 or 1.
  int PixelSize() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }

  /// Changes the size; the pixels are cleared.
  void Resize(int width, int height);

  /// A pixel; coordinates outside the texture are clamped to its edge. An Alpha8 texture reads as white with alpha.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
  /// Writes one pixel; outside the texture nothing is written. An Alpha8 texture keeps the alpha only.
  void SetPixel32(int x, int y, Color32 color);
  void SetPixel(int x, int y, const Color& color);
  /// All pixels, row by row from the bottom; an Alpha8 texture gives white with its alpha.
  std::vector<Color32> GetPixels32() const;
  /// Replaces all pixels; the count must be Width() x Height() (else ArgumentError).
  void SetPixels32(std::span<const Color32> pixels);
  /// Writes a block of raw pixels in the texture's own format (PixelSize() bytes each, `width` x `height`, rows
  /// from the bottom) at (x, y). A block that does not fit raises ArgumentOutOfRangeError. Glyph atlases fill their
  /// cells this way.
  void SetPixelData(int x, int y, int width, int height, std::span<const uint8_t> bytes);
  /// The raw pixels in the texture's format.
  std::span<const uint8_t> Data() const { return data_; }
  std::span<uint8_t> MutableData() { return data_; }

  /// Marks the pixels for upload before the next draw that uses the texture.
  void Apply();
  /// Counts the calls of Apply (and resizes), so that the renderer can tell a changed texture.
  uint64_t Version() const { return version_; }

  /// A 1 x 1 opaque white texture, shared, for draws without a texture.
  static Texture& White();

  REFLECT(Texture);

 private:
  friend class DeviceAccess;
  int width_ = 1;
  int height_ = 1;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipmaps_ = false;
  std::vector<uint8_t> data_;
  uint64_t version_ = 1;
  // The device's copy: its handle and the version it holds.
  mutable uint32_t deviceHandle_ = 0;
  mutable uint64_t deviceVersion_ = 0;
  mutable uint32_t deviceGeneration_ = 0;
};

}  // namespace Engine
