// Plays a material tween on a lit box, colour and scale tweens on a UI panel and per-character tweens on two Chinese
// labels (both label kinds), and compares the drawn frame before and half-way. Both pictures stay in the build folder
// (tween/drawn-before.png, tween/drawn-half-way.png), so that a person can see what moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_materials.h"
#include "tween/api/movra_transforms.h"
#include "tween/api/movra_ui.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_animation.h"
#include "tween/text/glyma_per_char_effects.h"
#include "tween/text/per_char_effects.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// Decodes a picture from the whole file. A file that cannot be opened hands the decoder an empty
// list, so the caller has to check the result before using it.
std::shared_ptr<Texture> ReadPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return LoadImage(bytes);
}

/// How far the pixels of a screen rectangle (bottom-left origin) differ between two pictures, on average over the
/// rectangle, 0..255 per channel summed.
double Difference(const Texture& a, const Texture& b, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  // The loops leave out x1 and y1, so the divisor is exactly the number of pixels read: 180 to 290
  // by 690 to 800 gives 110 * 110 = 12100. The rectangle must not be empty, or this divides zero
  // by zero.
  return sum / double((x1 - x0) * (y1 - y0));
}

// Puts a UI object under its parent and sets its position and size. The object must have been made
// with a RectTransform, because the cast below does not check it.
RectTransform& Place(SceneObject& object, Transform& parent, Vector2 position, Vector2 size) {
  object.GetTransform().SetParent(&parent, false);
  auto& rect = static_cast<RectTransform&>(object.GetTransform());
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// Saves a frame, starts every tween, saves again after half a second and compares the two region
// by region. Each region holds the target of one kind of tween, so a failure points to the kind
// that drew nothing.
TEST(DrawnTweens, MaterialUiAndPerCharacterTweensChangeTheFrame) {
  ::Testing::TestEngine engine;
  engine.OpenScreen(540, 960);
  // Holds a share in the mesh and the material for the whole test, since the filter and the
  // renderer are handed plain pointers.
  std::vector<std::shared_ptr<Asset>> assets;

  SceneObject& view = SceneObject::Create("Main Camera");
  view.tag = "MainCamera";
  view.GetTransform().SetPosition({0, 2, -6});
  view.GetTransform().SetEulerAngles({15, 0, 0});
  view.AddComponent<Camera>();
  SceneObject& sun = SceneObject::Create("Sun");
  sun.GetTransform().SetEulerAngles({50, 30, 0});
  sun.AddComponent<Light>();

  MeshBuilder builder;
  builder.Box({2, 2, 2});
  assets.push_back(builder.Build("Box"));
  auto material = std::make_shared<Material>("Standard");
  material->SetMainColor(Color{0.2f, 0.5f, 1, 1});
  assets.push_back(material);
  SceneObject& box = SceneObject::Create("Box");
  box.GetTransform().SetPosition({0, 2.2f, 6});
  box.GetTransform().SetEulerAngles({20, 35, 0});
  // Relies on the mesh having been pushed first: the cast is unchecked, so another asset at index
  // 0 would be misread.
  box.AddComponent<MeshFilter>().SetSharedMesh(static_cast<Mesh*>(assets[0].get()));
  box.AddComponent<MeshRenderer>().SetSharedMaterial(material.get());

  SceneObject& canvas = UiTest::MakeCanvas();
  Transform& root = canvas.GetTransform();
  SceneObject& panelObject = SceneObject::CreateWith<RectTransform>("Panel");
  Place(panelObject, root, {0, -250}, {600, 160});
  Image& panel = panelObject.AddComponent<Image>();
  // The same colour the panel's tween starts from, so the first picture matches that tween at time
  // zero. The material is set up the same way.
  panel.SetColor(Color{1, 1, 1, 1});

  SceneObject& headline = SceneObject::CreateWith<RectTransform>("Headline");
  Place(headline, root, {0, -520}, {1000, 160});
  TextMeshLabel& meshLabel = headline.AddComponent<TextMeshLabel>();
  meshLabel.SetText("清理小岛");
  meshLabel.SetFontSize(110);
  meshLabel.SetAlignment(TextAnchor::MiddleCenter);
  meshLabel.SetColor(Color::white);

  SceneObject& caption = SceneObject::CreateWith<RectTransform>("Caption");
  Place(caption, root, {0, -760}, {1000, 140});
  Text& plainLabel = caption.AddComponent<Text>();
  plainLabel.SetText("金币翻倍");
  plainLabel.SetFontSize(96);
  plainLabel.SetAlignment(TextAnchor::MiddleCenter);
  plainLabel.SetColor(Color::white);

  engine.Frames(3);
  std::filesystem::create_directories(::Testing::BuildPath("tween"));
  const std::string beforePath = ::Testing::BuildPath("tween/drawn-before.png");
  // Must come before any tween is created, as this picture is what the later one is measured
  // against.
  engine.SaveFrame(beforePath);

  // Half-way at a linear ease, red has gone from 0.2 to 0.6, green from 0.5 to 0.4 and blue from 1
  // to 0.55.
  Movra::Color(*material, "_Color", Color{0.2f, 0.5f, 1, 1}, Color{1, 0.3f, 0.1f, 1}, 1);
  Movra::Color(panel, Color{1, 1, 1, 1}, Color{1, 0.6f, 0, 1}, 1);
  Movra::Scale(panelObject.GetTransform(), Vector3::one, Vector3{1.6f, 1.6f, 1}, 1);

  // One animation carries both effects of the mesh label, so a single Play starts them together.
  TweenAnimation& glyphs = Movra::CreateTweenAnimation();
  glyphs.Duration = 1;
  // Made without an animation of its own; AddTweener below is what gives it one to run in.
  auto& lift = Movra::CreateWithoutAnimation<TweenGlymaPerCharPosition>();
  lift.SetTarget(meshLabel).SetFrom(Vector3{0, 0, 0}).SetTo(Vector3{0, 80, 0});
  glyphs.AddTweener(lift);
  auto& tint = Movra::CreateWithoutAnimation<TweenGlymaPerCharColor>();
  tint.SetTarget(meshLabel).SetFrom(Color::white).SetTo(Color{1, 0.85f, 0.1f, 1});
  glyphs.AddTweener(tint);
  glyphs.Play();

  // The plain label gets the same arrangement, but with the per-character classes that take a Text
  // as target.
  TweenAnimation& letters = Movra::CreateTweenAnimation();
  letters.Duration = 1;
  auto& grow = Movra::CreateWithoutAnimation<TweenPerCharScale>();
  grow.SetTarget(plainLabel).SetFrom(Vector3::one).SetTo(Vector3{1.8f, 1.8f, 1});
  letters.AddTweener(grow);
  auto& shade = Movra::CreateWithoutAnimation<TweenPerCharColor>();
  shade.SetTarget(plainLabel).SetFrom(Color::white).SetTo(Color{0.2f, 1, 0.4f, 1});
  letters.AddTweener(shade);
  letters.Play();

  // Half of the one second that each animation lasts, so all of them are caught in the middle of
  // their change.
  engine.Seconds(0.5);
  const std::string halfPath = ::Testing::BuildPath("tween/drawn-half-way.png");
  engine.SaveFrame(halfPath);
  // An error logged while playing fails the test even if the pictures differ enough.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  const auto before = ReadPicture(beforePath);
  const auto half = ReadPicture(halfPath);
  // Stops the test here if a picture is missing, since both are dereferenced below.
  ASSERT_TRUE(before && half);
  // Regions in 540x960 pixels, bottom-left origin: the box, the panel, the two labels.
  EXPECT_GT(Difference(*before, *half, 180, 690, 290, 800), 60) << "the material tween drew nothing";
  // The tint alone goes well past the limit: from white to about (1, 0.8, 0.5), green drops by
  // some 51 and blue by some 127, together about 178 per pixel.
  EXPECT_GT(Difference(*before, *half, 130, 310, 410, 400), 60) << "the UI tweens drew nothing";
  // The limit is lower for the labels because characters cover only part of the rectangle, and
  // unchanged background between them pulls the average down.
  EXPECT_GT(Difference(*before, *half, 20, 170, 520, 300), 8)
      << "the per-character tweens of the mesh label drew nothing";
  EXPECT_GT(Difference(*before, *half, 20, 40, 520, 160), 8)
      << "the per-character tweens of the plain label drew nothing";
}

}  // namespace
}  // namespace Zyn::Movrakit
