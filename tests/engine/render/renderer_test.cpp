// Materials, batching, culling and cameras, without graphics: the frame is planned and counted but not drawn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/spline.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// A camera at z -10 looking along +z, plus helpers that place pieces before it. The assets live as
// long as this struct does, so it must stay in scope while the renderers use them.
struct Scene3D {
  std::vector<std::shared_ptr<Asset>> assets;
  Camera* camera = nullptr;

  Scene3D() {
    SceneObject& view = SceneObject::Create("Main Camera");
    view.tag = "MainCamera";
    view.GetTransform().SetPosition({0, 0, -10});
    camera = &view.AddComponent<Camera>();
  }
  template <class T>
  T* Keep(std::shared_ptr<T> asset) {
    // Components are given raw pointers; this shared pointer is what keeps the asset alive behind
    // them.
    assets.push_back(asset);
    return asset.get();
  }
  Mesh* Cube() {
    MeshBuilder builder;
    builder.Box({1, 1, 1});
    return Keep(builder.Build("Cube"));
  }
  // Makes one object with both halves a drawn mesh needs: the filter holds the mesh and the
  // renderer the material.
  MeshRenderer& Place(Mesh* mesh, Material* material, Vector3 at) {
    SceneObject& object = SceneObject::Create("Piece");
    object.GetTransform().SetPosition(at);
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
  }
};

TEST(Renderer, MaterialCopiesAreOwnAndBlocksTouchNoMaterial) {
  Scene3D scene;
  Material* shared = scene.Keep(std::make_shared<Material>());
  shared->name = "Wood";
  MeshRenderer& a = scene.Place(scene.Cube(), shared, {});
  MeshRenderer& b = scene.Place(scene.Cube(), shared, {});

  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::red);
  a.SetPropertyBlock(block);
  EXPECT_EQ(shared->MainColor(), Color::white);
  EXPECT_TRUE(a.HasPropertyBlock());

  Ref<Material> own = a.Material();
  // The first call to Material() makes a copy for this renderer alone; from then on
  // SharedMaterial() returns that copy too, while b still holds the original.
  EXPECT_NE(own.Get(), shared);
  EXPECT_EQ(own->name, "Wood (Instance)");
  EXPECT_EQ(a.Material(), own);  // made once
  own->SetMainColor(Color::blue);
  EXPECT_EQ(shared->MainColor(), Color::white);
  EXPECT_EQ(b.SharedMaterial().Get(), shared);
  EXPECT_EQ(a.SharedMaterial(), own);
  // Assigning a shared material again drops the copy.
  a.SetSharedMaterial(shared);
  EXPECT_EQ(a.SharedMaterial().Get(), shared);
  // The Ref does not keep the copy alive: once the renderer lets go of it, the Ref reads as dead.
  EXPECT_FALSE(own.IsAlive());
}

TEST(Renderer, BatchesByMeshAndMaterialAndCullsOutsideTheView) {
  Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::None, .width = 540, .height = 960});
  Scene3D scene;
  Mesh* cube = scene.Cube();
  Mesh* other = scene.Cube();
  Material* red = scene.Keep(std::make_shared<Material>());
  Material* blue = scene.Keep(std::make_shared<Material>());
  for (int i = 0; i < 50; ++i) {
    // All four pairs occur: i = 0 gives other and blue, 1 cube and red, 2 other and red, 3 cube
    // and blue. The x position runs from -2 to 2, which stays in view.
    MeshRenderer& renderer = scene.Place(i % 2 ? cube : other, i % 3 ? red : blue, {float(i % 5) - 2, 0, 0});
    // A colour-only block still batches.
    MaterialPropertyBlock tint;
    tint.SetColor("_Color", Color(float(i) / 50, 0.5f, 0.5f, 1));
    renderer.SetPropertyBlock(tint);
  }
  scene.Place(cube, red, {0, 0, -30});  // behind the camera
  MeshRenderer& hidden = scene.Place(cube, red, {0, 0, 0});
  hidden.Owner().SetLayer(5);
  // Clears bit 5 alone, so the camera skips the hidden piece's layer and still draws the others.
  scene.camera->cullingMask = ~(1 << 5);

  Renderer::DrawFrame();
  const FrameStats stats = Renderer::Stats();
  EXPECT_EQ(stats.visibleRenderers, 50);
  // The piece behind the camera and the one on the masked layer both count as culled, so 50 + 2
  // accounts for the 52 placed.
  EXPECT_EQ(stats.culledRenderers, 2);
  EXPECT_EQ(stats.instances, 50);
  // Two meshes by two materials, and the sky; no light, so no shadows.
  EXPECT_EQ(stats.drawCalls, 5);
  // The sky adds a draw call but no triangles to this count.
  EXPECT_EQ(stats.triangles, 50 * 12);
  EXPECT_FALSE(hidden.IsVisible());
}

TEST(Renderer, CastsShadowsOnlyFromWhatCanShadeTheView) {
  Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::None, .width = 540, .height = 960});
  Scene3D scene;
  // Looking down at the ground from 20 m up: it sees the ground from z -10 to about 25, x about -8 to 8 at its middle.
  scene.camera->GetTransform().SetPosition({0, 20, -10});
  scene.camera->GetTransform().SetEulerAngles({60, 0, 0});
  SceneObject& sun = SceneObject::Create("Sun");
  sun.AddComponent<Light>();
  // A shadow moves sideways by height / tan(80°), about 0.18 m per metre. The cube 25 m up
  // therefore throws its shadow about 4.4 m further along z, to about z 12.4, which the camera
  // sees.
  sun.GetTransform().SetEulerAngles({80, 0, 0});  // nearly straight down
  Material* material = scene.Keep(std::make_shared<Material>());
  MeshBuilder flat;
  flat.Box({40, 0.2f, 60});
  // The box is 0.2 thick and sits at y -0.1, so its top is at y 0 and the cubes at y 0.5 rest on
  // it.
  MeshRenderer& ground = scene.Place(scene.Keep(flat.Build("Ground")), material, {0, -0.1f, 8});
  // With casting off, the ground stays out of the shadow counts below.
  ground.shadowCastingMode = ShadowCastingMode::Off;
  Mesh* cube = scene.Cube();
  scene.Place(cube, material, {0, 0.5f, 8});   // in view
  scene.Place(cube, material, {0, 25, 8});     // above the view, its shadow in it
  scene.Place(cube, material, {20, 0.5f, 8});  // beside the view, and so is its shadow

  Renderer::DrawFrame();
  const FrameStats stats = Renderer::Stats();
  EXPECT_EQ(stats.visibleRenderers, 2);
  // The two casters share a mesh and a material, so they go into the shadow map as one batch.
  EXPECT_EQ(stats.shadowDrawCalls, 1);
  // The ground and a cube in view, two cubes into the shadow map.
  EXPECT_EQ(stats.triangles, 12 + 12 + 2 * 12);
}

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
  Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::None, .width = 540, .height = 960});
  Scene3D scene;
  Camera& camera = *scene.camera;
  EXPECT_FLOAT_EQ(camera.Aspect(), 540.f / 960.f);
  const Vector3 center = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(center.x, 270, 1e-3);
  EXPECT_NEAR(center.y, 480, 1e-3);
  // The z of a screen point is the distance in front of the camera: from z -10 to 0 is 10.
  // ScreenToWorldPoint needs it to find the way back.
  EXPECT_NEAR(center.z, 10, 1e-4);
  for (const Vector3 point : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, 20}}) {
    const Vector3 screen = camera.WorldToScreenPoint(point);
    EXPECT_TRUE(camera.ScreenToWorldPoint(screen) == point) << point.ToString();
  }
  // Up on screen is +y in the world; right is +x.
  EXPECT_GT(camera.WorldToScreenPoint({1, 1, 0}).x, 270);
  EXPECT_GT(camera.WorldToScreenPoint({1, 1, 0}).y, 480);
  const Ray ray = camera.ScreenPointToRay({270, 480, 0});
  EXPECT_TRUE(ray.direction == Vector3::forward);
  camera.orthographic = true;
  camera.orthographicSize = 5;
  // The orthographic size is half the height of the view, so y 5 lands on the top edge, pixel 960.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 0}).y, 960, 1e-3);
  // Orthographic rays run parallel, so even the corner looks straight ahead; in perspective it
  // would slant.
  EXPECT_TRUE(camera.ScreenPointToRay({0, 0, 0}).direction == Vector3::forward);
}

TEST(Display, KeepsANineBySixteenViewCentredInAnyWindow) {
  const struct {
    int width, height;
    RectInt view;
  } cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},
      {1920, 1080, {656, 0, 608, 1080}},
      {1000, 1000, {218, 0, 563, 1000}},
      {500, 2000, {0, 555, 500, 889}},
  };
  for (const auto& c : cases) {
    // The size is rounded to the nearest pixel and the offset down. For 1920x1080 the width is
    // 1080 * 9 / 16 = 607.5, so 608, and x is (1920 - 608) / 2 = 656. For 1000x1000 it is 562.5,
    // so 563, and x is 218.5, so 218.
    const RectInt view = Display::Letterbox(c.width, c.height);
    EXPECT_EQ(view.x, c.view.x) << c.width << "x" << c.height;
    EXPECT_EQ(view.y, c.view.y) << c.width << "x" << c.height;
    EXPECT_EQ(view.width, c.view.width) << c.width << "x" << c.height;
    EXPECT_EQ(view.height, c.view.height) << c.width << "x" << c.height;
  }
}

TEST(VirtualCamera, TheHighestPriorityLivesAndTheBrainBlendsToIt) {
  Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::None});
  Scene3D scene;
  CameraBrain& brain = scene.camera->Owner().AddComponent<CameraBrain>();
  brain.defaultBlend = 1;
  brain.defaultBlendStyle = CameraBlendStyle::Linear;
  SceneObject& player = SceneObject::Create("Player");
  player.GetTransform().SetPosition({5, 0, 5});

  SceneObject& near = SceneObject::Create("Near");
  auto& close = near.AddComponent<VirtualCamera>();
  close.follow = &player.GetTransform();
  close.lookAt = &player.GetTransform();
  close.followOffset = {0, 4, -4};
  close.priority = 10;
  SceneObject& far = SceneObject::Create("Far");
  auto& wide = far.AddComponent<VirtualCamera>();
  wide.follow = &player.GetTransform();
  wide.followOffset = {0, 20, -20};
  wide.priority = 5;
  wide.lens.fieldOfView = 30;

  // The first camera to go live is cut to, not blended to: after 0.1 s of a 1 s blend the view is
  // already at the player's (5, 0, 5) plus the offset (0, 4, -4).
  brain.ManualUpdate(0.1f);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &close);
  EXPECT_TRUE(close.IsLive());
  EXPECT_TRUE(scene.camera->GetTransform().Position() == Vector3(5, 4, 1));
  // From (5, 4, 1) to the player is (0, -4, 4), which normalizes to the same direction as (0, -1,
  // 1).
  EXPECT_TRUE(scene.camera->GetTransform().Forward() == Vector3(0, -1, 1).Normalized());

  // Switching off the object takes its camera out of the choice, so the one of lower priority
  // wins.
  near.SetActive(false);
  brain.ManualUpdate(0.5f);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &wide);
  EXPECT_TRUE(brain.IsBlending());
  EXPECT_NEAR(scene.camera->GetTransform().Position().y, 4 + (20 - 4) * 0.5f, 1e-3);
  // Half of the linear blend has passed, so the lens is midway between 60, the field of view that
  // the near camera was left with, and 30.
  EXPECT_NEAR(scene.camera->fieldOfView, 45, 1e-3);
  // 0.5 + 0.6 s is past the blend time of 1 s, so the view rests on the wide camera's own
  // position.
  brain.ManualUpdate(0.6f);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_TRUE(scene.camera->GetTransform().Position() == Vector3(5, 20, -15));
}

TEST(Spline, MeasuresAndTravelsInWorldUnits) {
  SceneObject& object = SceneObject::Create("Path");
  // The points span 10 local units; the scale of 2 makes that 20 in the world, the unit in which
  // Length and Travel work.
  object.GetTransform().SetLocalScale({2, 2, 2});
  Spline& spline = object.AddComponent<Spline>();
  spline.points = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
  EXPECT_NEAR(spline.Length(), 20, 1e-3);
  EXPECT_NEAR(spline.Length(0, 0.5f), 10, 1e-3);
  // Travel takes a start on the 0 to 1 range and a distance, and returns the place reached on that
  // range. Measuring back to it must give the distance again.
  EXPECT_NEAR(spline.Length(0, spline.Travel(0, 5)), 5, 1e-2);
  EXPECT_NEAR(spline.Length(0, spline.Travel(0.5f, 5)), 15, 1e-2);
  // Only 10 units are left from the middle, so a longer trip stops at the end, 1.
  EXPECT_FLOAT_EQ(spline.Travel(0.5f, 100), 1);
  EXPECT_TRUE(spline.EvaluatePosition(1) == Vector3(0, 0, 20));
  EXPECT_TRUE(spline.EvaluateForward(0.3f) == Vector3::forward);
  // A bend is longer than the chord.
  spline.points = {{0, 0, 0}, {5, 0, 5}, {0, 0, 10}};
  EXPECT_GT(spline.Length(), 20);
  // Straight legs through the points would measure 2 * 2 * 7.07, about 28.3, so 30 allows a gentle
  // curve but no wide overshoot.
  EXPECT_LT(spline.Length(), 30);
}

TEST(LineRenderer, KeepsItsPointsInRangeAndBoundsThem) {
  SceneObject& object = SceneObject::Create("Line");
  LineRenderer& line = object.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {4, 0, 0});
  // Two positions have the indices 0 and 1; writing just past them throws and does not grow the
  // line.
  EXPECT_THROW(line.SetPosition(2, {}), IndexOutOfRangeError);
  EXPECT_THROW(line.SetPositionCount(-1), ArgumentOutOfRangeError);
  // The bounds reach 0.05 past the farthest point, not merely to it.
  EXPECT_NEAR(line.WorldBounds().Max().x, 4.05f, 1e-4);
  line.SetPositionCount(0);
  EXPECT_EQ(line.PositionCount(), 0);
}

}  // namespace
}  // namespace Engine
