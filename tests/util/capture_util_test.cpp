/*
 * Draws one frame of plain red on a small screen, captures it and checks its size, a pixel and the
 * PNG written to the data folder.
 */
#include "util/capture_util.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

TEST(CaptureUtil, CapturesTheDrawnFrameAndSavesItAsPng) {
  ::Testing::TestEngine engine;
  engine.OpenScreen(90, 160);
  Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {1, 0, 0, 1};
  // The camera has to draw once first, as the capture takes what is already on the screen.
  engine.Frames(1);
  const auto texture = CaptureUtil::GetCaptureAndSave("capture.png");
  ASSERT_EQ(texture->Width(), 90);
  ASSERT_EQ(texture->Height(), 160);
  const Color32 pixel = texture->GetPixel32(45, 10);
  EXPECT_EQ(pixel.r, 255);
  EXPECT_EQ(pixel.g, 0);
  // A lower bound on size shows that image data was written and not just an empty file.
  EXPECT_GT(std::filesystem::file_size(engine.DataFolder() / "capture.png"), 50u);
}

}  // namespace
}  // namespace Zyn::Util
