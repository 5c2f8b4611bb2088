/*
 * Checks the helpers that mirror curves and gradients in time, rotate a point about a centre,
 * shrink a rectangle and pick one of a renderer's materials by index.
 */
#include <gtest/gtest.h>

#include "tween/engine/internal_extension.h"

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Movrakit {
namespace {

TEST(InternalExtension, MirrorsCurvesAndGradientsAndRotatesAboutACentre) {
  AnimationCurve rising({{0, 0, 1, 1}, {1, 1, 1, 1}});
  // Keys swap ends and slopes change sign: (0, 0) and (1, 1) become (0, 1) and (1, 0), with
  // tangent -1.
  InternalExtension::Reverse(rising);
  EXPECT_EQ(rising[0].value, 1);
  EXPECT_EQ(rising[0].inTangent, -1);
  EXPECT_EQ(rising[1].time, 1);
  EXPECT_EQ(rising[1].value, 0);

  Gradient gradient({{Color::red, 0}, {Color::green, 0.25f}, {Color::blue, 1}}, {{1, 0}, {0.5f, 1}});
  InternalExtension::Reverse(gradient);
  // Green moves from 0.25 to 1 - 0.25, and the keys stay sorted by time, so blue now comes first.
  EXPECT_EQ(gradient.ColorKeys()[1].time, 0.75f);
  EXPECT_EQ(gradient.ColorKeys()[0].color, Color::blue);
  EXPECT_EQ(gradient.AlphaKeys()[0].alpha, 0.5f);

  EXPECT_EQ(InternalExtension::Rotate({1, 0, 0}, {0, 0, 0}, {0, 90, 0}), (Vector3{0, 0, -1}));
  // Relative to the centre the point is (1, 0, 0); it turns to (0, 0, -1), and adding the centre
  // gives (1, 0, -1).
  EXPECT_EQ(InternalExtension::Rotate({2, 0, 0}, {1, 0, 0}, {0, 90, 0}), (Vector3{1, 0, -1}));
  // The margin comes off both sides: 10 - 2 * 1 = 8.
  const Rect reduced = InternalExtension::Reduce({0, 0, 10, 10}, 1);
  EXPECT_EQ(reduced.x, 1);
  EXPECT_EQ(reduced.width, 8);
}

TEST(InternalExtension, GetMaterialGivesNullOutsideTheSharedMaterials) {
  ::Testing::TestEngine engine;
  auto first = std::make_shared<Material>();
  auto second = std::make_shared<Material>();
  Engine::MeshRenderer& renderer = SceneObject::Create("drawn").AddComponent<Engine::MeshRenderer>();
  renderer.SetSharedMaterials({Ref<Material>(first.get()), Ref<Material>(second.get())});
  EXPECT_EQ(InternalExtension::GetMaterial(renderer, 1).Get(), second.get());
  EXPECT_FALSE(InternalExtension::GetMaterial(renderer, 2));
  EXPECT_FALSE(InternalExtension::GetMaterial(renderer, -1));
}

}  // namespace
}  // namespace Zyn::Movrakit
