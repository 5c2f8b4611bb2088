#pragma once

// Image files: PNG and JPEG decoding into textures; PNG, JPEG, TGA and EXR encoding of textures, and PNG of captured
// frames.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace Engine {

class Texture;

/// Decodes a PNG or JPEG file's bytes into a new RGBA texture (rows from the bottom, as textures keep them). Bytes
/// that are no such image raise FormatError.
std::shared_ptr<Texture> LoadImage(std::span<const uint8_t> bytes, bool mipmaps = true);
/// Decodes into an existing texture, which takes the image's size.
void LoadImageInto(Texture& texture, std::span<const uint8_t> bytes);
/// The texture as PNG file bytes (an Alpha8 texture becomes white with its alpha).
std::vector<uint8_t> EncodePng(const Texture& texture);
/// The texture as JPEG file bytes at `quality` (1..100, clamped), without alpha.
std::vector<uint8_t> EncodeJpg(const Texture& texture, int quality = 75);
/// The texture as TGA file bytes, with alpha, run-length encoded.
std::vector<uint8_t> EncodeTga(const Texture& texture);
/// The texture as OpenEXR file bytes: RGBA as 16-bit floats (each byte over 255), uncompressed.
std::vector<uint8_t> EncodeExr(const Texture& texture);
/// Writes RGBA pixels given row by row from the top as a PNG file; IoError when it cannot be written.
void WritePng(const std::string& path, std::span<const uint8_t> topDownPixels, int width, int height);

}  // namespace Engine
