// The scene-wide look written as content and put into effect by a scene object.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_settings_asset.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// Colours appear both as lists of fractions and as a hex string, to cover both notations. The fog
// end distance is left out so that its default can be checked, and the shadow resolution is far
// too large on purpose.
constexpr const char* Dusk = R"(class: RenderSettingsAsset
fog: true
fogMode: ExponentialSquared
fogColor: [0.9, 0.5, 0.3]
fogDensity: 0.05
ambientMode: Flat
ambientSkyColor: "#336699"
ambientIntensity: 0.5
skyTopColor: [1, 0, 0]
skyHorizonColor: [1, 0, 0]
skyBottomColor: [1, 0, 0]
shadowDistance: 35
shadowResolution: 100000
)";

// The settings are named by resource path without the extension, which must match the file written
// in the test.
constexpr const char* Lighting = R"(name: Lighting
components:
  - class: SceneLighting
    settings: Lighting/Dusk
)";

TEST(RenderSettingsAsset, AuthoredSettingsTakeEffectWhenTheirObjectIsEnabled) {
  ::Testing::TestEngine engine;
  // The texts name their classes as strings, so the types are registered before anything is
  // loaded.
  RegisterRenderTypes();
  ::Testing::TemporaryFolder content;
  content.Write("Lighting/Dusk.yaml", Dusk);
  content.Write("Lighting/Rig.yaml", Lighting);
  Resources::SetRoot(content.Path());
  const Ref<Template> rig = Resources::Load<Template>("Lighting/Rig");
  ASSERT_TRUE(rig);
  EXPECT_FALSE(RenderSettings::fog) << "nothing applies before the object is enabled";

  engine.OpenScreen(90, 160);
  SceneObject& view = SceneObject::Create("Main Camera");
  view.AddComponent<Camera>().clearFlags = CameraClearFlags::Skybox;
  // Loading the template alone changed nothing; the copy made here is live in the scene, and that
  // applies the settings.
  Instantiate(*rig->Root());
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::ExponentialSquared);
  EXPECT_FLOAT_EQ(RenderSettings::fogColor.g, 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 160) << "left out: the default";
  EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Flat);
  // The third pair of #336699 is blue: 0x99 is 153, or 0.6 of full.
  EXPECT_NEAR(RenderSettings::AmbientSkyColor().b, 0x99 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::shadowDistance, 35);
  // The authored 100000 is limited to 4096.
  EXPECT_EQ(RenderSettings::shadowResolution, 4096);
  ASSERT_TRUE(RenderSettings::skybox);
  EXPECT_EQ(RenderSettings::skybox->GetColor("_TopColor").g, 0);

  // The sky the camera clears to is the authored gradient.
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = Renderer::RenderCamera(*Camera::Main(), width, height);
  ASSERT_EQ(pixels.size(), size_t(width) * size_t(height) * 4);
  // Four bytes per pixel: at 90 by 160 the centre is (80 * 90 + 45) * 4 = 28980.
  const size_t middle = (size_t(height / 2) * size_t(width) + size_t(width / 2)) * 4;
  // All three sky bands are red and nothing else is in view, so the centre must be red whichever
  // way the camera faces.
  EXPECT_GT(pixels[middle], 200);
  EXPECT_LT(pixels[middle + 1], 60);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
