#include "engine/render/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>

#include "core/errors.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bottomUp;
};

Decoded Decode(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max()))
    throw FormatError("not an image: no bytes");
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) throw FormatError(std::string("not an image: ") + stbi_failure_reason());
  Decoded decoded;
  decoded.width = width;
  decoded.height = height;
  decoded.bottomUp.resize(size_t(width) * size_t(height) * 4);
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(&decoded.bottomUp[size_t(height - 1 - y) * row], pixels + size_t(y) * row, row);
  stbi_image_free(pixels);
  return decoded;
}

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::shared_ptr<Texture> LoadImage(std::span<const uint8_t> bytes, bool mipmaps) {
  Decoded decoded = Decode(bytes);
  auto texture = std::make_shared<Texture>(decoded.width, decoded.height, TextureFormat::RGBA32, mipmaps);
  texture->SetPixelData(0, 0, decoded.width, decoded.height, decoded.bottomUp);
  texture->Apply();
  return texture;
}

void LoadImageInto(Texture& texture, std::span<const uint8_t> bytes) {
  Decoded decoded = Decode(bytes);
  if (texture.Format() != TextureFormat::RGBA32) throw ArgumentError("images load into RGBA textures only");
  texture.Resize(decoded.width, decoded.height);
  texture.SetPixelData(0, 0, decoded.width, decoded.height, decoded.bottomUp);
  texture.Apply();
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  std::vector<uint8_t> topDown(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color32 pixel = texture.GetPixel32(x, height - 1 - y);
      uint8_t* at = &topDown[(size_t(y) * size_t(width) + size_t(x)) * 4];
      at[0] = pixel.r;
      at[1] = pixel.g;
      at[2] = pixel.b;
      at[3] = pixel.a;
    }
  }
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(&Append, &out, width, height, 4, topDown.data(), width * 4))
    throw InvalidOperationError("the image could not be encoded");
  return out;
}

void WritePng(const std::string& path, std::span<const uint8_t> topDownPixels, int width, int height) {
  if (width < 1 || height < 1 || topDownPixels.size() != size_t(width) * size_t(height) * 4)
    throw ArgumentError("the pixels do not match the image's size");
  if (!stbi_write_png(path.c_str(), width, height, 4, topDownPixels.data(), width * 4))
    throw IoError("cannot write " + path);
}

}  // namespace Engine
