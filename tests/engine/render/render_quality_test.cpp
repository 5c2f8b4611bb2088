// The drawing tiers: how the tier is chosen and kept, and what each tier draws of a caster on the ground, off screen.
#include "engine/render/render_quality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/preferences.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(RenderQuality, TellsSoftwareRenderersByTheirName) {
  const struct {
    const char* name;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Microsoft Basic Render Driver (Software)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1050/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderQuality::IsSoftwareRenderer(c.name), c.software) << c.name;
}

TEST(RenderQuality, AGpuThatMissesItsFrameTimeStepsDownATierAtATime) {
  // Seconds of frames at a steady pace after the choice, and where the automatic tier ends.
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> frames;  // frame time, seconds of them
    RenderTier tier;
    bool watching;
  } cases[] = {
      {"keeps its pace", {{1 / 60.0, 4}}, RenderTier::High, false},
      {"still settling", {{1 / 10.0, 0.9}}, RenderTier::High, true},
      {"one slow window", {{1 / 20.0, 3.2}}, RenderTier::Medium, true},
      {"slow, then fast enough", {{1 / 20.0, 3.2}, {1 / 50.0, 3.2}}, RenderTier::Medium, false},
      {"slow throughout", {{1 / 20.0, 12}}, RenderTier::Low, false},
      {"stalls say nothing", {{3.0, 1}, {1 / 60.0, 4}}, RenderTier::High, false},
  };
  for (const auto& c : cases) {
    RenderQuality::Reset();
    RenderQuality::ChooseFor("NVIDIA GeForce GTX 1050");
    for (const auto& [frame, seconds] : c.frames) {
      for (double t = 0; t < seconds - 1e-9; t += frame) RenderQuality::ObserveFrame(frame);
    }
    EXPECT_EQ(RenderQuality::Automatic(), c.tier) << c.name;
    EXPECT_EQ(RenderQuality::Watching(), c.watching) << c.name;
  }
  RenderQuality::Reset();
  RenderQuality::ChooseFor("llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(RenderQuality::Tier(), RenderTier::Low);
  EXPECT_FALSE(RenderQuality::Watching());
}

TEST(RenderQuality, ThePlayersChoiceWinsIsSavedAndStopsTheWatchFromActing) {
  Testing::TestEngine engine;
  RenderQuality::Reset();
  Preferences::SetInt("Unrelated", 1);  // the store is open
  RenderQuality::ChooseFor("Some GPU");
  RenderQuality::SetOverride(RenderTier::Medium);
  EXPECT_EQ(RenderQuality::Tier(), RenderTier::Medium);
  EXPECT_EQ(Preferences::GetInt(std::string(RenderQuality::PreferenceKey), -9), int(RenderTier::Medium));
  for (int i = 0; i < 600; ++i) RenderQuality::ObserveFrame(0.1);
  EXPECT_EQ(RenderQuality::Automatic(), RenderTier::High);

  // A later start reads the choice back; lifting it follows the automatic tier again.
  RenderQuality::Reset();
  RenderQuality::ChooseAutomatically();
  EXPECT_EQ(RenderQuality::Tier(), RenderTier::Medium);
  RenderQuality::ChooseFor("llvmpipe");
  EXPECT_EQ(RenderQuality::Tier(), RenderTier::Medium);
  RenderQuality::SetOverride(std::nullopt);
  EXPECT_EQ(RenderQuality::Tier(), RenderTier::Low);
  EXPECT_EQ(Preferences::GetInt(std::string(RenderQuality::PreferenceKey), -9), -1);
}

// A box on a wide ground, seen from above at a slant, under a sun from behind the box that throws its shadow towards
// the camera.
struct Yard {
  std::vector<std::shared_ptr<Asset>> assets;
  Camera* camera = nullptr;
  SceneObject* box = nullptr;
  Vector3 towardShadow;  // on the ground, away from the sun

  Yard() {
    RenderSettings::Reset();
    RenderSettings::fog = false;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, 200, 0});
    Light& light = sun.AddComponent<Light>();
    light.shadows = LightShadows::Soft;
    light.shadowStrength = 1;
    const Vector3 forward = sun.GetTransform().Forward();
    towardShadow = Vector3{forward.x, 0, forward.z}.Normalized();
    SceneObject& view = SceneObject::Create("Main Camera");
    view.tag = "MainCamera";
    view.GetTransform().SetPosition({0, 9, -7});
    view.GetTransform().SetEulerAngles({52, 0, 0});
    camera = &view.AddComponent<Camera>();
    auto material = std::make_shared<Material>("Standard");
    assets.push_back(material);
    Place(Shape([](MeshBuilder& b) { b.Box({40, 0.2f, 40}); }), material.get(), {0, -0.1f, 0});
    box = &Place(Shape([](MeshBuilder& b) { b.Box({1, 1, 1}); }), material.get(), {0, 0.5f, 0}).Owner();
  }
  Mesh* Shape(void (*make)(MeshBuilder&)) {
    MeshBuilder builder;
    builder.SetColor({140, 140, 140, 255});
    make(builder);
    auto mesh = builder.Build("Shape");
    assets.push_back(mesh);
    return mesh.get();
  }
  static MeshRenderer& Place(Mesh* mesh, Material* material, Vector3 at) {
    SceneObject& object = SceneObject::Create("Piece");
    object.GetTransform().SetPosition(at);
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
  }
  /// Draws the main camera alone and keeps its pixels.
  void Look() { pixels = Renderer::RenderCamera(*camera, width, height); }
  /// The brightness (0 to 765) at a point of the ground in the pixels kept.
  int Brightness(Vector3 at) const {
    const Vector3 screen = camera->WorldToScreenPoint(at);
    const int x = std::clamp(int(screen.x), 0, width - 1), y = std::clamp(height - 1 - int(screen.y), 0, height - 1);
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return pixels[i] + pixels[i + 1] + pixels[i + 2];
  }
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

TEST(RenderTiers, EachTierShadesTheGroundBesideACasterAndTheMapIsKeptWhileNothingMoves) {
  Display::Open({.mode = DisplayMode::Offscreen, .width = 270, .height = 480, .drawEachFrame = false});
  Yard yard;
  const struct {
    RenderTier tier;
    bool flat;
    bool shadowMap;
    bool contact;
  } cases[] = {
      {RenderTier::High, false, true, false},
      {RenderTier::Medium, false, true, false},
      {RenderTier::Low, false, false, true},
      {RenderTier::High, true, false, false},  // the floor: flat colour, no shadow of any kind
  };
  const Vector3 shaded = yard.towardShadow * 0.8f;
  const Vector3 open = yard.towardShadow * -2.5f;
  int sunlitOnHigh = 0;
  for (const auto& c : cases) {
    const std::string name = std::string(c.flat ? "flat " : "") + std::to_string(int(c.tier));
    RenderQuality::SetOverride(c.tier);
    Renderer::drawFlat = c.flat;
    Renderer::DrawFrame();
    const FrameStats first = Renderer::Stats();
    EXPECT_EQ(first.shadowDrawCalls > 0, c.shadowMap) << name;
    EXPECT_EQ(first.contactShadows > 0, c.contact) << name;
    EXPECT_GE(first.sceneMs, 0) << name;
    yard.Look();
    const int inShadow = yard.Brightness(shaded), inSun = yard.Brightness(open);
    if (c.shadowMap || c.contact) {
      EXPECT_LT(inShadow, inSun * 0.85) << name;
    } else {
      EXPECT_NEAR(inShadow, inSun, 30) << name;
    }
    // The open ground is as bright on every lit tier: the ground, a wide slab, throws no contact shadow on itself.
    if (sunlitOnHigh == 0) sunlitOnHigh = inSun;
    if (!c.flat) {
      EXPECT_NEAR(inSun, sunlitOnHigh, sunlitOnHigh * 0.1) << name;
    }
    if (!c.shadowMap) continue;
    // Unchanged casters and fit: the map drawn for the last frame serves again; a caster moved: drawn anew.
    Renderer::DrawFrame();
    EXPECT_TRUE(Renderer::Stats().shadowMapKept) << name;
    yard.box->GetTransform().SetPosition({0, 0.5f, 0.01f});
    Renderer::DrawFrame();
    EXPECT_TRUE(Renderer::Stats().shadowMapDrawn) << name;
    yard.box->GetTransform().SetPosition({0, 0.5f, 0});
  }
  Renderer::drawFlat = false;
  RenderQuality::Reset();
}

}  // namespace
}  // namespace Engine
