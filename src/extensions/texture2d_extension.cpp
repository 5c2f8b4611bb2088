/*
 * Moves a texture's pixels between memory and image files and builds a turned copy of a texture.
 * Saving encodes the texture in full before the shared helper writes the bytes, so an encoder that
 * throws leaves the file as it was.
 */
#include "extensions/texture2d_extension.h"

#include <cstdint>
#include <vector>

#include "engine/render/image_codec.h"
#include "extensions/file_access.h"

namespace Zyn::Extension::Texture2DExtension {
namespace {

Texture& Save(Texture& texture, const std::string& path, const std::vector<uint8_t>& bytes) {
  FileAccess::WriteAllBytes(path, bytes);
  return texture;
}

}  // namespace

Texture& LoadFromFile(Texture& texture, const std::string& path) {
  // The file is read in full first, so a failed read leaves the texture untouched.
  LoadImageInto(texture, FileAccess::ReadAllBytes(path));
  return texture;
}

Texture& SaveToFile(Texture& texture, const std::string& path) { return SaveToFilePNG(texture, path); }
Texture& SaveToFilePNG(Texture& texture, const std::string& path) { return Save(texture, path, EncodePng(texture)); }
Texture& SaveToFileJPG(Texture& texture, const std::string& path) { return Save(texture, path, EncodeJpg(texture)); }
Texture& SaveToFileTGA(Texture& texture, const std::string& path) { return Save(texture, path, EncodeTga(texture)); }
Texture& SaveToFileEXR(Texture& texture, const std::string& path) { return Save(texture, path, EncodeExr(texture)); }

std::shared_ptr<Texture> Rotate(const Texture& texture, bool clockwise) {
  const int w = texture.Width(), h = texture.Height();
  const std::vector<Color32> source = texture.GetPixels32();
  std::vector<Color32> turned(source.size());
  // Rows from the bottom: the target has h columns and w rows.
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      // Clockwise reads the source backwards, which is the counter-clockwise result turned by a
      // half. With w = 3 and h = 2, source pixel 0 (bottom left) lands at index 4 (top left)
      // clockwise and at index 1 (bottom right) counter-clockwise.
      const int from = clockwise ? (h - 1 - i) * w + (w - 1 - j) : i * w + j;
      turned[size_t(j) * size_t(h) + size_t(h - 1 - i)] = source[size_t(from)];
    }
  }
  auto made = std::make_shared<Texture>(h, w, TextureFormat::RGBA32, texture.HasMipmaps());
  made->SetPixels32(turned);
  made->Apply();
  return made;
}

}  // namespace Zyn::Extension::Texture2DExtension
