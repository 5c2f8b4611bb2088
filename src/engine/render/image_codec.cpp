/*
 * Converts between encoded image bytes and Texture pixels. Textures count rows from the bottom and
 * the codecs from the top, so Decode flips rows on the way in and TopDown on the way out. Both
 * loaders share Decode, then hand the pixels over with SetPixelData and Apply. The texture
 * encoders start from TopDown's buffer, and the PNG, JPEG and TGA ones gather the library's output
 * through Append. WritePng stands apart: its rows are already top-down and go straight to a path.
 */
#include "engine/render/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <tinyexr.h>

#include <algorithm>
#include <array>

#include <cstdlib>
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
  // stb_image takes the length as an int, so a longer span is refused here instead of being cut
  // short by the cast below.
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max()))
    throw FormatError("not an image: no bytes");
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` only reports the file's own
  // count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) throw FormatError(std::string("not an image: ") + stbi_failure_reason());
  Decoded decoded;
  decoded.width = width;
  decoded.height = height;
  decoded.bottomUp.resize(size_t(width) * size_t(height) * 4);
  const size_t row = size_t(width) * 4;
  // The file's first row lands in the last one: with height 3, rows 0, 1, 2 go to 2, 1, 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&decoded.bottomUp[size_t(height - 1 - y) * row], pixels + size_t(y) * row, row);
  stbi_image_free(pixels);
  return decoded;
}

// Callback for stb_image_write, which may deliver one file in several pieces; so each piece is
// added at the end of the vector behind `context`.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// The texture's pixels as RGBA rows from the top, as the encoders take them.
std::vector<uint8_t> TopDown(const Texture& texture) {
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
  return topDown;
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
  // Decoding and the format check both come before Resize, so bytes that are no image, or a
  // texture of another format, throw with the texture unchanged.
  Decoded decoded = Decode(bytes);
  if (texture.Format() != TextureFormat::RGBA32) throw ArgumentError("images load into RGBA textures only");
  texture.Resize(decoded.width, decoded.height);
  texture.SetPixelData(0, 0, decoded.width, decoded.height, decoded.bottomUp);
  texture.Apply();
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  const std::vector<uint8_t> topDown = TopDown(texture);
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(&Append, &out, width, height, 4, topDown.data(), width * 4))
    throw InvalidOperationError("the image could not be encoded");
  return out;
}

// Four channels are passed, but the JPEG writer ignores the fourth: colours are stored as they
// are, not blended by alpha.
std::vector<uint8_t> EncodeJpg(const Texture& texture, int quality) {
  const std::vector<uint8_t> topDown = TopDown(texture);
  std::vector<uint8_t> out;
  if (!stbi_write_jpg_to_func(&Append, &out, texture.Width(), texture.Height(), 4, topDown.data(),
                              std::clamp(quality, 1, 100)))
    throw InvalidOperationError("the image could not be encoded");
  return out;
}

std::vector<uint8_t> EncodeTga(const Texture& texture) {
  const std::vector<uint8_t> topDown = TopDown(texture);
  std::vector<uint8_t> out;
  if (!stbi_write_tga_to_func(&Append, &out, texture.Width(), texture.Height(), 4, topDown.data()))
    throw InvalidOperationError("the image could not be encoded");
  return out;
}

std::vector<uint8_t> EncodeExr(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  const std::vector<uint8_t> topDown = TopDown(texture);
  const size_t count = size_t(width) * size_t(height);
  // The format keeps channels in name order: A, B, G, R.
  static constexpr int byteOf[4] = {3, 2, 1, 0};
  // tinyexr takes one float plane per channel, not interleaved pixels. Plane 0 is alpha and reads
  // byte 3 of each pixel; a byte of 255 becomes 1 and 51 becomes 0.2.
  std::array<std::vector<float>, 4> planes;
  std::array<float*, 4> rows{};
  for (int c = 0; c < 4; ++c) {
    planes[c].resize(count);
    for (size_t i = 0; i < count; ++i) planes[c][i] = float(topDown[i * 4 + size_t(byteOf[c])]) / 255.f;
    rows[c] = planes[c].data();
  }
  EXRHeader header;
  InitEXRHeader(&header);
  EXRImage image;
  InitEXRImage(&image);
  image.num_channels = 4;
  image.width = width;
  image.height = height;
  image.images = reinterpret_cast<unsigned char**>(rows.data());
  // Zero-filled, so writing one letter below leaves a terminated name.
  std::array<EXRChannelInfo, 4> channels{};
  const char* names[4] = {"A", "B", "G", "R"};
  for (int c = 0; c < 4; ++c) channels[c].name[0] = names[c][0];
  std::array<int, 4> given, stored;
  given.fill(TINYEXR_PIXELTYPE_FLOAT);
  stored.fill(TINYEXR_PIXELTYPE_HALF);
  // The header and image borrow these local arrays. tinyexr's FreeEXRHeader must not be called on
  // this header, as it would free memory that was never allocated for it.
  header.num_channels = 4;
  header.channels = channels.data();
  header.pixel_types = given.data();
  header.requested_pixel_types = stored.data();
  header.compression_type = TINYEXR_COMPRESSIONTYPE_NONE;
  unsigned char* memory = nullptr;
  const char* error = nullptr;
  const size_t size = SaveEXRImageToMemory(&image, &header, &memory, &error);
  if (size == 0 || !memory) {
    // The message is copied before it is freed, because the exception text still needs it.
    const std::string reason = error ? error : "unknown";
    if (error) FreeEXRErrorMessage(error);
    throw InvalidOperationError("the image could not be encoded: " + reason);
  }
  // tinyexr allocated this buffer with malloc, so it is copied out and released with free.
  std::vector<uint8_t> out(memory, memory + size);
  std::free(memory);
  return out;
}

void WritePng(const std::string& path, std::span<const uint8_t> topDownPixels, int width, int height) {
  // The sign tests come first: a negative size cast to size_t would wrap to a huge number and
  // spoil the product.
  if (width < 1 || height < 1 || topDownPixels.size() != size_t(width) * size_t(height) * 4)
    throw ArgumentError("the pixels do not match the image's size");
  if (!stbi_write_png(path.c_str(), width, height, 4, topDownPixels.data(), width * 4))
    throw IoError("cannot write " + path);
}

}  // namespace Engine
