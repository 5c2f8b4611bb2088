/*
 * Checks where a follower ends up and how it is turned for each interpolation and rotation mode.
 * Two tests call UpdateInternal with a chosen step, so the result depends on that step and not on
 * the frame rate; the last one lets the engine run frames to see which pass moves the follower.
 */
#include "util/camera_follow.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

// The engine is the first member because the two objects are created in it, and members are built
// in the order they are declared.
struct Rig {
  ::Testing::TestEngine engine;
  Engine::SceneObject& target = Engine::SceneObject::Create("Target");
  Engine::SceneObject& follower = Engine::SceneObject::Create("Follower");
  CameraFollow& follow = follower.AddComponent<CameraFollow>();
  Rig() {
    follow.Target = Ref<Transform>(&target.GetTransform());
    follow.UpdateMode = UpdateType::Update;
    target.GetTransform().SetPosition({10, 0, 0});
  }
};

TEST(CameraFollow, MovesTowardTheTargetByItsInterpolation) {
  Rig rig;
  // With the target at (10, 0, 0), this offset makes the goal (10, 5, 0).
  rig.follow.Position = {0, 5, 0};
  struct Case {
    InterpolationType mode;
    float speed;
    Vector3 expected;
  };
  // Lerp at 0.5 covers half the way in a step of 1. MoveTowards covers 5 units of a distance of
  // √125 ≈ 11.18, a share of 0.447, which gives (4.472, 2.236). A mode that is neither of the two
  // jumps straight to the goal.
  for (const Case& c :
       {Case{InterpolationType::Lerp, 0, {0, 0, 0}}, Case{InterpolationType::Lerp, 0.5f, {5, 2.5f, 0}},
        Case{InterpolationType::MoveTowards, 5, {4.47214f, 2.23607f, 0}}, Case{InterpolationType(2), 0, {10, 5, 0}}}) {
    // Back to the origin each time, since the case before has moved the follower.
    rig.follower.GetTransform().SetPosition({0, 0, 0});
    rig.follow.MoveInterpolationMode = c.mode;
    rig.follow.MoveSpeed = c.speed;
    rig.follow.UpdateInternal(1);
    const Vector3 at = rig.follower.GetTransform().Position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4) << int(c.mode);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4) << int(c.mode);
  }
  // A disabled axis keeps its coordinate.
  rig.follower.GetTransform().SetPosition({0, 0, 0});
  // The jump mode of the last case still holds, so x arrives at 10 while y stays at 0 and not at
  // the goal's 5.
  rig.follow.EnablePosY = false;
  rig.follow.UpdateInternal(1);
  EXPECT_EQ(rig.follower.GetTransform().Position(), (Vector3{10, 0, 0}));
}

TEST(CameraFollow, TurnsByItsRotateMode) {
  Rig rig;
  // Jumping in both position and angle shows the full result of a rotate mode after one step.
  rig.follow.MoveInterpolationMode = InterpolationType(2);
  rig.follow.RotateInterpolationMode = InterpolationType(2);
  rig.follow.Position = {-10, 0, 0};  // stays at the origin, the target 10 along x
  rig.follow.RotateMode = RotateType::LookAtTarget;
  rig.follow.UpdateInternal(1);
  // Looking from the origin along +x is a turn of 90 degrees about y.
  EXPECT_NEAR(rig.follower.GetTransform().EulerAngles().y, 90, 1e-3);

  rig.target.GetTransform().SetEulerAngles({0, 30, 0});
  rig.follow.RotateMode = RotateType::KeepTargetForward;
  // Rotation is added to the target's own angles: 10 about x from here, 30 about y from the
  // target.
  rig.follow.Rotation = {10, 0, 0};
  rig.follow.UpdateInternal(1);
  EXPECT_NEAR(rig.follower.GetTransform().EulerAngles().x, 10, 1e-3);
  EXPECT_NEAR(rig.follower.GetTransform().EulerAngles().y, 30, 1e-3);

  // Moving toward the angles is by at most speed × step on each axis.
  rig.follower.GetTransform().SetEulerAngles({0, 0, 0});
  rig.follow.RotateMode = RotateType::Normal;
  rig.follow.Rotation = {0, 90, 0};
  rig.follow.RotateInterpolationMode = InterpolationType::MoveTowards;
  rig.follow.RotateSpeed = 30;
  // 30 degrees per second for half a second gives 15 of the 90 degrees asked for.
  rig.follow.UpdateInternal(0.5f);
  EXPECT_NEAR(rig.follower.GetTransform().EulerAngles().y, 15, 1e-3);
}

TEST(CameraFollow, RunsInTheFramePassItsModeNames) {
  Rig rig;
  rig.follow.MoveInterpolationMode = InterpolationType(2);
  rig.follow.UpdateMode = UpdateType::LateUpdate;
  rig.engine.Frames(1);
  EXPECT_EQ(rig.follower.GetTransform().Position(), (Vector3{10, 0, 0}));
  rig.follow.UpdateMode = UpdateType::FixedUpdate;
  // The target moves as well, so the follower can match it only if the newly chosen pass has run.
  rig.target.GetTransform().SetPosition({0, 3, 0});
  rig.engine.Frames(2);
  EXPECT_EQ(rig.follower.GetTransform().Position(), (Vector3{0, 3, 0}));
}

}  // namespace
}  // namespace Zyn::Util
