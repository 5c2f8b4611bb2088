/*
 * Turns an event into one playback command on one animation. A pointer notification is compared
 * with the trigger's Type, a match calls OnTrigger, and that resolves Target to an animation and
 * applies Action to it. The target is looked up again on each trigger, so changing a reference or
 * the mode takes effect at the next event.
 */
#include "tween/engine/tween_trigger.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Movrakit {

// The asset creates its animation here, so a new asset has one to resolve to.
MovraAnimationAsset::MovraAnimationAsset() : Animation(std::make_shared<TweenAnimation>()) {
  Animation->ControlMode = TweenControlMode::Component;
}

// The pointer is borrowed: the player or asset keeps ownership, so use it at once rather than
// storing it. Only the reference chosen by Mode is read, and the other may stay set without
// effect.
TweenAnimation* TargetAnimationData::Animation() const {
  if (Mode == TargetAnimationMode::Component) {
    const MovraPlayer* player = Component.Get();
    return player ? player->Animation.get() : nullptr;
  }
  if (Mode == TargetAnimationMode::Asset) {
    const MovraAnimationAsset* asset = Asset.Get();
    return asset ? asset->Animation.get() : nullptr;
  }
  return nullptr;
}

void TargetAnimationData::Reset() {
  Mode = TargetAnimationMode::Component;
  Component = nullptr;
  Asset = nullptr;
}

void TweenTrigger::OnTrigger() {
  TweenAnimation* animation = Target.Animation();
  if (!animation) return;
  // An Action value outside the listed cases matches nothing and leaves the animation as it is.
  switch (Action) {
    case TriggerActionType::Play: animation->Play(true); break;
    case TriggerActionType::PlayBackward: animation->PlayBackward(); break;
    case TriggerActionType::Pause: animation->Pause(); break;
    case TriggerActionType::Resume: animation->Resume(); break;
    case TriggerActionType::Stop: animation->Stop(); break;
  }
}

void TweenTrigger::Reset() {
  Target.Reset();
  // Must follow Target.Reset(), which clears Component and selects Component mode; in the other
  // order the player found here would be lost.
  Target.Component = Owner().GetComponentInChildren<MovraPlayer>(true);
  Action = TriggerActionType::Play;
}

// Each handler tests Type itself, so the UI may send every notification; None and DoubleClick
// match no handler here.
void UIEventTrigger::OnPointerClick() {
  if (Type == UIEventType::Click) OnTrigger();
}
void UIEventTrigger::OnPointerDown() {
  if (Type == UIEventType::Down) OnTrigger();
}
void UIEventTrigger::OnPointerUp() {
  if (Type == UIEventType::Up) OnTrigger();
}
void UIEventTrigger::OnPointerEnter() {
  if (Type == UIEventType::Enter || Type == UIEventType::Hover) OnTrigger();
}
void UIEventTrigger::OnPointerExit() {
  if (Type == UIEventType::Leave) OnTrigger();
}

void Describe(TypeBuilder<MovraAnimationAsset>& type) {
  type.Name("MovraAnimationAsset", "Zyn.Movrakit").Module("Zyn").Field("Animation", &MovraAnimationAsset::Animation);
}

void Describe(TypeBuilder<TargetAnimationData>& type) {
  type.Name("TargetAnimationData", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Mode", &TargetAnimationData::Mode)
      .Field("Component", &TargetAnimationData::Component)
      .Field("Asset", &TargetAnimationData::Asset);
}

void Describe(TypeBuilder<TweenTrigger>& type) {
  type.Name("TweenTrigger", "Zyn.Movrakit")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Target", &TweenTrigger::Target)
      .Field("Action", &TweenTrigger::Action)
      .Method("OnTrigger", &TweenTrigger::OnTrigger);
}

void Describe(TypeBuilder<UIEventTrigger>& type) {
  type.Name("UIEventTrigger", "Zyn.Movrakit").Module("Zyn").Base<TweenTrigger>().Field("Type", &UIEventTrigger::Type);
}

}  // namespace Zyn::Movrakit
