#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/graphics_device.h"

namespace Engine {

namespace {

void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384)
    throw ArgumentOutOfRangeError("a texture is 1 to 16384 pixels wide and high");
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps) : format_(format), mipmaps_(mipmaps) {
  Resize(width, height);
}

Texture::Texture(const Texture& other)
    : Asset(other),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      mipmaps_(other.mipmaps_),
      data_(other.data_) {}

Texture::~Texture() { GraphicsDevice::ReleaseTexture(deviceHandle_, deviceGeneration_); }

void Texture::Resize(int width, int height) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  data_.assign(size_t(width) * size_t(height) * size_t(PixelSize()), 0);
  ++version_;
}

Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t at = (size_t(y) * size_t(width_) + size_t(x)) * size_t(PixelSize());
  if (format_ == TextureFormat::Alpha8) return {255, 255, 255, data_[at]};
  return {data_[at], data_[at + 1], data_[at + 2], data_[at + 3]};
}

void Texture::SetPixel32(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t at = (size_t(y) * size_t(width_) + size_t(x)) * size_t(PixelSize());
  if (format_ == TextureFormat::Alpha8) {
    data_[at] = color.a;
    return;
  }
  data_[at] = color.r;
  data_[at + 1] = color.g;
  data_[at + 2] = color.b;
  data_[at + 3] = color.a;
}

void Texture::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> pixels(size_t(width_) * size_t(height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) pixels[size_t(y) * size_t(width_) + size_t(x)] = GetPixel32(x, y);
  return pixels;
}

void Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != size_t(width_) * size_t(height_))
    throw ArgumentError("the pixel count must be the texture's width times its height");
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel32(x, y, pixels[size_t(y) * size_t(width_) + size_t(x)]);
}

void Texture::SetPixelData(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x > width_ - width || y > height_ - height)
    throw ArgumentOutOfRangeError("the block does not fit in the texture");
  const size_t row = size_t(width) * size_t(PixelSize());
  if (bytes.size() != row * size_t(height)) throw ArgumentError("the block's byte count does not match its size");
  for (int line = 0; line < height; ++line) {
    if (row == 0) break;
    std::memcpy(&data_[(size_t(y + line) * size_t(width_) + size_t(x)) * size_t(PixelSize())],
                &bytes[size_t(line) * row], row);
  }
}

void Texture::Apply() { ++version_; }

Texture& Texture::White() {
  static Texture* white = [] {
    auto* made = new Texture(1, 1);
    made->name = "White";
    made->SetPixel32(0, 0, {255, 255, 255, 255});
    return made;
  }();
  return *white;
}

void Describe(TypeBuilder<Texture>& type) {
  type.Name("Texture", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height);
}

}  // namespace Engine
