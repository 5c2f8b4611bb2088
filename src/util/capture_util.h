#pragma once

// Screen captures: the last frame drawn, as a texture of the screen's size. Call after the frame has been drawn;
// before the first frame, or without graphics, the texture is black. Main thread only.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "extensions/zyn.h"

namespace Zyn::Util::CaptureUtil {

/// A new 8-bit RGBA texture without mip levels holding the whole screen. Textures here are kept uncompressed, so
/// `compress` and `highQuality` change nothing.
std::shared_ptr<Engine::Texture> GetCapture(bool compress = false, bool highQuality = true);
/// GetCapture(), also written as PNG to the data folder + "/" + `fileName`, replacing a file there.
std::shared_ptr<Engine::Texture> GetCaptureAndSave(const std::string& fileName);

}  // namespace Zyn::Util::CaptureUtil
