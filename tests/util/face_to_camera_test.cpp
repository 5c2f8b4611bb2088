/*
 * Runs a sign with the facing component beside a main camera and checks the sign's forward
 * direction after each change of mode. The component acts during a frame, so each change needs
 * Frames(1) before the result is read.
 */
#include "util/face_to_camera.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

TEST(FaceToCamera, FacesTheMainCameraByItsMode) {
  ::Testing::TestEngine engine;
  Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
  eye.AddComponent<Engine::Camera>();
  eye.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x
  Engine::SceneObject& sign = Engine::SceneObject::Create("Sign");
  sign.GetTransform().SetPosition({0, 0, 10});
  FaceToCamera& face = sign.AddComponent<FaceToCamera>();
  engine.Frames(1);
  EXPECT_NEAR((sign.GetTransform().Forward() - Vector3::right).Magnitude(), 0, 1e-5);
  face.Mode = FaceToMode::SelfForward;
  engine.Frames(1);
  EXPECT_NEAR((sign.GetTransform().Forward() - Vector3::forward).Magnitude(), 0, 1e-5);
  // The turn to 45 degrees would leave forward at about (0.71, 0, 0.71). Finding +z after the
  // frame shows that the rotation is written in this mode too.
  face.Mode = FaceToMode(0);
  sign.GetTransform().SetEulerAngles({0, 45, 0});
  engine.Frames(1);
  EXPECT_NEAR((sign.GetTransform().Forward() - Vector3::forward).Magnitude(), 0, 1e-5);
}

}  // namespace
}  // namespace Zyn::Util
