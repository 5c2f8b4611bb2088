/*
 * Plays a legacy-style clip through RealTimeAnimation while the time scale is zero, so that
 * movement can only come from real time. The player picks up the Animation on its own object,
 * which is therefore added and given its clip first.
 */
#include "util/real_time_animation.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

TEST(RealTimeAnimation, PlaysOnRealTimeWhateverTheTimeScale) {
  ::Testing::TestEngine engine;
  auto clip = std::make_shared<Engine::AnimationClip>();
  clip->name = "Slide";
  // The curve runs from 0 to 2 within one second, so x is twice the elapsed time.
  clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
  Engine::SceneObject& object = Engine::SceneObject::Create("Slider");
  Engine::Animation& animation = object.AddComponent<Engine::Animation>();
  animation.clip = Ref<Engine::AnimationClip>(clip.get());
  animation.AddClip(animation.clip, "Slide");
  animation.playAutomatically = false;
  RealTimeAnimation& player = object.AddComponent<RealTimeAnimation>();
  ASSERT_EQ(player.Animation.Get(), &animation);
  Engine::Time::SetTimeScale(0);
  engine.Frames(1);
  player.Play();
  engine.Frames(30);
  // Thirty frames of a sixtieth of a second are 0.5 s, hence x = 1; one frame more or less shifts
  // x by about 0.03.
  EXPECT_NEAR(object.GetTransform().LocalPosition().x, 1, 0.05);
  EXPECT_TRUE(player.IsPlaying);
  // Seventy frames in total pass the clip's end at sixty.
  engine.Frames(40);
  EXPECT_FALSE(player.IsPlaying);
  EXPECT_NEAR(object.GetTransform().LocalPosition().x, 2, 0.1);
}

}  // namespace
}  // namespace Zyn::Util
