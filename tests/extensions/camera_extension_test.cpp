// Camera conversions and the screen place of transforms, without a window (a 1080 x 1920 view).
#include "extensions/camera_extension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "extensions/transform_extension.h"

namespace Zyn::Extension {
namespace {

using namespace CameraExtension;

// Each call makes a new SceneObject with its own Camera and returns the component by reference, so
// a test that needs one camera calls this once and keeps the reference.
Camera& MakeCamera(const char* tag = "MainCamera") {
  SceneObject& object = SceneObject::Create("camera");
  object.tag = tag;
  return object.AddComponent<Camera>();
}

TEST(CameraExtension, SizesPerPixelAndBack) {
  // With orthographicSize 5 the view is 10 units high, so over 1000 pixels one pixel covers 0.01
  // units and one unit takes 100 pixels.
  Display::SetScreenSize(500, 1000);
  Camera& camera = MakeCamera();
  camera.orthographic = true;
  camera.orthographicSize = 5;
  EXPECT_FLOAT_EQ(UnitsPerPixel(camera), 0.01f);
  EXPECT_FLOAT_EQ(PixelsPerUnit(camera), 100);
  EXPECT_FLOAT_EQ(ScreenToWorldSize(camera, 50, 10), 0.5f);

  // Both directions must use the same distance, 7, or the round trip fails in perspective. The
  // loop ends on false, which leaves the camera in perspective for the field of view check below.
  for (bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const float world = ScreenToWorldSize(camera, 50, 7);
    EXPECT_NEAR(WorldToScreenSize(camera, world, 7), 50, 1e-3f) << "inverse, orthographic " << orthographic;
  }
  camera.fieldOfView = 90;
  // The height seen at distance 3 is 2 * 3 * tan(45 degrees) = 6, and 1000 pixels is the whole
  // screen height.
  EXPECT_NEAR(ScreenToWorldSize(camera, 1000, 3), 6, 1e-4f) << "the full height at distance 3 under 90 degrees";

  // PixelsPerUnit works from orthographicSize even though the camera is now in perspective, and a
  // zero size gives infinity instead of an error.
  camera.orthographicSize = 0;
  EXPECT_TRUE(std::isinf(PixelsPerUnit(camera)));
}

TEST(CameraExtension, ZBufferParametersAndClipPlane) {
  Camera& camera = MakeCamera();
  camera.nearClipPlane = 1;
  camera.farClipPlane = 101;
  // With far / near = 101 the parts are 1 - 101, 101, and then both of these divided by far. The
  // variant with true gives 101 - 1, 1, and again both divided by far.
  EXPECT_EQ(GetZBufferParams(camera), Vector4(-100, 101, float(1.0 / 101 - 1), 1));
  EXPECT_EQ(GetZBufferParams(camera, true), Vector4(100, 1, float(1 - 1.0 / 101), float(1.0 / 101)));

  // The camera's space looks along -z: a plane facing the camera 5 units ahead.
  camera.GetTransform().SetPosition({0, 0, -5});
  // The normal of length 3 comes back with length 1 and its z turned round by view space. The
  // plane's point lies at z = -5 there, so w = -(-5 * 1) = 5.
  const Vector4 plane = GetClipPlane(camera, {0, 0, 0}, {0, 0, -3});
  EXPECT_NEAR(plane.x, 0, 1e-6f);
  EXPECT_NEAR(plane.z, 1, 1e-6f);
  EXPECT_NEAR(plane.w, 5, 1e-5f);

  // The 99 passed as z plays no part. Depth -5 from a camera standing at z = -5 ends at -5 + -5 =
  // -10.
  const Vector3 world = ScreenToWorldPointIgnoreDeep(camera, {540, 960, 99});
  EXPECT_NEAR(world.x, 0, 1e-4f);
  EXPECT_NEAR(world.z, -10, 1e-4f) << "at the camera's own z (-5) as depth";
}

TEST(TransformExtension, ScreenPlaceAndView) {
  using namespace TransformExtension;
  Display::SetScreenSize(1080, 1920);
  Transform& point = SceneObject::Create("point").GetTransform();
  // This has to run before MakeCamera, because ScreenPos without a camera argument finds one by
  // itself and throws when there is none.
  EXPECT_THROW(ScreenPos(point), NullReferenceError) << "no camera";

  Camera& camera = MakeCamera();
  camera.orthographic = true;
  camera.orthographicSize = 10;
  camera.GetTransform().SetPosition({0, 0, -10});
  point.SetPosition({0, 0, 0});
  EXPECT_NEAR(ScreenPos(point).x, 540, 1e-3f);
  EXPECT_NEAR(ScreenPos(point).y, 960, 1e-3f);
  EXPECT_NEAR(ScreenPosRate(point).x, 0.5f, 1e-6f);
  EXPECT_NEAR(ScreenPosRate(point).y, 0.5f, 1e-6f);

  struct Case {
    Vector3 position;
    bool inView;
  };
  // Half the width is the orthographic size times the aspect ratio: 10 * 1080 / 1920 = 5.625
  // units.
  const float halfWidth = 10 * 1080.f / 1920.f;
  const Case cases[] = {
      {{0, 0, 0}, true},
      {{halfWidth, 0, 0}, true},  // on the right edge
      {{halfWidth + 0.01f, 0, 0}, false},
      {{0, 10, 0}, true},    // on the top edge
      {{0, 0, -20}, false},  // behind, though inside the viewport's 0..1
  };
  // Both edges count as in view. The point at z = -20 is 10 units behind the camera yet still
  // projects to the middle of the screen, so only a test of depth can reject it.
  for (const Case& c : cases) {
    point.SetPosition(c.position);
    EXPECT_EQ(IsInView(point, camera), c.inView) << c.position.ToString();
  }
}

}  // namespace
}  // namespace Zyn::Extension

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "support/engine_fixture.h"

namespace Zyn::Extension {
namespace {

TEST(CameraExtensionCapture, GivesThePixelsOfOneRenderOfTheCamera) {
  Testing::TestEngine engine;
  engine.OpenScreen(90, 160);
  Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
  // Nothing else is put in the scene, so the centre pixel must show the red background. The loose
  // limits of 200 and 40 leave room for small colour differences.
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = Core::Color{1, 0, 0, 1};
  engine.Frames(1);
  std::unique_ptr<Engine::Texture> whole = CameraExtension::Caputre(camera);
  ASSERT_EQ(whole->Width(), 90);
  ASSERT_EQ(whole->Height(), 160);
  const Core::Color32 pixel = whole->GetPixel32(45, 80);
  EXPECT_GT(pixel.r, 200);
  EXPECT_LT(pixel.g, 40);
  // The fractional width 30.7 is cut to 30, not rounded to 31.
  const auto part = CameraExtension::Capture(camera, Core::Rect{10, 20, 30.7f, 40});
  EXPECT_EQ(part->Width(), 30);
  // 80 + 20 = 100 goes past the screen width of 90, and the area is refused instead of being cut
  // to fit.
  EXPECT_THROW(CameraExtension::Capture(camera, Core::Rect{80, 0, 20, 10}), Core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Zyn::Extension
