/*
 * Nests one player's animation inside another as a tweener and checks how time is passed down, how
 * self-nesting and cycles end, and what happens once the nested player is gone. Nested supplies a
 * player whose float runs from 0 to 10, so a stored value is ten times the factor it was sampled
 * at. A last test covers a tweener that holds only a note.
 */
#include "tween/library/sub_animation_tweeners.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

// A player whose animation moves one float from 0 to 10 in one second and may nest another player.
struct Nested {
  MovraPlayer& player = SceneObject::Create("player").AddComponent<MovraPlayer>();
  std::shared_ptr<TweenFloat> value = std::make_shared<TweenFloat>();
  std::shared_ptr<TweenSubAnimation> sub;
  Nested() {
    TweenAnimation& animation = *player.Animation;
    value->Reset();
    value->SetFrom(0).SetTo(10).SetDuration(1);
    animation.AddTweener(*value);
    animation.Duration = 1;
  }
  // Keeps its share of the new tweener in sub. A second call replaces that share, so a tweener
  // nested earlier should be removed from the animation first.
  TweenSubAnimation& Nest(MovraPlayer& other) {
    sub = std::make_shared<TweenSubAnimation>();
    sub->Reset();
    sub->SetTarget(other).SetDuration(1);
    player.Animation->AddTweener(*sub);
    return *sub;
  }
};

TEST(TweenSubAnimation, RunsTheNestedAnimationOverTheOuterOnesTime) {
  ::Testing::TestEngine engine;
  Nested inner;
  TweenSubAnimation& outer = Movra::Create<TweenSubAnimation>();
  outer.SetTarget(inner.player).SetDuration(2).SetDataDuration(2).Play();
  engine.Seconds(1);
  // One of the outer two seconds is half-way, so the one-second inner float is near 5. The
  // tolerance allows for whole frames.
  EXPECT_NEAR(inner.value->StoredValue, 5, 0.2);
  EXPECT_TRUE(inner.player.Animation->IsSubAnimation);
  EXPECT_NEAR(outer.Value(), 0.5f, 0.02f);
  engine.Seconds(1.1);
  EXPECT_EQ(inner.value->StoredValue, 10);
}

TEST(TweenSubAnimation, NeverDrivesItsOwnAnimationNorRecursesInACycle) {
  ::Testing::TestEngine engine;
  Nested a, b;
  TweenSubAnimation& self = a.Nest(a.player);
  a.player.Animation->PreSample();
  a.player.Animation->Sample(0.5f);
  // The float tweener still gets its sample although the animation also contains itself.
  EXPECT_EQ(a.value->StoredValue, 5);
  // Were it passed on, factor 1 would move the float to 10.
  self.SetValue(1);  // its own player: nothing
  EXPECT_EQ(a.value->StoredValue, 5);

  a.player.Animation->RemoveTweener(self);
  a.Nest(b.player);
  b.Nest(a.player);
  a.player.Animation->PreSample();
  a.player.Animation->Sample(0.3f);  // a samples b, whose nested pass into a stops there
  EXPECT_EQ(a.value->StoredValue, 3);
  EXPECT_EQ(b.value->StoredValue, 3);  // b never played, and still moves
  // Stopping also has to find its way out of the cycle between a and b.
  a.player.Animation->StopSample();
}

TEST(TweenSubAnimation, StopSampleWithoutItsPlayerDoesNothing) {
  ::Testing::TestEngine engine;
  Nested inner;
  TweenSubAnimation& outer = Movra::Create<TweenSubAnimation>();
  outer.SetTarget(inner.player);
  Engine::Destroy(inner.player.Owner());
  engine.Frames(1);
  outer.StopSample();
  // Value needs the live player and throws, whereas StopSample just before returned quietly.
  EXPECT_THROW(outer.Value(), NullReferenceError);
}

TEST(TweenRemark, HoldsANoteAndWritesNothing) {
  ::Testing::TestEngine engine;
  TweenRemark& remark = Movra::Create<TweenRemark>();
  remark.Remark = "fade in the title here";
  remark.Sample(0.5f);
  EXPECT_EQ(remark.StoredValue, 0);
  EXPECT_FALSE(remark.SupportTarget() || remark.SupportFromTo() || remark.SupportSetCurrentValue());
  remark.Reset();
  EXPECT_TRUE(remark.Remark.empty());
}

}  // namespace
}  // namespace Zyn::Movrakit
