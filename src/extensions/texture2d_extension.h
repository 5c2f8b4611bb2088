#pragma once

// Loading and saving a texture as an image file, and turning it by a quarter. The file functions fail with the file
// system's error (IoError, FileNotFoundError) and, for bytes that are no PNG or JPEG image, FormatError. Main thread
// only.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::Texture2DExtension {

/// Decodes the file (PNG or JPEG) into the texture, which takes the image's size; returns the texture.
Texture& LoadFromFile(Texture& texture, const std::string& path);
/// Encodes the texture and replaces the file with it; each returns the texture. `SaveToFile` writes PNG.
Texture& SaveToFile(Texture& texture, const std::string& path);
Texture& SaveToFilePNG(Texture& texture, const std::string& path);
Texture& SaveToFileJPG(Texture& texture, const std::string& path);
Texture& SaveToFileTGA(Texture& texture, const std::string& path);
Texture& SaveToFileEXR(Texture& texture, const std::string& path);
/// A new texture, the source turned a quarter clockwise or counter-clockwise: as high as the source is wide and as
/// wide as it is high. The source is unchanged; the caller owns the copy.
std::shared_ptr<Texture> Rotate(const Texture& texture, bool clockwise);

}  // namespace Zyn::Extension::Texture2DExtension
