/*
 * Checks the timed switch between perspective and orthographic projection. The expected matrices
 * are read from the camera first, then a request flag is set and frames are run while the blend is
 * compared with them; a last test covers the blend function alone.
 */
#include "util/camera_projection_change.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

TEST(CameraProjectionChange, BlendsToTheOtherProjectionOverItsTime) {
  ::Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
  Engine::Camera& camera = object.AddComponent<Engine::Camera>();
  CameraProjectionChange& change = object.AddComponent<CameraProjectionChange>();
  // The component takes the camera of its own object, so the camera is added before it.
  ASSERT_EQ(change.Camera.Get(), &camera);
  camera.orthographic = true;
  const Matrix4x4 orthographic = camera.ProjectionMatrix();
  camera.orthographic = false;
  const Matrix4x4 perspective = camera.ProjectionMatrix();
  engine.Frames(1);

  change.ChangeProjection = true;
  engine.Frames(1);
  EXPECT_TRUE(change.Changing());
  EXPECT_NEAR(change.Progress(), 1.f / 30, 1e-5);
  // On the way to orthographic the weight is the square root of the progress: √(1/30) ≈ 0.18 after
  // one frame, a fast start.
  EXPECT_NEAR(change.Projection().m00, perspective.m00 + (orthographic.m00 - perspective.m00) * std::sqrt(1.f / 30),
              1e-5);
  change.ChangeProjection = true;  // dropped: a switch is under way
  int frames = 1;
  // The limit of 100 frames keeps a blend that does not end from hanging the test.
  while (change.Changing() && frames < 100) {
    engine.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_TRUE(camera.orthographic);
  EXPECT_FALSE(change.ChangeProjection);
  EXPECT_EQ(change.Projection(), orthographic);

  // A request after the end switches back, blending by the square of the progress.
  change.ChangeProjection = true;
  engine.Frames(1);
  // On the way back the weight is the square, (1/30)² = 1/900, a slow start.
  EXPECT_NEAR(change.Projection().m00, orthographic.m00 + (perspective.m00 - orthographic.m00) / 900.f, 1e-5);
  engine.Frames(40);
  EXPECT_FALSE(camera.orthographic);
}

TEST(CameraProjectionChange, BlendsElementByElementWithinZeroToOne) {
  Matrix4x4 to;
  for (int i = 0; i < 16; ++i) to[i] = float(i);
  // Weights outside 0 to 1 are clamped, so 2 gives the target matrix and -1 the start. Halfway,
  // element 15 is 15 * 0.5 = 7.5.
  EXPECT_EQ(CameraProjectionChange::Blend(Matrix4x4{}, to, 2), to);
  EXPECT_EQ(CameraProjectionChange::Blend(Matrix4x4{}, to, -1), Matrix4x4{});
  EXPECT_FLOAT_EQ(CameraProjectionChange::Blend(Matrix4x4{}, to, 0.5f)[15], 7.5f);
}

}  // namespace
}  // namespace Zyn::Util
