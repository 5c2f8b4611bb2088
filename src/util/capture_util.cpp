/*
 * Copies the device's last frame into a new texture of the screen's size, turning the rows upside
 * down on the way; the saving form encodes that same texture and returns it.
 */
#include "util/capture_util.h"

#include <fstream>
#include <vector>

#include "core/errors.h"
#include "engine/render/display.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image_codec.h"
#include "engine/system/environment.h"

namespace Zyn::Util::CaptureUtil {

std::shared_ptr<Engine::Texture> GetCapture(bool, bool) {
  const int width = Engine::Display::ScreenWidth(), height = Engine::Display::ScreenHeight();
  auto texture = std::make_shared<Engine::Texture>(width, height, Engine::TextureFormat::RGBA32, false);
  int frameWidth = 0, frameHeight = 0;
  const std::vector<uint8_t> frame = Engine::GraphicsDevice::ReadFrame(frameWidth, frameHeight);
  // Opaque black is the fill for pixels that the frame does not cover, including all of them when
  // the frame is empty.
  std::vector<Color32> pixels(size_t(width) * size_t(height), Color32{0, 0, 0, 255});
  // The frame's rows run from the top, a texture's from the bottom.
  for (int y = 0; y < std::min(height, frameHeight); ++y)
    for (int x = 0; x < std::min(width, frameWidth); ++x) {
      // For a frame 4 wide and 3 high, x = 1 and y = 0 read row 2, pixel 9, byte 36.
      const uint8_t* p = frame.data() + (size_t(frameHeight - 1 - y) * size_t(frameWidth) + size_t(x)) * 4;
      pixels[size_t(y) * size_t(width) + size_t(x)] = {p[0], p[1], p[2], p[3]};
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Engine::Texture> GetCaptureAndSave(const std::string& fileName) {
  std::shared_ptr<Engine::Texture> texture = GetCapture(false, true);
  const std::vector<uint8_t> png = Engine::EncodePng(*texture);
  // The stream creates the file but no folders, so a subfolder in `fileName` must already exist.
  const std::string path = Engine::Environment::DataFolderPath() + "/" + fileName;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // This also catches a failed open, since the stream then stays in its failed state.
  if (!file) throw IoError("cannot write the capture " + path);
  return texture;
}

}  // namespace Zyn::Util::CaptureUtil
