// Draws a small island diorama off screen and keeps the pictures in the build folder (render/diorama-*.png), so
// that a person can judge the look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/maths/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/paths.h"

namespace Engine {
namespace {

// Splits 0xRRGGBB into bytes, always opaque: 0xF2D48F gives 242, 212, 143. The narrowing to
// uint8_t drops the higher bits left by each shift.
Color32 Hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

// The meshes and materials made here; the scene's renderers refer to them.
std::vector<std::shared_ptr<Asset>> assets;

// Creates a scene object that draws the mesh with the material. The components are handed raw
// pointers, so both assets are first stored in the list above; without that, a mesh passed
// straight from Build would lose its last owner here. A mesh placed several times is simply stored
// several times.
SceneObject& Place(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, Vector3 position,
                   Vector3 euler = {}, Vector3 scale = Vector3::one) {
  assets.push_back(mesh);
  assets.push_back(material);
  SceneObject& object = SceneObject::Create(mesh->name);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles(euler);
  object.GetTransform().SetLocalScale(scale);
  object.AddComponent<MeshFilter>().SetSharedMesh(mesh.get());
  object.AddComponent<MeshRenderer>().SetSharedMaterial(material.get());
  return object;
}

// The scene under test. The materials are also kept by the asset list, so the renderers' pointers
// outlast this struct.
struct Diorama {
  std::shared_ptr<Material> standard = std::make_shared<Material>("Standard");
  std::shared_ptr<Material> water = std::make_shared<Material>("Water");
  Camera* camera = nullptr;

  void Build() {
    // The settings are static, so values left by an earlier test would otherwise show in this
    // picture.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    // The island's centre is about 56 units from the camera, a little way into this range.
    RenderSettings::fogStartDistance = 45;
    RenderSettings::fogEndDistance = 140;
    water->SetColor("_Color", {0.08f, 0.64f, 0.62f, 1});
    water->SetFloat("_Glossiness", 0.55f);
    water->SetFloat("_WaveHeight", 0.18f);
    water->SetFloat("_WaveLength", 7);
    water->SetColor("_ShoreColor", {0.85f, 1, 1, 1});

    MeshBuilder builder;
    // The sea.
    builder.SetColor({255, 255, 255, 255});
    // The slab is 0.2 high and centred on y -0.6, which puts the water surface at -0.5, below the
    // sand.
    builder.Box({400, 0.2f, 400});
    Place(builder.Build("Sea"), water, {0, -0.6f, 0}).GetComponent<MeshRenderer>()->shadowCastingMode =
        ShadowCastingMode::Off;

    // The island: a sandy rim under a grassy top.
    builder = {};
    builder.SetColor(Hex(0xF2D48F));
    builder.RoundedBox({34, 2, 44}, 1.0f, 3);
    // The grass is 4 units narrower than the sand both ways, and the shift of 0.5 in z makes the
    // rim 2.5 wide at the near end and 1.5 at the far end. Its top ends at 0.25, 0.15 above the
    // sand.
    builder.SetTransform(Matrix4x4::Translate({0, 0.55f, 0.5f}));
    builder.SetColor(Hex(0x7CC650));
    builder.RoundedBox({30, 1.2f, 40}, 0.6f, 3);
    Place(builder.Build("Island"), standard, {0, -0.9f, 4});

    // The wooden dock.
    builder = {};
    for (int i = 0; i < 9; ++i) {
      builder.SetColor(i % 2 ? Hex(0xB07A48) : Hex(0xC08955));
      // Planks 0.8 deep at steps of 0.9 leave gaps of 0.1. The ninth lies at z 7.2, in the world
      // -16.8, and so reaches over the island's near edge at -18.
      builder.SetTransform(Matrix4x4::Translate({0, 0, float(i) * 0.9f}));
      builder.RoundedBox({8, 0.3f, 0.8f}, 0.08f, 1);
    }
    builder.SetColor(Hex(0x8A5A32));
    for (float x : {-3.6f, 3.6f})
      for (float z : {0.f, 3.6f, 7.2f}) {
        // The posts stand under planks 0, 4 and 8, at 0, 4 and 8 times 0.9.
        builder.SetTransform(Matrix4x4::Translate({x, -0.8f, z}));
        builder.Cylinder(0.3f, 0.3f, 2, 10);
      }
    Place(builder.Build("Dock"), standard, {0, -0.1f, -24});

    // Stations on the dock: a recycling bin and an upgrade booth.
    builder = {};
    builder.SetColor(Hex(0x3C9DDB));
    builder.RoundedBox({3, 2.4f, 2.4f}, 0.35f, 3);
    builder.SetColor(Hex(0xFFFFFF));
    builder.SetTransform(Matrix4x4::Translate({0, 1.3f, 0}));
    builder.RoundedBox({3.2f, 0.3f, 2.6f}, 0.12f, 2);
    Place(builder.Build("Bin"), standard, {-2, 1.3f, -20});
    // A fresh builder drops the colour and the transform along with the shapes; otherwise the
    // booth would start at the lid's offset and contain the bin.
    builder = {};
    builder.SetColor(Hex(0xFFB938));
    builder.RoundedBox({2.2f, 1.6f, 2.2f}, 0.3f, 3);
    builder.SetColor(Hex(0xF25C54));
    // The body reaches up to 0.8 and the roof is 1 high, so a centre at 1.3 rests it exactly on
    // top.
    builder.SetTransform(Matrix4x4::Translate({0, 1.3f, 0}));
    builder.Cylinder(1.6f, 0.1f, 1.0f, 12);
    Place(builder.Build("Booth"), standard, {2.5f, 0.9f, -19});

    // A chunky sweeper.
    builder = {};
    builder.SetColor(Hex(0xF25C54));
    builder.SetTransform(Matrix4x4::Translate({0, 0.9f, 0}));
    builder.RoundedBox({2.2f, 1.1f, 3.4f}, 0.4f, 3);
    builder.SetColor(Hex(0xFFFFFF));
    builder.SetTransform(Matrix4x4::Translate({0, 1.75f, -0.4f}));
    builder.RoundedBox({1.7f, 0.8f, 1.4f}, 0.3f, 3);
    builder.SetColor(Hex(0x2F3640));
    for (float x : {-1.15f, 1.15f})
      for (float z : {-1.0f, 1.0f}) {
        // A cylinder stands along y, so a quarter turn about z lays it along the axle. The
        // right-hand matrix acts first: the wheel turns in place and then moves out. Swapped, the
        // turn would swing the offset too. A centre at 0.45, equal to the radius, puts the tread
        // at y 0.
        builder.SetTransform(Matrix4x4::Translate({x, 0.45f, z}) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)));
        builder.Cylinder(0.45f, 0.45f, 0.4f, 14);
      }
    builder.SetColor(Hex(0xFFD23F));
    builder.SetTransform(Matrix4x4::Translate({0, 0.4f, 2.0f}) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)));
    builder.Cylinder(0.4f, 0.4f, 2.4f, 14);
    Place(builder.Build("Sweeper"), standard, {0, 0.3f, -6}, {0, 15, 0});

    // Trees.
    builder = {};
    builder.SetColor(Hex(0x9B6A3C));
    // Half the trunk's height, so the mesh has its origin at the foot and can be placed by ground
    // position.
    builder.SetTransform(Matrix4x4::Translate({0, 0.8f, 0}));
    builder.Cylinder(0.25f, 0.2f, 1.6f, 8);
    builder.SetColor(Hex(0x4CAF50));
    builder.SetTransform(Matrix4x4::Translate({0, 2.2f, 0}));
    builder.Sphere(1.2f, 12, 8);
    builder.SetTransform(Matrix4x4::Translate({0, 3.2f, 0}));
    builder.Sphere(0.8f, 12, 8);
    const auto tree = builder.Build("Tree");
    const Vector3 trees[] = {{-11, 0.3f, 18}, {-9, 0.3f, 8},  {12, 0.3f, 16}, {10, 0.3f, 2},
                             {-12, 0.3f, -4}, {11, 0.3f, 20}, {-6, 0.3f, 21}, {6, 0.3f, 22}};
    // The trees share one mesh. Their turn is derived from x, for example 12 * 20 = 240 degrees,
    // which varies them without random numbers.
    for (const Vector3& at : trees) Place(tree, standard, at, {0, at.x * 20, 0});

    // Rubbish: cans, bottles, boxes and tyres.
    builder = {};
    builder.SetColor(Hex(0xE74C3C));
    builder.Cylinder(0.22f, 0.22f, 0.55f, 10);
    const auto can = builder.Build("Can");
    builder = {};
    builder.SetColor(Hex(0x2ECC71));
    builder.Cylinder(0.2f, 0.2f, 0.6f, 10);
    builder.SetTransform(Matrix4x4::Translate({0, 0.45f, 0}));
    builder.Cylinder(0.2f, 0.08f, 0.3f, 10);
    const auto bottle = builder.Build("Bottle");
    builder = {};
    builder.SetColor(Hex(0xD9A066));
    builder.RoundedBox({0.7f, 0.5f, 0.6f}, 0.05f, 1);
    const auto box = builder.Build("Box");
    builder = {};
    builder.SetColor(Hex(0x34495E));
    builder.SetTransform(Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)));
    builder.Cylinder(0.45f, 0.45f, 0.3f, 14);
    const auto tyre = builder.Build("Tyre");
    // The order matters: the loop below picks a piece by i % 4 and treats index 1, the bottle,
    // specially.
    const std::shared_ptr<Mesh> pieces[] = {can, bottle, box, tyre};
    // A fixed seed scatters the rubbish the same way on each run, so pictures from different runs
    // can be compared.
    uint32_t seed = 12345;
    auto random = [&] {
      // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The shift keeps the
      // upper 24 bits, which a float holds exactly, so the quotient stays below 1.
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 220; ++i) {
      const Vector3 at{random() * 24 - 12, 0.55f, random() * 26 + 0};
      // Bottles get 90 degrees added to their tilt and lie down, at 90 to 120. Each piece draws
      // five numbers, and braces evaluate them left to right; an added or dropped draw would move
      // the pieces after it.
      Place(pieces[i % 4], standard, at, {random() * 30 + (i % 4 == 1 ? 90 : 0), random() * 360, random() * 20});
    }

    // Light and camera.
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -35, 0});
    Light& light = sun.AddComponent<Light>();
    light.color = {1, 0.96f, 0.88f, 1};
    light.intensity = 0.9f;
    light.shadowStrength = 0.8f;

    SceneObject& view = SceneObject::Create("Main Camera");
    view.tag = "MainCamera";
    view.GetTransform().SetPosition({0, 34, -40});
    // Looking down 40 degrees from a height of 34, the central ray meets the ground about 40 units
    // ahead, near z 0, so the picture's centre shows the island.
    view.GetTransform().SetEulerAngles({40, 0, 0});
    camera = &view.AddComponent<Camera>();
    camera->fieldOfView = 55;

    // Sparkles over the bin and dust behind the sweeper.
    SceneObject& sparkles = SceneObject::Create("Sparkles");
    sparkles.GetTransform().SetPosition({-2, 3, -20});
    ParticleSystem& sparkle = sparkles.AddComponent<ParticleSystem>();
    sparkle.main.startColor = MinMaxGradient(Color{1, 0.85f, 0.2f, 1}, Color{1, 1, 1, 1});
    sparkle.main.startSize = MinMaxCurve(0.3f, 0.7f);
    sparkle.main.startSpeed = MinMaxCurve(2, 4);
    sparkle.main.startLifetime = 1.2f;
    sparkle.main.gravityModifier = 0.3f;
    sparkle.emission.rateOverTime = 40;
    sparkle.useAutoRandomSeed = false;
    sparkle.randomSeed = 3;
    // No time passes in this test, so the effect is run forward by hand, after its settings and
    // seed are in place. 1.5 s exceeds the 1.2 s lifetime, leaving about 40 * 1.2 = 48 sparkles.
    sparkle.Simulate(1.5f);
    SceneObject& dust = SceneObject::Create("Dust");
    dust.GetTransform().SetPosition({0.3f, 0.6f, -7.5f});
    // The yaw of 15 repeats the sweeper's heading, and the negative pitch tips the emitter
    // upwards.
    dust.GetTransform().SetEulerAngles({-60, 15, 0});
    ParticleSystem& puff = dust.AddComponent<ParticleSystem>();
    puff.main.startColor = Color{0.95f, 0.9f, 0.8f, 0.7f};
    puff.main.startSize = MinMaxCurve(0.5f, 1.2f);
    puff.main.startSpeed = 1.5f;
    puff.main.startLifetime = 1.5f;
    puff.shape.angle = 20;
    puff.shape.radius = 0.4f;
    puff.emission.rateOverTime = 20;
    puff.useAutoRandomSeed = false;
    puff.randomSeed = 5;
    puff.Simulate(2);
  }
};

TEST(Diorama, DrawsALitShadowedIslandAtBothSizes) {
  Display::Open({.mode = DisplayMode::Offscreen, .width = 540, .height = 960, .drawEachFrame = false});
  Diorama diorama;
  diorama.Build();
  std::filesystem::create_directories(Testing::BuildPath("render"));

  Renderer::DrawFrame();
  // The figures are taken before the second draw, which would replace them.
  const FrameStats stats = Renderer::Stats();
  // Build places 234 meshes: six large pieces, eight trees and 220 bits of rubbish.
  EXPECT_GT(stats.visibleRenderers, 200);
  EXPECT_GT(stats.shadowDrawCalls, 0);
  // Instancing: a few dozen draws for hundreds of objects.
  EXPECT_LT(stats.drawCalls, 40);
  Renderer::SaveFrame(Testing::BuildPath("render/diorama-540x960.png"));

  // Exactly twice the first size, so the proportions and the framing stay the same.
  Display::SetScreenSize(1080, 1920);
  Renderer::DrawFrame();
  Renderer::SaveFrame(Testing::BuildPath("render/diorama-1080x1920.png"));

  std::ifstream file(Testing::BuildPath("render/diorama-540x960.png"), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto picture = LoadImage(bytes);
  ASSERT_EQ(picture->Width(), 540);
  ASSERT_EQ(picture->Height(), 960);
  // The sky at the top is blue, the island in the middle is green or sand, the sea is turquoise.
  const Color32 sky = picture->GetPixel32(270, 950);
  EXPECT_GT(sky.b, sky.r);
  const Color32 middle = picture->GetPixel32(270, 480);
  // Grass (198 against 80) and sand (212 against 143) both have clearly more green than blue.
  EXPECT_GT(middle.g, middle.b);
}

}  // namespace
}  // namespace Engine
