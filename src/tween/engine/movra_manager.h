#pragma once

// The one driver of every running animation. An animation registers when it starts to play and asks to leave when it
// stops, completes or fails; both requests wait for the start of the manager's next pass, so no set changes while a
// pass walks it, and of a registration and a removal asked for before that pass the later wins. Each pass updates the
// animations of one update mode, in the order they were registered:
//   Update               every frame, among the frame hooks       (scaled, unscaled or smoothed frame time)
//   LateUpdate           late in every frame                       (the same)
//   FixedUpdate          every fixed step, among the fixed hooks   (the fixed step, scaled or not; smoothed frame time)
//   WaitForFixedUpdate   right after each fixed step's physics     (the fixed step, scaled or not; scaled for smoothed)
//   WaitForEndOfFrame    at the end of every frame, after drawing  (the frame times)
// The first three pass only while their set is not empty; the two last are routines that, when their set is empty,
// pass once a frame anyway, which is what applies requests while nothing plays.
//
// An animation that leaves is handed back (`TweenAnimation::DeSpawn`): pooled ones go back to the pool with their
// tweeners, a player's stays with it. A failure of one animation, in its update or in its hand-back, is reported
// through `MovraCallback` and touches no other.
//
// The manager is a component on its own scene object "Movra", kept across scene loads and made by the first `Ins()`.
// Once it is destroyed at quit, `Ins()` gives null for good. Main thread only.

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "tween/engine/animation_set.h"
#include "tween/engine/tween_enums.h"

namespace Zyn::Movrakit {

class MovraManager final : public Behaviour {
 public:
  MovraManager();
  ~MovraManager() override;

  /// The manager, made on first use; null once it was destroyed while the application ran.
  static MovraManager* Ins();
  /// The manager if it exists, without making one.
  static MovraManager* Existing();
  static bool ApplicationIsQuitting();

  /// Registers at the next pass, cancelling a pending removal.
  void AddTweenAnimation(TweenAnimation& animation);
  /// Removes at the next pass, cancelling a pending registration.
  void RemoveTweenAnimation(TweenAnimation& animation);
  /// The same for the tweener's animation; InvalidOperationError when it has none.
  void AddTweener(Tweener& tweener);
  void RemoveTweener(Tweener& tweener);
  /// Forgets an animation that is being destroyed, at once.
  void Forget(TweenAnimation& animation);

  /// The animations registered at the last pass, in registration order; and the pending requests.
  const AnimationSet& PlayingList() const { return playing_; }
  const AnimationSet& AddList() const { return adding_; }
  const AnimationSet& RemoveList() const { return removing_; }
  /// The set of a pass.
  const AnimationSet& UpdateList(Movrakit::UpdateMode mode) const;

  /// Runs the action and logs "Time : " and the real milliseconds it took.
  static void PerformanceTest(const Action& action);

  void OnCreate() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  REFLECT(MovraManager);

 private:
  AnimationSet& PassSet(int mode) { return passes_[mode]; }
  /// Applies the pending requests, then updates every animation of `set` with the delta of its time mode.
  void RunPass(int mode, float scaled, float unscaled, float smooth);
  void SyncPlayingList();
  void HandBack(TweenAnimation& animation);
  static Routine AfterFixedStepPasses(Ref<MovraManager> manager);
  static Routine EndOfFramePasses(Ref<MovraManager> manager);

  AnimationSet adding_{0};
  AnimationSet removing_{1};
  AnimationSet playing_{2};
  AnimationSet passes_[5] = {AnimationSet(3), AnimationSet(3), AnimationSet(3), AnimationSet(3), AnimationSet(3)};
  std::vector<TweenAnimation*> walk_;  // the removals being applied
};

}  // namespace Zyn::Movrakit
