/*
 * Drives a three-stage heap by calling its contact methods by hand, one OnStay a frame, and checks
 * which stage object is active.
 */
#include <gtest/gtest.h>

#include "gameplay/play_scene.h"
#include "gameplay/rubbish/step_rubbish.h"

namespace {

using Engine::SceneObject;

TEST(StepRubbishTest, StagesAdvanceWithContactTimeKeptBetweenContacts) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine);
  SceneObject& object = SceneObject::Create("Heap");
  StepRubbish& heap = object.AddComponent<StepRubbish>();
  std::vector<SceneObject*> looks;
  for (int i = 0; i < 3; ++i) {
    looks.push_back(&SceneObject::Create("Stage"));
    RubbishStepData step;
    step.Target = looks.back();
    // Seconds of contact, so 60 frames wear one stage down.
    step.Duration = 1;
    heap.StepList.push_back(step);
  }
  heap.Init();
  engine.Frames(1);
  EXPECT_FALSE(heap.RecycleImmediately);
  EXPECT_TRUE(looks[0]->ActiveSelf());
  EXPECT_FALSE(looks[1]->ActiveSelf());

  // 0.6 s of contact, a break, 0.6 s more: stage 0 is done and stage 1 shows.
  auto touch = [&](int steps) {
    heap.OnEnter();
    for (int i = 0; i < steps; ++i) {
      heap.OnStay();
      engine.Frames(1);
    }
    heap.OnExit();
  };
  // 36 frames are 0.6 s, short of the 1 s needed; the second touch brings the total to 1.2 s.
  touch(36);
  EXPECT_EQ(heap.StepIndex, 0);
  touch(36);
  EXPECT_EQ(heap.StepIndex, 1);
  EXPECT_TRUE(looks[1]->ActiveSelf());
  EXPECT_FALSE(looks[0]->ActiveSelf());

  // After the last stage the heap no longer reacts.
  touch(130);
  // 130 frames are about 2.17 s, enough for the two remaining stages. The index stays on the last
  // stage, 2, and does not run on to 3.
  EXPECT_FALSE(heap.Active);
  EXPECT_EQ(heap.StepIndex, 2);
  touch(70);
  EXPECT_EQ(heap.StepIndex, 2);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
