/*
 * Gives a buff on contact, or offers it through a window. ItemBuff passes its settings straight to
 * the player's buff component, while ItemRvBuff overrides the effect to open the window. Leaving
 * the item starts two delayed calls, one that closes the window and one that retires the item.
 * They share isShow, _lastShowTime and Active with the contact methods, and they check them when
 * they run, not when they are scheduled.
 */
#include "gameplay/items/item_buff.h"

#include "engine/scene/time.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "gameplay/ab_flag.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_state.h"
#include "gameplay/sound.h"
#include "ui/framework/ui_controller.h"

namespace Schedule = Zyn::Extension::ScheduleExtension;

namespace {

bool InGaming() { return GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming; }

}  // namespace

void ItemBuff::OnTargetEffect(Player* player) {
  if (player) player->Buff->AddBuff(Type.Type(), Duration, Args, Assets, Curves);
}

void ItemRvBuff::Init() {
  // The flags are set again on each Init, so a reused item plays its sound and accepts contacts
  // once more.
  ItemBuff::Init();
  isFirstEnter = true;
  isFly = false;
}

void ItemRvBuff::OnEnter(Player* target) {
  // Returning before the base call keeps a disabled or already taken buff from starting a contact
  // at all.
  if (PlayerBuff::IsDisabled(Type.Type()) || isFly) return;
  if (isFirstEnter) {
    Sound::PlayOneShot(Sound::Group::SE, AudioSetting::Ins().SuperItemFx, 1);
    isFirstEnter = false;
  }
  ItemBuff::OnEnter(target);
}

void ItemRvBuff::OnStay(Player* target) {
  ItemBuff::OnStay(target);
  isShow = true;
}

void ItemRvBuff::OnTargetEffect(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  // Limits how often a lasting contact opens the window: with an interval of 1, a call 0.6 s after
  // the last accepted one is dropped.
  if (now - _lastShowTime < _showInterval) return;
  // Stamped before the flag check, so a contact turned away there starts the interval too.
  _lastShowTime = now;
  if (ABFlag(&ABTestSetting::NewSuperItem) && EffectCounter <= 1) return;
  ShowWindow();
}

void ItemRvBuff::OnTargetExit(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  isShow = false;
  const Core::Ref<ItemRvBuff> self(this);
  _hideUiCo = Schedule::ExecuteDelay(
      this,
      [self] {
        if (!self || !InGaming()) return;
        // Keeps an old call from closing a window that was just reopened. With AutoHideDuration 1
        // the limit is 0.9 s: leaving at 10.2 runs this at about 11.2, and a window shown again at
        // 11.0 is only 0.2 s old and stays.
        if (Engine::Time::RealtimeSinceStartup() - self->_lastShowTime < self->AutoHideDuration - 0.1f) return;
        // OnStay sets isShow again when the player has come back, which also keeps the window
        // open.
        if (self->Active && !self->isShow) self->HideWindow();
      },
      AutoHideDuration);
  _deActiveCo = Schedule::ExecuteDelay(
      this,
      [self] {
        if (!self || !InGaming()) return;
        for (const auto& object : self->ActiveList) {
          if (object) object->SetActive(false);
        }
        self->HideWindow();
        self->Active = false;
      },
      AutoDeActiveDuration);
}

void ItemRvBuff::ShowWindow() {
  UIController* ui = UIController::Ins.Get();
  // The window is found by its registered name, so its class need not be included here; an unknown
  // name leads to no call.
  const Core::Type* window = Core::Type::Find("UIRvBuff");
  if (ui && window) ui->ShowWindow(*window, {Core::Any(Core::Ref<ItemRvBuff>(this))});
}

void ItemRvBuff::HideWindow() {
  UIController* ui = UIController::Ins.Get();
  const Core::Type* window = Core::Type::Find("UIRvBuff");
  if (ui && window) ui->HideWindow(*window);
}

void Describe(Core::TypeBuilder<ItemBuff>& type) {
  type.Name("ItemBuff")
      .Module("Game")
      .Base<ItemBase>()
      .Field("Type", &ItemBuff::Type)
      .Field("Duration", &ItemBuff::Duration)
      .Field("Args", &ItemBuff::Args)
      .Field("Assets", &ItemBuff::Assets)
      .Field("Curves", &ItemBuff::Curves);
}
void Describe(Core::TypeBuilder<ItemRvBuff>& type) {
  type.Name("ItemRvBuff")
      .Module("Game")
      .Base<ItemBuff>()
      .Field("ItemSource", &ItemRvBuff::ItemSource)
      .Field("AutoDeActiveDuration", &ItemRvBuff::AutoDeActiveDuration)
      .Field("AutoHideDuration", &ItemRvBuff::AutoHideDuration)
      .Field("isFirstEnter", &ItemRvBuff::isFirstEnter)
      .Field("isFly", &ItemRvBuff::isFly)
      .Field("LineType", &ItemRvBuff::LineType);
}
