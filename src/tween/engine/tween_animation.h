#pragma once

// An animation: the unit of play. An ordered list of tweeners shares one time line of `Duration` seconds; a delay runs
// before the first pass; passes repeat by `PlayMode` (Once, Loop, PingPong) up to `PlayCount` (below 1: without end),
// with pauses of `Interval` (after a pass or a return leg) and `Interval2` (after an outward leg); `SelfScale`
// multiplies every delta. The tween manager calls `Update` once per pass of its `UpdateMode`; the animation turns time
// into a progress and samples its tweeners.
//
// Two kinds: made by code (`Movra::CreateTweenAnimation`), taken from the pool and given back with its tweeners when
// the manager drops it; and owned by a player component (`ControlMode` Component), never pooled.
//
// Events fire synchronously, in the order the state machine meets them (see `Update`); what a listener throws
// reaches the caller of the operation (the manager reports it and drops the animation). A failure while sampling is
// reported through `MovraCallback::OnException` and the animation is dropped at the manager's next pass. Main
// thread only, except that the task waits read `State`, `IsDelaying`, `PlayTimer`, `RuntimeNormalizedProgress` and
// `LoopCounter` from a worker.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/type_builder.h"
#include "tween/engine/pool.h"
#include "tween/engine/relaxed.h"
#include "tween/engine/tween_enums.h"
#include "tween/engine/tween_event.h"
#include "tween/engine/tweener.h"

namespace Zyn::Movrakit {

class TweenAnimation : public Object, public Pooled {
 public:
  /// Clamps of the setters: the shortest duration and the smallest self scale.
  static constexpr float MinimumDuration = 1e-6f;

  TweenAnimation() = default;
  ~TweenAnimation() override;
  TweenAnimation(const TweenAnimation&) = delete;
  TweenAnimation& operator=(const TweenAnimation&) = delete;

  // The fields that every update reads come first, so that they share as few cache lines as can be.
  Relaxed<PlayState> State = PlayState::None;
  Relaxed<float> PlayTimer = 0;
  float RuntimeDuration = 0;
  Relaxed<float> RuntimeNormalizedProgress = 0;
  float SelfScale = 0;
  float Duration = 0;
  /// Play frames since `Initialize`.
  int FrameCounter = 0;
  Movrakit::PlayMode PlayMode = Movrakit::PlayMode::Once;
  Movrakit::TimeMode TimeMode = Movrakit::TimeMode::Normal;
  Relaxed<bool> IsDelaying = false;
  bool IsInterval = false;
  bool IsInitialized = false;
  /// Direction of the current pass, and of the first.
  bool Forward = false;
  bool StartForward = false;
  bool CacheSingleMode = false;

 private:
  bool cachesTaken_ = false;  // CacheState ran in this use
  std::shared_ptr<Tweener> cacheSingle_;

 public:
  OnUpdateEvent OnUpdate;

  // Run-time state.
  /// The player that owns the animation, if any.
  Ref<MovraPlayer> TweenPlayer;
  TweenControlMode ControlMode = TweenControlMode::TweenManager;
  /// Passes done (Loop) or there-and-back cycles done (PingPong).
  Relaxed<int> LoopCounter = 0;
  float CurrentInterval = 0;
  float DelayTimer = 0;
  float IntervalTimer = 0;
  /// Set by a sub-animation tweener on the animation it drives.
  bool IsSubAnimation = false;
  bool CacheApplicationIsPlaying = false;
  bool CacheSupportGizmos = false;
  int CacheTweenerListCount = 0;
  float Delay = 0;

  // Authored fields (from content for a player's animation; from `Reset` and the setters for one made by code).
  /// A name by which code finds a player's animation.
  std::optional<std::string> Identifier;
  /// A forward `Play` starts backward.
  bool Backward = false;
  int PlayCount = 0;
  AutoPlayMode AutoPlay = AutoPlayMode::None;
  Movrakit::UpdateMode UpdateMode = Movrakit::UpdateMode::Update;
  float Interval = 0;
  float Interval2 = 0;
  Movrakit::PreSampleMode PreSampleMode = Movrakit::PreSampleMode::None;
  /// When a player's animation is handed back, destroy the player's object.
  bool AutoKill = false;
  /// With a single tweener, run for its speed-based duration instead of `Duration`.
  bool SpeedBased = false;
  /// The tweeners in sampling order; owned by the animation.
  std::vector<std::shared_ptr<Tweener>> TweenerList;

  OnStartEvent OnStart;
  OnPlayEvent OnPlay;
  OnLoopStartEvent OnLoopStart;
  OnLoopEndEvent OnLoopEnd;
  OnPauseEvent OnPause;
  OnResumeEvent OnResume;
  OnStopEvent OnStop;
  OnCompleteEvent OnComplete;

  // Authoring tools' state.
  bool FoldOut = true;
  bool FoldOutEvent = false;
  bool EnableIdentifier = false;
  Movrakit::EventType EventType = Movrakit::EventType::OnStart;

  // Control; each returns the animation.
  /// From None, Stopped or Completed: restarts the run (prepared at the next update) and registers with the manager;
  /// from Paused: continues. Fires `OnPlay`; nothing while Playing. Samples nothing.
  TweenAnimation& Play(bool forward = true);
  TweenAnimation& PlayForward() { return Play(true); }
  TweenAnimation& PlayBackward() { return Play(false); }
  TweenAnimation& Pause();
  TweenAnimation& Resume();
  /// Stopped (unless Completed), progress 0, `OnStop`, and removal from the manager at its next pass.
  TweenAnimation& Stop();
  void Complete();

  // Driving.
  /// One step: the delay, a pause between passes, or play and sampling, with the events of each.
  void Update(float deltaTime);
  void Initialize(bool isPreview);
  void CacheState();
  /// Gives every tweener its owner and prepares the active ones.
  void PreSample();
  /// Applies the state at a progress (0 is the start of the time line) without playing. Failures are reported and
  /// the animation removed from the manager.
  void Sample(float normalizedDuration);
  void StopSample();

  // Composition and reuse.
  /// Appends the tweener (moving it from its animation); nothing when it is here already.
  void AddTweener(Tweener& tweener);
  void RemoveTweener(Tweener& tweener);
  /// Restores the authored defaults, resets every tweener, and drops the code listeners of every event but OnStart.
  void Reset();
  virtual void ResetCallback();
  /// Called by the manager when it drops the animation: restores what sampling changed, then gives the animation
  /// and its tweeners to the pool, or leaves a player's animation with it (destroying its object with `AutoKill`).
  void DeSpawn();
  void SetDirty();
  void RecordObject();
  void RestoreObject();

  // Owner notifications (player components).
  virtual void OnCreate();
  virtual void OnActivate();
  virtual void OnFirstFrame();
  virtual void OnDeactivate();

  // Reads.
  bool SingleMode() const { return TweenerList.size() == 1; }
  Tweener* FirstTweener() const { return TweenerList.empty() ? nullptr : TweenerList.front().get(); }
  Tweener* LastTweener() const { return TweenerList.empty() ? nullptr : TweenerList.back().get(); }
  bool IsPlaying() const { return State == PlayState::Playing; }
  bool IsCompleted() const { return State == PlayState::Completed; }
  bool IsInProgress() const { return State == PlayState::Playing || State == PlayState::Paused; }
  /// PlayTimer / Duration.
  float Progress() const { return PlayTimer / Duration; }
  /// PlayTimer = clamp(value, 0, 1) × Duration.
  void SetProgressFraction(float value);
  float NormalizedProgress() const { return RuntimeNormalizedProgress; }
  void SetNormalizedProgressValue(float value) { RuntimeNormalizedProgress = value; }

  /// Counts the animation's uses from the pool; each `Movra::CreateTweenAnimation` begins a new one.
  uint32_t UseCount() const { return useCount_; }
  /// Whether the given use reached completion (an earlier one, or the current one so far). Uses far in the past count
  /// as completed.
  bool CompletedInUse(uint32_t use) const;
  /// Begins a new use: what `Movra::CreateTweenAnimation` calls after taking the animation from the pool.
  void BeginUse();

  // Setters; each returns the animation. Durations and the self scale are clamped to at least 1e-6, delays and
  // intervals to at least 0.
  TweenAnimation& SetIdentifier(std::optional<std::string> identifier);
  TweenAnimation& SetDuration(float duration);
  TweenAnimation& SetDelay(float delay);
  TweenAnimation& SetBackward(bool backward);
  /// Once also sets PlayCount 1.
  TweenAnimation& SetPlayMode(Movrakit::PlayMode playMode);
  /// 1 under Once; otherwise at least 0 (0 is without end).
  TweenAnimation& SetPlayCount(int playCount);
  TweenAnimation& SetPlayOnce();
  TweenAnimation& SetLoopCount(int playCount);
  TweenAnimation& SetLoopUnlimited();
  TweenAnimation& SetPingPongCount(int playCount);
  TweenAnimation& SetPingPongUnlimited();
  TweenAnimation& SetAutoPlay(AutoPlayMode autoPlay);
  TweenAnimation& SetUpdateMode(Movrakit::UpdateMode updateMode);
  TweenAnimation& SetInterval(float interval);
  TweenAnimation& SetInterval(float interval, float interval2);
  TweenAnimation& SetTimeMode(Movrakit::TimeMode timeMode);
  TweenAnimation& SetSelfScale(float selfScale);
  TweenAnimation& SetAutoKill(bool autoKill);
  TweenAnimation& SetPreSample(Movrakit::PreSampleMode preSampleMode);
  TweenAnimation& SetSpeedBased(bool speedBased = true);
  /// Duration = the latest end of a tweener's window, at least 1e-6.
  TweenAnimation& AdaptDuration();
  /// PlayTimer = progress (seconds), then `Update(0)`.
  TweenAnimation& SetProgress(float progress);
  TweenAnimation& SetNormalizedProgress(float normalizedProgress);
  TweenAnimation& SetOnPlay(Action callback);
  TweenAnimation& SetOnUpdate(Action callback);
  TweenAnimation& SetOnLoopStart(Action callback);
  TweenAnimation& SetOnLoopEnd(Action callback);
  TweenAnimation& SetOnPause(Action callback);
  TweenAnimation& SetOnResume(Action callback);
  TweenAnimation& SetOnStop(Action callback);
  TweenAnimation& SetOnComplete(Action callback);
  /// The tweener's Delay = Duration; Duration grows by the tweener's; then added.
  TweenAnimation& Append(Tweener& tweener);
  TweenAnimation& AppendInterval(float interval);
  TweenAnimation& Join(Tweener& tweener) { return Insert(0, tweener); }
  TweenAnimation& Insert(float delay, Tweener& tweener);

  /// The first tweener of class T (or derived), or null.
  template <class T>
  T* GetTweener() const;
  template <class T>
  std::vector<T*> GetTweeners() const;
  /// The target of the tweener at `index` when it animates a T (IndexOutOfRangeError outside the list).
  template <class T>
  TweenAnimation& SetTarget(int index, T* target);
  /// The target of every tweener that animates a T.
  template <class T>
  TweenAnimation& SetTarget(T* target);
  /// The i-th tweener that animates a T gets `targets[i]`, until the targets run out.
  template <class T>
  TweenAnimation& SetTarget(std::span<T* const> targets);

  REFLECT(TweenAnimation);

 private:
  friend class MovraManager;
  friend class AnimationSet;
  void ClearLoopFinished();
  void StartNextPass();

  uint32_t useCount_ = 0;
  uint64_t completedUses_ = 0;  // bit i: use (useCount_ - i) completed
  // Places in the manager's sets (add, remove, playing, pass) and the pass set joined, -1 for none.
  int32_t slots_[4] = {-1, -1, -1, -1};
  int8_t passSet_ = -1;
};

template <class T>
T* TweenAnimation::GetTweener() const {
  for (const auto& tweener : TweenerList) {
    if (auto* found = dynamic_cast<T*>(tweener.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> TweenAnimation::GetTweeners() const {
  std::vector<T*> found;
  for (const auto& tweener : TweenerList) {
    if (auto* match = dynamic_cast<T*>(tweener.get())) found.push_back(match);
  }
  return found;
}

template <class T>
TweenAnimation& TweenAnimation::SetTarget(int index, T* target) {
  Tweener& tweener = *Core::At(TweenerList, index);
  if (tweener.TargetType() == &Type::Of<T>()) tweener.SetTargetObject(target);
  return *this;
}

template <class T>
TweenAnimation& TweenAnimation::SetTarget(T* target) {
  for (const auto& tweener : TweenerList) {
    if (tweener->TargetType() == &Type::Of<T>()) tweener->SetTargetObject(target);
  }
  return *this;
}

template <class T>
TweenAnimation& TweenAnimation::SetTarget(std::span<T* const> targets) {
  size_t next = 0;
  for (const auto& tweener : TweenerList) {
    if (next >= targets.size()) break;
    if (tweener->TargetType() == &Type::Of<T>()) tweener->SetTargetObject(targets[next++]);
  }
  return *this;
}

}  // namespace Zyn::Movrakit
