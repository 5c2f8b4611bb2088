#include "tween/engine/movra_manager.h"

#include <algorithm>
#include <string>

#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "tween/engine/movra_callback.h"
#include "tween/engine/movra_setting.h"
#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {
namespace {

MovraManager* instance = nullptr;
bool quitting = false;

constexpr int PassOf(UpdateMode mode) { return static_cast<int>(mode); }

// Real seconds per fixed step: the step is game time, which the time scale stretches.
float UnscaledFixedStep() {
  const float scale = Time::TimeScale();
  return scale > 0 ? Time::FixedStep / scale : Time::FixedStep;
}

// Asks for the first `lines` cache lines of an object.
void Prefetch(const void* object, int lines) {
  const char* bytes = static_cast<const char*>(object);
  if (!bytes) return;
  for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + 64 * line);
}

}  // namespace

MovraManager::MovraManager() = default;

MovraManager::~MovraManager() {
  if (instance == this) instance = nullptr;
  // Animations that outlive the manager must not reach back into it.
  for (AnimationSet* set : {&adding_, &removing_, &playing_}) set->Clear();
  for (AnimationSet& set : passes_) set.Clear();
}

MovraManager* MovraManager::Existing() { return instance; }

bool MovraManager::ApplicationIsQuitting() { return quitting; }

MovraManager* MovraManager::Ins() {
  if (quitting) return nullptr;
  if (instance) return instance;
  if (auto* found = FindObjectOfType<MovraManager>()) {
    instance = found;
    return instance;
  }
  // The setting asks whether to show the manager in the hierarchy; nothing here hides objects, so it is only read.
  (void)MovraSetting::Ins().ShowManagerInHierarchy;
  SceneObject& object = SceneObject::Create("Movra");
  KeepAcrossScenes(object);
  instance = &object.AddComponent<MovraManager>();
  return instance;
}

void MovraManager::OnCreate() {
  if (!instance) instance = this;
  StartRoutine(AfterFixedStepPasses(Ref<MovraManager>(this)));
  StartRoutine(EndOfFramePasses(Ref<MovraManager>(this)));
}

void MovraManager::OnDestroy() {
  quitting = true;
  if (instance == this) instance = nullptr;
}

const AnimationSet& MovraManager::UpdateList(Movrakit::UpdateMode mode) const {
  return passes_[std::clamp(PassOf(mode), 0, 4)];
}

void MovraManager::AddTweenAnimation(TweenAnimation& animation) {
  if (adding_.Contains(animation)) return;
  removing_.Remove(animation);
  adding_.Add(animation);
}

void MovraManager::RemoveTweenAnimation(TweenAnimation& animation) {
  if (removing_.Contains(animation)) return;
  adding_.Remove(animation);
  removing_.Add(animation);
}

void MovraManager::AddTweener(Tweener& tweener) { AddTweenAnimation(tweener.RequireAnimation()); }

void MovraManager::RemoveTweener(Tweener& tweener) { RemoveTweenAnimation(tweener.RequireAnimation()); }

void MovraManager::Forget(TweenAnimation& animation) {
  adding_.Remove(animation);
  removing_.Remove(animation);
  playing_.Remove(animation);
  if (animation.passSet_ >= 0) passes_[animation.passSet_].Remove(animation);
  animation.passSet_ = -1;
  for (TweenAnimation*& walked : walk_) {
    if (walked == &animation) walked = nullptr;
  }
}

void MovraManager::HandBack(TweenAnimation& animation) {
  // Each tweener restores what it changed; one that fails is reported and the others still run.
  for (size_t i = 0; i < animation.TweenerList.size(); ++i) {
    try {
      animation.TweenerList[i]->StopSample();
    } catch (const std::exception& error) {
      MovraCallback::Report(error);
    }
  }
  try {
    animation.DeSpawn();
  } catch (const std::exception& error) {
    MovraCallback::Report(error);
  }
}

void MovraManager::SyncPlayingList() {
  if (!removing_.Empty()) {
    // Taken out of the set first: a hand-back may ask for new removals, which the next pass applies.
    walk_.clear();
    for (int i = 0; i < removing_.Size(); ++i) {
      if (TweenAnimation* animation = removing_.At(i)) walk_.push_back(animation);
    }
    removing_.Clear();
    for (size_t i = 0; i < walk_.size(); ++i) {
      TweenAnimation* animation = walk_[i];
      if (!animation) continue;
      playing_.Remove(*animation);
      if (animation->passSet_ >= 0) passes_[animation->passSet_].Remove(*animation);
      animation->passSet_ = -1;
      // Played again by a callback of an earlier hand-back: it stays.
      if (adding_.Contains(*animation)) continue;
      HandBack(*animation);
    }
    walk_.clear();
    playing_.Compact();
    for (AnimationSet& set : passes_) set.Compact();
  }
  if (!adding_.Empty()) {
    for (int i = 0; i < adding_.Size(); ++i) {
      TweenAnimation* animation = adding_.At(i);
      if (!animation) continue;
      playing_.Add(*animation);
      const int pass = std::clamp(PassOf(animation->UpdateMode), 0, 4);
      if (animation->passSet_ != pass) {
        if (animation->passSet_ >= 0) passes_[animation->passSet_].Remove(*animation);
        passes_[pass].Add(*animation);
        animation->passSet_ = static_cast<int8_t>(pass);
      }
    }
    adding_.Clear();
    for (AnimationSet& set : passes_) set.Compact();
  }
}

void MovraManager::RunPass(int mode, float scaled, float unscaled, float smooth) {
  SyncPlayingList();
  AnimationSet& set = passes_[mode];
  // Animations joining this set during the walk join at the next pass, since only a sync adds to it.
  const int size = set.Size();
  for (int i = 0; i < size; ++i) {
    // Animations live apart in memory: ask for the next ones early, so that their state is at hand when needed.
    if (i + 4 < size) Prefetch(set.At(i + 4), 2);
    if (i + 2 < size) {
      if (const TweenAnimation* next = set.At(i + 2)) Prefetch(next->cacheSingle_.get(), 5);
    }
    TweenAnimation* animation = set.At(i);
    if (!animation) continue;
    float delta;
    switch (animation->TimeMode) {
      case TimeMode::Normal: delta = scaled; break;
      case TimeMode::UnScaled: delta = unscaled; break;
      case TimeMode::Smooth: delta = smooth; break;
      default: delta = 0; break;
    }
    try {
      animation->Update(delta);
    } catch (const std::exception& error) {
      MovraCallback::Report(error);
      RemoveTweenAnimation(*animation);
    }
  }
}

void MovraManager::OnFrame() {
  if (passes_[PassOf(UpdateMode::Update)].Empty()) return;
  RunPass(PassOf(UpdateMode::Update), Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::SmoothDeltaTime());
}

void MovraManager::OnLateFrame() {
  if (passes_[PassOf(UpdateMode::LateUpdate)].Empty()) return;
  RunPass(PassOf(UpdateMode::LateUpdate), Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::SmoothDeltaTime());
}

void MovraManager::OnFixedStep() {
  if (passes_[PassOf(UpdateMode::FixedUpdate)].Empty()) return;
  RunPass(PassOf(UpdateMode::FixedUpdate), Time::FixedStep, UnscaledFixedStep(), Time::SmoothDeltaTime());
}

Routine MovraManager::AfterFixedStepPasses(Ref<MovraManager> manager) {
  constexpr int pass = PassOf(UpdateMode::WaitForFixedUpdate);
  co_yield WaitForFixedStep();
  for (;;) {
    if (!manager) co_return;
    if (manager->passes_[pass].Empty()) {
      // Nothing to update: pass once a frame anyway, so that requests are applied while nothing plays.
      co_yield nullptr;
      if (!manager) co_return;
    }
    manager->RunPass(pass, Time::FixedStep, UnscaledFixedStep(), Time::FixedStep);
    co_yield WaitForFixedStep();
  }
}

Routine MovraManager::EndOfFramePasses(Ref<MovraManager> manager) {
  constexpr int pass = PassOf(UpdateMode::WaitForEndOfFrame);
  co_yield WaitForEndOfFrame();
  for (;;) {
    if (!manager) co_return;
    if (manager->passes_[pass].Empty()) {
      co_yield nullptr;
      if (!manager) co_return;
    }
    manager->RunPass(pass, Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::SmoothDeltaTime());
    co_yield WaitForEndOfFrame();
  }
}

void MovraManager::PerformanceTest(const Action& action) {
  const double before = Time::RealtimeSinceStartupAsDouble();
  action();
  const double milliseconds = (Time::RealtimeSinceStartupAsDouble() - before) * 1000;
  Log::Message("Time : " + DoubleToString(milliseconds));
}

void Describe(TypeBuilder<MovraManager>& type) {
  type.Name("MovraManager", "Zyn.Movrakit").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Movrakit
