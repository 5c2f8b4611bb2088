/*
 * Runs per-character tweeners on the mesh buffers of a TextMeshLabel, stepping the stages by hand.
 * After the animation's PreSample the label's object has a handler and the effect has its cached
 * length; the test then sets Factor, and OnFrame edits the vertices or colours in place. A buffer
 * of another size is left alone until PreSample caches again.
 */
#include "tween/text/glyma_per_char_effects.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

TEST(GlymaPerCharEffects, TheHandlerWalksTheBufferAndEditsItEveryFrame) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::CreateWith<RectTransform>("label");
  TextMeshLabel& label = object.AddComponent<TextMeshLabel>();
  label.SetText("abc");
  TweenAnimation& animation = Movra::CreateTweenAnimation();
  TweenGlymaPerCharPosition& lift = Movra::CreateWithoutAnimation<TweenGlymaPerCharPosition>();
  lift.SetTarget(label).SetFrom(Vector3{0, 0, 0}).SetTo(Vector3{0, 10, 0});
  animation.AddTweener(lift);
  animation.PreSample();
  MovraGlymaPerCharEffectHandler& handler = *object.GetComponent<MovraGlymaPerCharEffectHandler>();
  EXPECT_EQ(handler.Length(), 8);  // the buffer's capacity, at once
  EXPECT_EQ(lift.EffectData.Length, 8);
  // Each of the 8 slots gets an equal slice of the play, even though the text has only three
  // characters.
  EXPECT_FLOAT_EQ(lift.EffectData.RuntimeRangeValue, 1.f / 8);

  label.ForceMeshUpdate(true);
  // The resting heights are read after the mesh update and before OnFrame, because the effect
  // overwrites the same buffer.
  const float rest = label.TextInfo().meshInfo[0].vertices[0].y;
  const float restThird = label.TextInfo().meshInfo[0].vertices[2 * 4].y;
  lift.Factor = 18.f / 64;  // quad 2 (progress 2/8) starts at 7/8 x 2/8 = 14/64 and lasts 8/64: half-way
  handler.OnFrame();
  const auto& vertices = label.TextInfo().meshInfo[0].vertices;
  // Quad 0 runs from 0 to 8/64, so at 18/64 it has finished and carries the full 10. Quad 2 is
  // halfway and carries 5.
  EXPECT_FLOAT_EQ(vertices[0].y, rest + 10);
  EXPECT_NEAR(vertices[2 * 4].y, restThird + 5, 1e-3);

  label.SetText("a longer text than before");  // a bigger buffer: out of step until the next cache
  label.ForceMeshUpdate(true);
  const float before = label.TextInfo().meshInfo[0].vertices[0].y;
  handler.OnFrame();
  EXPECT_FLOAT_EQ(label.TextInfo().meshInfo[0].vertices[0].y, before);
  // Caches the new length. The slices are now narrower, so the unchanged Factor is still past the
  // first quad's slice.
  animation.PreSample();
  handler.OnFrame();
  EXPECT_FLOAT_EQ(label.TextInfo().meshInfo[0].vertices[0].y, before + 10);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(GlymaPerCharEffects, ColourEffectsEditColoursAndRemovalDropsTheHandler) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::CreateWith<RectTransform>("label");
  TextMeshLabel& label = object.AddComponent<TextMeshLabel>();
  label.SetText("ab");
  TweenAnimation& animation = Movra::CreateTweenAnimation();
  TweenGlymaPerCharAlpha& fade = Movra::CreateWithoutAnimation<TweenGlymaPerCharAlpha>();
  fade.SetTarget(label).SetFrom(1).SetTo(0);
  EXPECT_FALSE(fade.ChangeGeometry());
  EXPECT_TRUE(fade.ChangeColor());
  animation.AddTweener(fade);
  animation.PreSample();
  fade.Factor = 1;
  object.GetComponent<MovraGlymaPerCharEffectHandler>()->OnFrame();
  EXPECT_EQ(label.TextInfo().meshInfo[0].colors32[0].a, 0);

  animation.RemoveTweener(fade);
  fade.OnRemoved();
  // The handler is looked up only after a frame has run, so its removal need not be immediate.
  engine.Frames(1);
  EXPECT_EQ(object.GetComponent<MovraGlymaPerCharEffectHandler>(), nullptr);
}

}  // namespace
}  // namespace Zyn::Movrakit
