/*
 * Runs one animation as a state machine driven by Update. Play marks a new run and hands the
 * animation to the manager; the first Update calls Initialize, and updates then go through delay,
 * passes and intervals, turning PlayTimer into a progress from 0 to 1 that Sample hands to the
 * tweeners. After the last pass Complete and Stop run in that order, and Stop has the manager drop
 * the animation. DeSpawn gives a pooled animation back with its tweeners, and BeginUse opens the
 * next use, so that CompletedInUse can still answer for earlier ones.
 */
#include "tween/engine/tween_animation.h"

#include <algorithm>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "tween/engine/movra_callback.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/movra_player.h"

namespace Zyn::Movrakit {

TweenAnimation::~TweenAnimation() {
  if (MovraManager* manager = MovraManager::Existing()) manager->Forget(*this);
  for (const auto& tweener : TweenerList) {
    // Tweeners are shared and may outlive this animation, so their links are cleared; one that is
    // now linked to another animation keeps that link.
    if (tweener->animation_ == this) tweener->animation_ = nullptr;
  }
}

TweenAnimation& TweenAnimation::Play(bool forward) {
  if (State == PlayState::Playing) return *this;
  // From a pause only the state changes, so the run goes on where it was and in its old direction,
  // whatever `forward` says. From the other states a new run begins, and its timers are reset by
  // the next Update, not here.
  if (State != PlayState::Paused) {
    IsInitialized = false;
    // Backward wins over the argument and does not cancel with it: Play(false) on a Backward
    // animation still runs backward.
    StartForward = forward && !Backward;
    for (const auto& tweener : TweenerList) tweener->SetPrepared(false);
    if (MovraManager* manager = MovraManager::Ins()) manager->AddTweenAnimation(*this);
  }
  State = PlayState::Playing;
  OnPlay.Invoke();
  return *this;
}

TweenAnimation& TweenAnimation::Pause() {
  if (State == PlayState::Playing) {
    State = PlayState::Paused;
    OnPause.Invoke();
  }
  return *this;
}

TweenAnimation& TweenAnimation::Resume() {
  if (State == PlayState::Paused) {
    State = PlayState::Playing;
    OnResume.Invoke();
  }
  return *this;
}

TweenAnimation& TweenAnimation::Stop() {
  // Update calls Stop right after Complete, and a completed animation has to keep that state.
  if (State != PlayState::Completed) State = PlayState::Stopped;
  RuntimeNormalizedProgress = 0;
  OnStop.Invoke();
  if (MovraManager* manager = MovraManager::Existing()) manager->RemoveTweenAnimation(*this);
  return *this;
}

void TweenAnimation::Complete() {
  State = PlayState::Completed;
  // Bit 0 stands for the current use; BeginUse shifts it up when the next one starts.
  completedUses_ |= 1;
  OnComplete.Invoke();
}

void TweenAnimation::ClearLoopFinished() {
  for (const auto& tweener : TweenerList) tweener->IsCurrentLoopFinished = false;
}

void TweenAnimation::StartNextPass() {
  OnLoopStart.Invoke();
  ClearLoopFinished();
}

void TweenAnimation::Update(float deltaTime) {
  // Read before the callbacks below, so a listener that changes SelfScale affects the next update,
  // not this one.
  const float scale = SelfScale;
  if (!IsInitialized) Initialize(false);
  if (FrameCounter == 0) {
    OnStart.Invoke();
    if (PlayMode != Movrakit::PlayMode::Once) OnLoopStart.Invoke();
  }
  const float dt = scale * deltaTime;

  if (IsDelaying) {
    DelayTimer += dt;
    PlayTimer = 0;
    // Time past the delay is not carried over, and playing starts with the next update: with a
    // Delay of 0.5 and steps of 0.2, the third step ends the delay at 0.6 and the fourth brings
    // PlayTimer to 0.2.
    if (DelayTimer >= Delay) IsDelaying = false;
    return;
  }
  if (IsInterval) {
    IntervalTimer += dt;
    // Nothing is sampled during an interval, so the end pose of the last pass stays. As with the
    // delay, surplus time is dropped.
    if (IntervalTimer < CurrentInterval) return;
    IsInterval = false;
    OnLoopStart.Invoke();
    return;
  }
  // While paused the timer stands still but the sampling below goes on, which lets SetProgress
  // move a paused animation.
  if (State == PlayState::Playing) {
    PlayTimer += dt;
    ++FrameCounter;
  }

  const float timer = PlayTimer;
  // With a RuntimeDuration of 0 this is false, so the division is not reached. With PlayTimer 0.5
  // and RuntimeDuration 2, progress is 0.25 forward and 0.75 backward.
  if (timer < RuntimeDuration) {
    const float progress = Forward ? timer / RuntimeDuration : (RuntimeDuration - timer) / RuntimeDuration;
    RuntimeNormalizedProgress = progress;
    Sample(progress);
    OnUpdate.Invoke();
    return;
  }

  ClearLoopFinished();
  // The last sample of a pass is exactly 1 or 0, however far the timer ran past the end.
  const float end = Forward ? 1.f : 0.f;
  switch (PlayMode) {
    case Movrakit::PlayMode::Once:
      RuntimeNormalizedProgress = end;
      Sample(end);
      Complete();
      Stop();
      return;
    case Movrakit::PlayMode::Loop:
      PlayTimer = 0;
      LoopCounter = LoopCounter + 1;
      RuntimeNormalizedProgress = end;
      Sample(end);
      // A PlayCount below 1 loops without end, which is how the -1 of SetLoopUnlimited works.
      if (PlayCount >= 1 && LoopCounter >= PlayCount) {
        OnLoopEnd.Invoke();
        Complete();
        Stop();
        return;
      }
      if (Interval > 0) {
        IntervalTimer = 0;
        IsInterval = true;
        CurrentInterval = Interval;
        return;
      }
      StartNextPass();
      return;
    case Movrakit::PlayMode::PingPong: {
      PlayTimer = 0;
      RuntimeNormalizedProgress = end;
      Sample(end);
      const bool finished = Forward;
      Forward = !finished;
      // Here `finished` is the direction of the pass just done. A loop is counted only after the
      // way back, so a PlayCount of 2 runs four passes and ends at the pose it started from.
      if (finished != StartForward) LoopCounter = LoopCounter + 1;
      if (PlayCount >= 1 && LoopCounter >= PlayCount) {
        OnLoopEnd.Invoke();
        Complete();
        Stop();
        return;
      }
      // Interval2 is the wait after the way out, Interval the wait after the way back.
      CurrentInterval = finished == StartForward ? Interval2 : Interval;
      if (CurrentInterval > 0) {
        IntervalTimer = 0;
        IsInterval = true;
        return;
      }
      StartNextPass();
      return;
    }
  }
}

void TweenAnimation::Initialize(bool isPreview) {
  CacheState();
  IsDelaying = false;
  IsInterval = false;
  DelayTimer = 0;
  PlayTimer = 0;
  IntervalTimer = 0;
  LoopCounter = 0;
  FrameCounter = 0;
  Forward = StartForward;
  // A speed-based duration comes from the one tweener, so SpeedBased has no effect outside single
  // mode. Duration itself stays as authored.
  RuntimeDuration = SingleMode() && SpeedBased ? TweenerList.front()->GetSpeedBasedDuration() : Duration;
  PreSample();
  if (!isPreview) {
    IsDelaying = Delay > 0;
    // A pause asked for before the first update holds.
    if (State != PlayState::Paused) State = PlayState::Playing;
  }
  IsInitialized = true;
}

void TweenAnimation::CacheState() {
  CacheApplicationIsPlaying = true;
  CacheSingleMode = SingleMode();
  // Sample walks this count, not the list's size, so a tweener added during a run waits for the
  // next CacheState.
  CacheTweenerListCount = static_cast<int>(TweenerList.size());
  cacheSingle_ = CacheSingleMode ? TweenerList.front() : nullptr;
  CacheSupportGizmos = std::any_of(TweenerList.begin(), TweenerList.end(),
                                   [](const std::shared_ptr<Tweener>& tweener) { return tweener->SupportGizmos(); });
  cachesTaken_ = true;
}

void TweenAnimation::PreSample() {
  // Walking by index lets the list grow while a tweener prepares itself. Inactive tweeners get
  // their link too, since a list filled directly has not gone through AddTweener.
  for (size_t i = 0; i < TweenerList.size(); ++i) {
    Tweener& tweener = *TweenerList[i];
    tweener.animation_ = this;
    if (tweener.Active) tweener.PreSample();
  }
}

void TweenAnimation::Sample(float normalizedDuration) {
  try {
    // Sampled before this use's first run: take the caches and prepare now, leaving the state alone.
    if (!cachesTaken_) {
      CacheState();
      PreSample();
    }
    bool valid = false;
    if (CacheSingleMode) {
      Tweener& tweener = *cacheSingle_;
      if (!tweener.animation_) tweener.animation_ = this;
      if (tweener.Active) {
        const float factor = tweener.GetFactor(normalizedDuration, valid);
        if (valid) tweener.Sample(factor);
      }
      return;
    }
    for (int i = 0; i < CacheTweenerListCount; ++i) {
      Tweener& tweener = *Core::At(TweenerList, i);
      if (!tweener.animation_) tweener.animation_ = this;
      if (!tweener.Active) continue;
      const float factor = tweener.GetFactor(normalizedDuration, valid);
      if (valid) tweener.Sample(factor);
    }
  } catch (const std::exception& error) {
    // A tweener's exception ends this animation alone: it goes to Report and the manager drops the
    // animation, instead of the exception leaving the update.
    MovraCallback::Report(error);
    if (MovraManager* manager = MovraManager::Existing()) manager->RemoveTweenAnimation(*this);
  }
}

void TweenAnimation::StopSample() {
  for (size_t i = 0; i < TweenerList.size(); ++i) TweenerList[i]->StopSample();
}

void TweenAnimation::AddTweener(Tweener& tweener) {
  if (tweener.animation_ == this) return;
  if (tweener.animation_) tweener.animation_->RemoveTweener(tweener);
  // shared_from_this needs the tweener to be held by a shared pointer already, as pooled ones are.
  TweenerList.push_back(tweener.shared_from_this());
  tweener.animation_ = this;
}

void TweenAnimation::RemoveTweener(Tweener& tweener) {
  const auto found = std::find_if(TweenerList.begin(), TweenerList.end(),
                                  [&](const std::shared_ptr<Tweener>& held) { return held.get() == &tweener; });
  if (found == TweenerList.end()) return;
  const std::shared_ptr<Tweener> keep = *found;  // the tweener may be held by this list alone
  TweenerList.erase(found);
  tweener.animation_ = nullptr;
}

// Settings go back to fixed values, and the tweeners stay in the list, reset in place. State is
// not touched but IsInitialized is, so an animation reset while playing starts its run anew at the
// next Update.
void TweenAnimation::Reset() {
  AutoPlay = AutoPlayMode::None;
  UpdateMode = Movrakit::UpdateMode::Update;
  Interval = 0;
  Interval2 = 0;
  IsInitialized = false;
  Duration = 1;
  Delay = 0;
  Backward = false;
  PlayMode = Movrakit::PlayMode::Once;
  PlayCount = 1;
  TimeMode = Movrakit::TimeMode::Normal;
  SelfScale = 1;
  PreSampleMode = Movrakit::PreSampleMode::Activate;
  AutoKill = false;
  SpeedBased = false;
  for (size_t i = 0; i < TweenerList.size(); ++i) TweenerList[i]->Reset();
  ResetCallback();
}

void TweenAnimation::ResetCallback() {
  OnPlay.Reset();
  OnLoopStart.Reset();
  OnLoopEnd.Reset();
  OnUpdate.Reset();
  OnPause.Reset();
  OnResume.Reset();
  OnStop.Reset();
  OnComplete.Reset();
}

void TweenAnimation::DeSpawn() {
  if (ControlMode == TweenControlMode::Component) {
    if (AutoKill) {
      if (MovraPlayer* player = TweenPlayer.Get()) Destroy(player->Owner());
    }
    return;
  }
  // The pool resets nothing, so links, list and cached tweener are cleared here, and the animation
  // itself goes back last. Tweeners the pool did not make are ignored by it and live on only if
  // someone else holds them.
  for (const auto& tweener : TweenerList) {
    tweener->animation_ = nullptr;
    Pool::DeSpawn(tweener.get());
  }
  TweenerList.clear();
  cacheSingle_.reset();
  Pool::DeSpawn(this);
}

// Authoring hooks: they matter only for previews outside play, and the game always plays.
void TweenAnimation::SetDirty() {}
void TweenAnimation::RecordObject() {}
void TweenAnimation::RestoreObject() {}

void TweenAnimation::OnCreate() {
  // Play poses nothing itself, and a Delay would hold the first sample back further, so the start
  // pose is set here at once. OnActivate and OnFirstFrame do the same at their own moments.
  if (PreSampleMode == Movrakit::PreSampleMode::Create) {
    PreSample();
    Sample(0);
  }
  if (AutoPlay == AutoPlayMode::Create) Play(true);
}

void TweenAnimation::OnActivate() {
  if (PreSampleMode == Movrakit::PreSampleMode::Activate) {
    PreSample();
    Sample(0);
  }
  // On reactivation this starts a stopped animation afresh but continues a paused one, since
  // OnDeactivate leaves a pause alone.
  if (AutoPlay == AutoPlayMode::Activate) Play(true);
}

void TweenAnimation::OnFirstFrame() {
  if (PreSampleMode == Movrakit::PreSampleMode::FirstFrame) {
    PreSample();
    Sample(0);
  }
  if (AutoPlay == AutoPlayMode::FirstFrame) Play(true);
}

void TweenAnimation::OnDeactivate() {
  if (State == PlayState::Playing) Stop();
}

void TweenAnimation::SetProgressFraction(float value) { PlayTimer = std::clamp(value, 0.f, 1.f) * Duration; }

bool TweenAnimation::CompletedInUse(uint32_t use) const {
  if (use > useCount_) return false;
  const uint32_t age = useCount_ - use;
  // The shift is made only for ages 0 to 63; older uses are taken as completed. With useCount_ at
  // 5, use 3 has age 2 and reads bit 2.
  if (age >= 64) return true;
  return (completedUses_ >> age) & 1;
}

void TweenAnimation::BeginUse() {
  ++useCount_;
  // Makes room at bit 0 for the new use, which starts as not completed.
  completedUses_ <<= 1;
  // Makes the first Sample of this use take new caches instead of walking with those of the last
  // use.
  cachesTaken_ = false;
  State = PlayState::None;
}

// Setters.

TweenAnimation& TweenAnimation::SetIdentifier(std::optional<std::string> identifier) {
  Identifier = std::move(identifier);
  return *this;
}
TweenAnimation& TweenAnimation::SetDuration(float duration) {
  Duration = std::max(duration, MinimumDuration);
  return *this;
}
TweenAnimation& TweenAnimation::SetDelay(float delay) {
  Delay = std::max(delay, 0.f);
  return *this;
}
TweenAnimation& TweenAnimation::SetBackward(bool backward) {
  Backward = backward;
  return *this;
}
TweenAnimation& TweenAnimation::SetPlayMode(Movrakit::PlayMode playMode) {
  PlayMode = playMode;
  if (playMode == Movrakit::PlayMode::Once) PlayCount = 1;
  return *this;
}
TweenAnimation& TweenAnimation::SetPlayCount(int playCount) {
  // The mode has to be set first: SetPlayCount(3) while the mode is Once stores 1. In the other
  // modes a negative count becomes 0, which loops without end.
  PlayCount = PlayMode == Movrakit::PlayMode::Once ? 1 : std::max(playCount, 0);
  return *this;
}
TweenAnimation& TweenAnimation::SetPlayOnce() {
  PlayMode = Movrakit::PlayMode::Once;
  PlayCount = 1;
  return *this;
}
TweenAnimation& TweenAnimation::SetLoopCount(int playCount) {
  PlayMode = Movrakit::PlayMode::Loop;
  PlayCount = playCount;
  return *this;
}
TweenAnimation& TweenAnimation::SetLoopUnlimited() { return SetLoopCount(-1); }
TweenAnimation& TweenAnimation::SetPingPongCount(int playCount) {
  PlayMode = Movrakit::PlayMode::PingPong;
  PlayCount = playCount;
  return *this;
}
TweenAnimation& TweenAnimation::SetPingPongUnlimited() { return SetPingPongCount(-1); }
TweenAnimation& TweenAnimation::SetAutoPlay(AutoPlayMode autoPlay) {
  AutoPlay = autoPlay;
  return *this;
}
TweenAnimation& TweenAnimation::SetUpdateMode(Movrakit::UpdateMode updateMode) {
  UpdateMode = updateMode;
  return *this;
}
TweenAnimation& TweenAnimation::SetInterval(float interval) {
  Interval = std::max(interval, 0.f);
  return *this;
}
TweenAnimation& TweenAnimation::SetInterval(float interval, float interval2) {
  Interval = std::max(interval, 0.f);
  Interval2 = std::max(interval2, 0.f);
  return *this;
}
TweenAnimation& TweenAnimation::SetTimeMode(Movrakit::TimeMode timeMode) {
  TimeMode = timeMode;
  return *this;
}
TweenAnimation& TweenAnimation::SetSelfScale(float selfScale) {
  SelfScale = std::max(selfScale, MinimumDuration);
  return *this;
}
TweenAnimation& TweenAnimation::SetAutoKill(bool autoKill) {
  AutoKill = autoKill;
  return *this;
}
TweenAnimation& TweenAnimation::SetPreSample(Movrakit::PreSampleMode preSampleMode) {
  PreSampleMode = preSampleMode;
  return *this;
}
TweenAnimation& TweenAnimation::SetSpeedBased(bool speedBased) {
  SpeedBased = speedBased;
  return *this;
}
TweenAnimation& TweenAnimation::AdaptDuration() {
  float duration = MinimumDuration;
  for (const auto& tweener : TweenerList) duration = std::max(duration, tweener->TotalDuration());
  Duration = duration;
  return *this;
}
TweenAnimation& TweenAnimation::SetProgress(float progress) {
  // On an initialized animation outside a delay or interval, a value of RuntimeDuration or more
  // ends the pass just as time would, callbacks included.
  PlayTimer = progress;
  Update(0);
  return *this;
}
TweenAnimation& TweenAnimation::SetNormalizedProgress(float normalizedProgress) {
  return SetProgress(std::clamp(normalizedProgress, 0.f, 1.f) * RuntimeDuration);
}
TweenAnimation& TweenAnimation::SetOnPlay(Action callback) {
  OnPlay.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnUpdate(Action callback) {
  OnUpdate.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnLoopStart(Action callback) {
  OnLoopStart.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnLoopEnd(Action callback) {
  OnLoopEnd.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnPause(Action callback) {
  OnPause.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnResume(Action callback) {
  OnResume.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnStop(Action callback) {
  OnStop.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::SetOnComplete(Action callback) {
  OnComplete.AddListener(std::move(callback));
  return *this;
}
TweenAnimation& TweenAnimation::Append(Tweener& tweener) {
  // The delay takes the old Duration before it grows: from 1, appending lengths of 0.5 and then 2
  // gives delays of 1 and 1.5 and a Duration of 3.5.
  tweener.Delay = Duration;
  Duration += tweener.Duration;
  AddTweener(tweener);
  return *this;
}
TweenAnimation& TweenAnimation::AppendInterval(float interval) {
  // A gap at the end lasts only until AdaptDuration or Insert, which work Duration out from the
  // tweeners alone.
  Duration += interval;
  return *this;
}
TweenAnimation& TweenAnimation::Insert(float delay, Tweener& tweener) {
  tweener.Delay = delay;
  AddTweener(tweener);
  return AdaptDuration();
}

void Describe(TypeBuilder<TweenAnimation>& type) {
  type.Name("TweenAnimation", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Identifier", &TweenAnimation::Identifier)
      .Field("Duration", &TweenAnimation::Duration)
      .Field("Delay", &TweenAnimation::Delay)
      .Field("Backward", &TweenAnimation::Backward)
      .Field("PlayMode", &TweenAnimation::PlayMode)
      .Field("PlayCount", &TweenAnimation::PlayCount)
      .Field("AutoPlay", &TweenAnimation::AutoPlay)
      .Field("UpdateMode", &TweenAnimation::UpdateMode)
      .Field("Interval", &TweenAnimation::Interval)
      .Field("Interval2", &TweenAnimation::Interval2)
      .Field("TimeMode", &TweenAnimation::TimeMode)
      .Field("SelfScale", &TweenAnimation::SelfScale)
      .Field("PreSampleMode", &TweenAnimation::PreSampleMode)
      .Field("AutoKill", &TweenAnimation::AutoKill)
      .Field("SpeedBased", &TweenAnimation::SpeedBased)
      .Field("TweenerList", &TweenAnimation::TweenerList)
      .Field("OnStart", &TweenAnimation::OnStart)
      .Field("OnPlay", &TweenAnimation::OnPlay)
      .Field("OnLoopStart", &TweenAnimation::OnLoopStart)
      .Field("OnLoopEnd", &TweenAnimation::OnLoopEnd)
      .Field("OnUpdate", &TweenAnimation::OnUpdate)
      .Field("OnPause", &TweenAnimation::OnPause)
      .Field("OnResume", &TweenAnimation::OnResume)
      .Field("OnStop", &TweenAnimation::OnStop)
      .Field("OnComplete", &TweenAnimation::OnComplete)
      .Field("FoldOut", &TweenAnimation::FoldOut)
      .Field("FoldOutEvent", &TweenAnimation::FoldOutEvent)
      .Field("EnableIdentifier", &TweenAnimation::EnableIdentifier)
      .Field("EventType", &TweenAnimation::EventType);
}

}  // namespace Zyn::Movrakit
