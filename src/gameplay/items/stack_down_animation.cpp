/*
 * Plays a show in which chips pile up and then slide out along z, while the last one sets off the
 * rainbow's markers. StackDownAnimation::Init finds the rainbow and has to run before
 * StartAnimation unless Rainbow is already set. StartAnimation starts the routine Run, which
 * spawns the chips, gives each a tween and then waits a computed time instead of watching the
 * tweens. The last chip's tween calls EndlessRainbow::Animation for the markers it passes, with
 * litIndex_ keeping a marker from flashing twice in one run.
 */
#include "gameplay/items/stack_down_animation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/routines/waits.h"
#include "game/level/level.h"
#include "gameplay/player/player.h"
#include "runtime/pool/entity_pool.h"
#include "tween/api/movra_values.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;

void EndlessRainbow::OnCreate() {
  GameEntity::OnCreate();
  // Index always follows the place in the list, whatever value the entry held before.
  for (size_t i = 0; i < RainbowList.size(); ++i) RainbowList[i].Index = int(i);
}

void EndlessRainbow::Animation(int index) {
  if (RainbowList.empty()) return;
  const RainbowData& data = RainbowList[size_t(std::clamp(index, 0, int(RainbowList.size()) - 1))];
  const Core::Ref<Engine::Renderer> renderer = data.Renderer;
  const int slot = MaterialIndex;
  const std::string property = MaterialProperty;
  // Captures copies instead of this, so a running flash does not depend on the EndlessRainbow
  // object and stops writing once the renderer is gone.
  auto write = [renderer, slot, property](float v) {
    if (!renderer) return;
    Engine::MaterialPropertyBlock block;
    // The current block is read first so that the other properties set on this material slot
    // survive the write.
    renderer->GetPropertyBlock(block, slot);
    block.SetFloat(property, v);
    renderer->SetPropertyBlock(block, slot);
  };
  // Two tweens make one flash. With Duration 0.5 and MaterialValue (0, 1), the value rises from 0
  // to 1 in the first 0.25 seconds, and the delayed second tween brings it back to 0 by 0.5.
  Movra::Value(MaterialValue.x, MaterialValue.y, Duration * 0.5f, write);
  Movra::Value(MaterialValue.y, MaterialValue.x, Duration * 0.5f, write).SetDataDelay(Duration * 0.5f);
  // Listeners are told as the flash starts. They get a reference into RainbowList, so they must
  // change neither that list nor OnRainbow during the call.
  for (const auto& listener : OnRainbow) {
    if (listener) listener(data);
  }
}

// Without MarkerTrans the list ends up empty, and Animation then does nothing. With StartValue 1
// and IntervalValue 0.2 the markers get the values 1, 1.2, 1.4 and so on.
void EndlessRainbow::Cache() {
  RainbowList.clear();
  if (!MarkerTrans) return;
  for (Engine::Renderer* renderer : MarkerTrans->Owner().GetComponentsInChildren<Engine::Renderer>(true)) {
    RainbowData data;
    data.Index = int(RainbowList.size());
    data.Renderer = renderer;
    data.Value = StartValue + IntervalValue * float(data.Index);
    RainbowList.push_back(data);
  }
}

// Without a level the search covers this object's own children. Only the follower's z is set to
// the start; its x and y stay as placed. With WithRainbow off, Rainbow is left as it is.
void StackDownAnimation::Init(Engine::Transform* level) {
  if (!WithRainbow) return;
  Rainbow = level ? level->Owner().GetComponentInChildren<EndlessRainbow>(true)
                  : Owner().GetComponentInChildren<EndlessRainbow>(true);
  if (Rainbow && Rainbow->FollowDummy && Rainbow->StartPos) {
    Core::Vector3 follow = Rainbow->FollowDummy->Position();
    follow.z = Rainbow->StartPos->Position().z;
    Rainbow->FollowDummy->SetPosition(follow);
  }
}

void StackDownAnimation::StartAnimation(Core::Ref<Engine::SceneObject> chipTemplate,
                                        std::vector<Core::Ref<Core::Object>> list,
                                        std::function<void(Core::Object*)> onOverlay, Core::Action onDone) {
  StartRoutine(Run(Core::Ref<StackDownAnimation>(this), std::move(chipTemplate), std::move(list), std::move(onOverlay),
                   std::move(onDone)));
}

// A static routine that takes its arguments by value: they live in the routine's own frame and
// stay valid across the waits, while self is tested to see whether the object still exists.
Engine::Routine StackDownAnimation::Run(Core::Ref<StackDownAnimation> self, Core::Ref<Engine::SceneObject> chipTemplate,
                                        std::vector<Core::Ref<Core::Object>> list,
                                        std::function<void(Core::Object*)> onOverlay, Core::Action onDone) {
  Zyn::Pool::EntityPool* pool = GamePool();
  // Rainbow is needed even with WithRainbow off, because StartPos comes from it. Leaving here does
  // not call onDone.
  if (!self || !self->Rainbow || !self->Rainbow->StartPos || !pool || !chipTemplate) co_return;
  const Core::Vector3 start = self->Rainbow->StartPos->Position();
  const int count = int(list.size());
  std::vector<Core::Ref<Engine::SceneObject>> chips;
  for (int i = 0; i < count; ++i) {
    ::Level* level = ::Level::Current();
    Engine::SceneObject& chip = pool->Spawn(chipTemplate, level ? level->Trans : nullptr);
    chip.GetTransform().SetLocalScale({self->Scale, self->Scale, self->Scale});
    // Piles the chips upwards: with Height 0.5, the third chip (i = 2) sits 1.0 above the start.
    chip.GetTransform().SetPosition(start + Core::Vector3(0, float(i) * self->Height, 0));
    chips.emplace_back(&chip);
    if (onOverlay) onOverlay(list[size_t(i)].Get());
    // Waits after every even index, so chip 0 comes alone and the rest in pairs; five chips make
    // three waits.
    if (i % 2 == 0) co_yield Engine::WaitForSeconds(self->SpawnInterval);
    if (!self) co_return;
  }
  // The items are not needed after their overlay call, so their references are released before the
  // long part of the show. From here on only count is used.
  list.clear();
  if (!self->PlayerAnimation.empty()) {
    if (Player* main = Player::Main()) main->Play(self->PlayerAnimation);
    co_yield Engine::WaitForSeconds(self->PlayerAnimationDuration);
    if (!self) co_return;
  }
  // The absolute value keeps the durations positive when DumpDistance is negative.
  const float distance = std::fabs(float(count) * self->DumpDistance);
  // Reset for each run, or markers lit in an earlier one would stay dark.
  self->litIndex_ = -1;
  for (int u = 0; u < count; ++u) {
    const Core::Ref<Engine::SceneObject> chip = chips[size_t(u)];
    if (!chip) continue;
    const Core::Vector3 from = chip->GetTransform().Position();
    const Core::Vector3 endPos = start + Core::Vector3(0, 0, float(u) * self->DumpDistance);
    const Core::Vector3 endPosRand =
        endPos + Core::Vector3(Zyn::Util::RandUtil::RandFloat(-self->RandPos, self->RandPos), 0,
                               Zyn::Util::RandUtil::RandFloat(-self->RandPos, self->RandPos));
    const bool last = u == count - 1;
    // The tweens start together, and later chips just take longer. With 10 chips, DumpDistance 1,
    // DumpSpeed 5 and Delay 0.1, chip 0 takes 2.0 seconds and chip 9 takes 2.9. A DumpSpeed of 0
    // leaves only the delay part.
    const float duration = (self->DumpSpeed > 0 ? distance / self->DumpSpeed : 0) + self->Delay * float(u);
    auto& tween = Movra::Value(0.0f, 1.0f, duration, [self, chip, from, endPos, endPosRand, last](float v) {
      if (!self || !chip) return;
      // A curve without keys has a plain default: linear progress for DumpCurve, and no random
      // offset for OffsetCurve.
      const float d = self->DumpCurve.Keys().empty() ? v : self->DumpCurve.Evaluate(v);
      const float o = self->OffsetCurve.Keys().empty() ? 0 : self->OffsetCurve.Evaluate(v);
      // Both inner blends share the progress d; o then chooses between the exact row position (0)
      // and the scattered one (1). Being unclamped, curve values above 1 carry a chip past its
      // target.
      const Core::Vector3 position = Core::Vector3::LerpUnclamped(Core::Vector3::LerpUnclamped(from, endPos, d),
                                                                  Core::Vector3::LerpUnclamped(from, endPosRand, d), o);
      chip->GetTransform().SetPosition(position);
      EndlessRainbow* rainbow = self->Rainbow.Get();
      if (!last || !self->WithRainbow || !rainbow) return;
      if (rainbow->FollowDummy) {
        Core::Vector3 follow = rainbow->FollowDummy->Position();
        follow.z = position.z;
        rainbow->FollowDummy->SetPosition(follow);
      }
      // Goes through the whole list because one frame can pass several markers. A marker flashes
      // only if its index is above the last one lit, so the list should run in order of rising z.
      for (size_t i = 0; i < rainbow->RainbowList.size(); ++i) {
        const RainbowData& marker = rainbow->RainbowList[i];
        if (marker.Renderer && position.z > marker.Renderer->GetTransform().Position().z && self->litIndex_ < int(i)) {
          self->litIndex_ = int(i);
          rainbow->Animation(int(i));
        }
      }
    });
    if (last) {
      tween.SetOnStop([self, chip] {
        ::Level* level = ::Level::Current();
        if (self && chip) SpawnFx(self->WinFx, level ? level->Trans : nullptr, chip->GetTransform().Position());
      });
    }
  }
  // Uses Delay * count, one Delay more than the last chip's own share, so the wait outlasts the
  // tweens: 3.0 against 2.9 seconds in the example above, plus WaitForWin. With no items, only
  // WaitForWin remains.
  co_yield Engine::WaitForSeconds(self->WaitForWin + (self->DumpSpeed > 0 ? distance / self->DumpSpeed : 0) +
                                  self->Delay * float(count));
  // Held by the routine itself, so this call does not need self after the wait.
  if (onDone) onDone();
  co_yield nullptr;
}

void Describe(Core::TypeBuilder<RainbowData>& type) {
  type.Name("RainbowData")
      .Module("Game")
      .Field("Index", &RainbowData::Index)
      .Field("Renderer", &RainbowData::Renderer)
      .Field("Value", &RainbowData::Value);
}
// MarkerTrans is registered under the name RendererTrans, so access by name has to use that one.
// OnRainbow is not registered.
void Describe(Core::TypeBuilder<EndlessRainbow>& type) {
  type.Name("EndlessRainbow")
      .Module("Game")
      .Base<GameEntity>()
      .Field("StartPos", &EndlessRainbow::StartPos)
      .Field("FollowDummy", &EndlessRainbow::FollowDummy)
      .Field("RendererTrans", &EndlessRainbow::MarkerTrans)
      .Field("MaterialIndex", &EndlessRainbow::MaterialIndex)
      .Field("MaterialProperty", &EndlessRainbow::MaterialProperty)
      .Field("MaterialValue", &EndlessRainbow::MaterialValue)
      .Field("Duration", &EndlessRainbow::Duration)
      .Field("StartValue", &EndlessRainbow::StartValue)
      .Field("IntervalValue", &EndlessRainbow::IntervalValue)
      .Field("RainbowList", &EndlessRainbow::RainbowList);
}
void Describe(Core::TypeBuilder<StackDownAnimation>& type) {
  type.Name("StackDownAnimation")
      .Module("Game")
      .Base<GameEntity>()
      .Field("PlayerAnimation", &StackDownAnimation::PlayerAnimation)
      .Field("PlayerAnimationDuration", &StackDownAnimation::PlayerAnimationDuration)
      .Field("Height", &StackDownAnimation::Height)
      .Field("Scale", &StackDownAnimation::Scale)
      .Field("SpawnInterval", &StackDownAnimation::SpawnInterval)
      .Field("DumpDistance", &StackDownAnimation::DumpDistance)
      .Field("RandPos", &StackDownAnimation::RandPos)
      .Field("DumpCurve", &StackDownAnimation::DumpCurve)
      .Field("OffsetCurve", &StackDownAnimation::OffsetCurve)
      .Field("DumpSpeed", &StackDownAnimation::DumpSpeed)
      .Field("Delay", &StackDownAnimation::Delay)
      .Field("WinFx", &StackDownAnimation::WinFx)
      .Field("WaitForWin", &StackDownAnimation::WaitForWin)
      .Field("WithRainbow", &StackDownAnimation::WithRainbow)
      .Field("Rainbow", &StackDownAnimation::Rainbow);
}
