/*
 * Runs a refusal as a countdown in left_, which is also the flag that one is being shown. A
 * refused click or a direct Refuse starts it, each frame moves the object around its remembered
 * position, and Settle puts it back when time runs out or the object is disabled.
 */
#include "ui/widgets/ui_refused_tap.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "ui/common/pello_sdk.h"
#include "ui/hud/hud_util.h"

namespace {

constexpr Core::Color kRefusedRed{1.f, 0.35f, 0.3f, 1.f};

}  // namespace

void UIRefusedTap::OnStart() {
  if (!Target) Target = Core::Ref<Engine::Selectable>(Owner().GetComponent<Engine::Selectable>());
  // Comes after the Target lookup, since the fallback graphic belongs to the selectable just
  // found.
  if (!Flash && Target) Flash = Core::Ref<Engine::Graphic>(Target->TargetGraphic());
}

void UIRefusedTap::OnPointerClick(Engine::PointerEventData& data) {
  if (data.button != Engine::PointerButton::Left) return;
  const Engine::Selectable* target = Target.Get();
  if (!target || target->IsInteractable()) return;
  Refuse();
}

void UIRefusedTap::Refuse() {
  // The position is remembered only when no shake is running; a second tap in mid-shake restarts
  // the time but must not take the shifted position as rest.
  if (!Refusing()) rest_ = GetTransform().LocalPosition();
  left_ = ShakeDuration;
  if (Engine::Graphic* flash = Flash.Get()) {
    // The zero duration makes the graphic red at once; the second fade then takes the length of
    // the shake.
    flash->CrossFadeColor(kRefusedRed, 0, true, true);
    // Back to the tint that the refusing selectable shows.
    Core::Color back{1, 1, 1, 1};
    // Only a ColorTint selectable has a disabled tint to return to; with another transition, or no
    // selectable, the fade ends at white.
    if (const Engine::Selectable* target = Target.Get();
        target && target->transition == Engine::SelectableTransition::ColorTint) {
      const Engine::ColorBlock& colors = target->Colors();
      back = colors.disabledColor * colors.colorMultiplier;
    }
    flash->CrossFadeColor(back, ShakeDuration, true, true);
  }
  HudUtil::PlaySound(&AudioSetting::ButtonClickFx);
  if (!Message.empty()) PelloSDK::ShowToastText(Message, 1.5f);
}

void UIRefusedTap::OnFrame() {
  if (!Refusing()) return;
  left_ -= Engine::Time::UnscaledDeltaTime();
  // ShakeDuration is a public field that can become 0 during a shake; stopping here keeps it from
  // being a divisor below.
  if (left_ <= 0 || ShakeDuration <= 0) {
    Settle();
    return;
  }
  // Three swings that die away.
  const float done = 1.f - left_ / ShakeDuration;
  // The sine passes three full periods as done goes from 0 to 1, while the factor 1 - done shrinks
  // the swing. With a width of 14, the first peak at done = 1/12 is 14 * 11/12, about 12.8.
  const float offset = ShakeWidth * (1.f - done) * std::sin(done * 6.f * std::numbers::pi_v<float>);
  GetTransform().SetLocalPosition(rest_ + Core::Vector3{offset, 0, 0});
}

void UIRefusedTap::OnDisable() {
  // Without this the object would stay shifted while disabled.
  if (Refusing()) Settle();
}

void UIRefusedTap::Settle() {
  left_ = 0;
  GetTransform().SetLocalPosition(rest_);
}

void Describe(Core::TypeBuilder<UIRefusedTap>& type) {
  type.Name("UIRefusedTap")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("Target", &UIRefusedTap::Target)
      .Field("Flash", &UIRefusedTap::Flash)
      .Field("Message", &UIRefusedTap::Message)
      .Field("ShakeWidth", &UIRefusedTap::ShakeWidth)
      .Field("ShakeDuration", &UIRefusedTap::ShakeDuration)
      .Method("Refuse", &UIRefusedTap::Refuse);
}
