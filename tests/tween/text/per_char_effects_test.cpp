#include "tween/text/per_char_effects.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// `count` quads side by side, each 1 wide, white.
VertexHelper Quads(int count) {
  VertexHelper mesh;
  for (int q = 0; q < count; ++q) {
    const float x = float(q);
    mesh.AddVert(Vector3{x, 0, 0}, Color32{255, 255, 255, 255}, Vector2{0, 0});
    mesh.AddVert(Vector3{x, 1, 0}, Color32{255, 255, 255, 255}, Vector2{0, 1});
    mesh.AddVert(Vector3{x + 1, 1, 0}, Color32{255, 255, 255, 255}, Vector2{1, 1});
    mesh.AddVert(Vector3{x + 1, 0, 0}, Color32{255, 255, 255, 255}, Vector2{1, 0});
  }
  return mesh;
}

UIVertex At(const VertexHelper& mesh, int index) {
  UIVertex vertex;
  mesh.PopulateUIVertex(vertex, index);
  return vertex;
}

struct Label {
  SceneObject& object = SceneObject::CreateWith<RectTransform>("label");
  Text& text = object.AddComponent<Text>();
  TweenAnimation& animation = Movra::CreateTweenAnimation();

  template <class T>
  T& Add() {
    T& tweener = Movra::CreateWithoutAnimation<T>();
    tweener.SetTarget(text);
    animation.AddTweener(tweener);
    return tweener;
  }
  MovraPerCharEffectHandler& Handler() { return *object.GetComponent<MovraPerCharEffectHandler>(); }
  /// Caches as a play does, after one mesh build has told the handler the quad count.
  void Start(int quads) {
    animation.PreSample();
    VertexHelper mesh = Quads(quads);
    Handler().ModifyMesh(mesh);
    animation.PreSample();
  }
};

TEST(PerCharEffects, CharactersRunTheirCurveOneSliceAfterAnother) {
  ::Testing::TestEngine engine;
  Label label;
  TweenPerCharPosition& lift = label.Add<TweenPerCharPosition>();
  lift.SetFrom(Vector3{0, 0, 0}).SetTo(Vector3{0, 10, 0});
  label.animation.PreSample();
  ASSERT_NE(label.object.GetComponent<MovraPerCharEffectHandler>(), nullptr);  // added on first use
  EXPECT_EQ(lift.EffectData.Length, 0);
  lift.Factor = 0.45f;
  const auto expectSlices = [&](const char* when) {
    VertexHelper mesh = Quads(10);
    label.Handler().ModifyMesh(mesh);
    EXPECT_FLOAT_EQ(lift.EffectData.RuntimeRangeValue, 0.1f) << when;
    EXPECT_FLOAT_EQ(At(mesh, 3 * 4).position.y, 10) << when;   // done
    EXPECT_NEAR(At(mesh, 4 * 4).position.y, 5, 1e-4) << when;  // half-way through its slice: the curve gives 0.5
    EXPECT_FLOAT_EQ(At(mesh, 5 * 4).position.y, 0) << when;    // not started
  };
  // The label's first mesh comes during the play that cached a length of 0: the effect takes the ten quads at once.
  expectSlices("first mesh in the play");
  EXPECT_EQ(lift.EffectData.Length, 10);
  label.Start(10);
  expectSlices("a play that cached ten");

  lift.EffectData.RangeMode = TextRangeMode::Percent;
  label.Start(10);
  lift.Factor = 0.5f;
  VertexHelper mesh = Quads(10);
  label.Handler().ModifyMesh(mesh);
  EXPECT_FLOAT_EQ(At(mesh, 0).position.y, 5);  // every character together
  EXPECT_FLOAT_EQ(At(mesh, 9 * 4).position.y, 5);
}

TEST(PerCharEffects, EffectsActInTweenerOrderAndEditColoursAndShapes) {
  ::Testing::TestEngine engine;
  Label label;
  TweenPerCharColor& colour = label.Add<TweenPerCharColor>();
  colour.SetFrom(Color{0, 0, 0, 0}).SetTo(Color::white);
  colour.Overlay = ColorOverlayMode::Minus;
  TweenPerCharScale& scale = label.Add<TweenPerCharScale>();
  scale.SetFrom(Vector3::one).SetTo(Vector3{3, 3, 1});
  TweenPerCharAlpha& idle = label.Add<TweenPerCharAlpha>();
  idle.SetActive(false);
  label.Start(2);
  colour.Factor = scale.Factor = 1;
  VertexHelper mesh = Quads(2);
  label.Handler().ModifyMesh(mesh);
  EXPECT_EQ(At(mesh, 0).color.a, 0);  // minus opaque white leaves no alpha
  EXPECT_EQ(At(mesh, 0).color.r, 0);
  EXPECT_FLOAT_EQ(At(mesh, 0).position.x, -1);  // tripled about the quad's centre (0.5, 0.5)
  EXPECT_FLOAT_EQ(At(mesh, 2).position.y, 2);

  TweenPerCharRotation& turn = Movra::CreateWithoutAnimation<TweenPerCharRotation>();
  EXPECT_EQ(turn.CharacterSpace, CharacterSpaceMode::Character);
  EXPECT_EQ(turn.EffectData.Curve.Evaluate(0.5f), 0.5f);

  label.Handler().SetEnabled(false);
  mesh = Quads(2);
  label.Handler().ModifyMesh(mesh);
  EXPECT_EQ(mesh.CurrentVertCount(), 0);
}

TEST(PerCharEffects, RandomOrdersAreSharedOrOwnAndFollowTheMesh) {
  ::Testing::TestEngine engine;
  Label label;
  TweenPerCharPosition& a = label.Add<TweenPerCharPosition>();
  TweenPerCharPosition& b = label.Add<TweenPerCharPosition>();
  a.EffectData.OrderMode = TextOrderMode::UniformRandom;
  b.EffectData.OrderMode = TextOrderMode::SelfRandom;
  label.Start(6);
  std::vector<int> shared = label.Handler().CharacterIndexList;
  std::sort(shared.begin(), shared.end());
  EXPECT_EQ(shared, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(b.EffectData.CharacterIndexList.size(), 6u);
  EXPECT_TRUE(a.EffectData.CharacterIndexList.empty());

  // A mesh of two more quads in the same play: both effects take the new length and draw their orders again for
  // it, so every quad moves, the two new ones too.
  a.SetFrom(Vector3{0, 0, 0}).SetTo(Vector3{1, 0, 0});
  b.SetFrom(Vector3{0, 0, 0}).SetTo(Vector3{0, 1, 0});
  a.Factor = b.Factor = 1;
  VertexHelper mesh = Quads(8);
  label.Handler().ModifyMesh(mesh);
  EXPECT_EQ(label.Handler().Length, 8);
  EXPECT_EQ(a.EffectData.Length, 8);
  shared = label.Handler().CharacterIndexList;
  std::sort(shared.begin(), shared.end());
  EXPECT_EQ(shared, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(b.EffectData.CharacterIndexList.size(), 8u);
  for (int q = 0; q < 8; ++q) {
    EXPECT_FLOAT_EQ(At(mesh, q * 4).position.x, float(q) + 1) << q;
    EXPECT_FLOAT_EQ(At(mesh, q * 4).position.y, 1) << q;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Movrakit
