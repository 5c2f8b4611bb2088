#include "gameplay/items/item_show_ui.h"

#include "engine/scene/time.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_transforms.h"
#include "ui/framework/ui_controller.h"

namespace Movra = Zyn::Movrakit::Movra;
namespace Schedule = Zyn::Extension::ScheduleExtension;

void ItemShowUI::OnTargetEffect(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  if (now - _lastShowTime < _showInterval) return;
  _lastShowTime = now;
  Show();
}

void ItemShowUI::OnTargetExit(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  _lastShowTime = Engine::Time::RealtimeSinceStartup();
  if (AutoHideAfterExit) Hide();
}

void ItemShowUI::Show() {
  if (PlayerPos) {
    if (Player* main = Player::Main()) {
      Movra::Position(main->GetTransform(), PlayerPos->Position(), 0.5f);
      Movra::EulerAngles(main->GetTransform(), PlayerPos->EulerAngles(), 0.5f);
    }
  }
  UIController* ui = UIController::Ins.Get();
  const Core::Type* window = WindowType.Type();
  if (UIMode == ItemShowUIMode::Window && ui && window) {
    GameEntity::EventArgs args;
    for (const std::string& arg : Args) args.emplace_back(arg);
    ui->ShowWindow(*window, args);
  }
}

void ItemShowUI::Hide() {
  UIController* ui = UIController::Ins.Get();
  const Core::Type* window = WindowType.Type();
  if (UIMode == ItemShowUIMode::Window && ui && window) ui->HideWindow(*window);
}

bool ItemLockedBox::IsUnLock() const {
  SaveManager* save = SaveManager::Ins.Get();
  return save && save->LevelIndex.Value() >= UnlockLevel;
}

void ItemLockedBox::Init() {
  ItemShowUI::Init();
  const bool open = IsUnLock();
  if (OpenLook) OpenLook->SetActive(open);
  if (LockedLook) LockedLook->SetActive(!open);
  if (UnlockFx) UnlockFx->SetActive(false);
  SaveManager* save = SaveManager::Ins.Get();
  const int level = save ? save->LevelIndex.Value() : 1;
  if (level == UnlockLevel && !Unlocked()) {
    if (LockedLook) LockedLook->SetActive(true);
    if (OpenLook) OpenLook->SetActive(false);
    const Core::Ref<ItemLockedBox> box(this);
    Schedule::ExecuteWhen(
        this, [box] { UnlockShow(box); },
        [] { return GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming; });
  }
  if (!Unlocked() && UnlockLevel < level) SetUnlocked();
}

void ItemLockedBox::UnlockShow(Core::Ref<ItemLockedBox> box) {
  if (!box) return;
  Schedule::ExecuteDelay(
      box.Get(),
      [box] {
        if (!box) return;
        if (box->UnlockFx) box->UnlockFx->SetActive(true);
        if (box->LockedLook) box->LockedLook->SetActive(false);
        if (box->OpenLook) box->OpenLook->SetActive(true);
        Zyn::Movrakit::TweenPlayerExtension::Play(box->UnlockAnimation.Get(), true);
        box->SetUnlocked();
      },
      1);
}

bool ItemStoreBox::Unlocked() const { return SaveManager::Ins && SaveManager::Ins->UnlockStore.Value(); }
void ItemStoreBox::SetUnlocked() {
  if (SaveManager::Ins) SaveManager::Ins->UnlockStore.SetValue(true);
}
bool ItemDaily::Unlocked() const { return SaveManager::Ins && SaveManager::Ins->UnlockDaily.Value(); }
void ItemDaily::SetUnlocked() {
  if (SaveManager::Ins) SaveManager::Ins->UnlockDaily.SetValue(true);
}

void Describe(Core::TypeBuilder<ItemShowUI>& type) {
  type.Name("ItemShowUI")
      .Module("Game")
      .Base<ItemBase>()
      .Field("UIMode", &ItemShowUI::UIMode)
      .Field("WindowType", &ItemShowUI::WindowType)
      .Field("AutoHideAfterExit", &ItemShowUI::AutoHideAfterExit)
      .Field("Args", &ItemShowUI::Args)
      .Field("PlayerPos", &ItemShowUI::PlayerPos)
      .Field("ShowCamera", &ItemShowUI::ShowCamera)
      .Field("HideCamera", &ItemShowUI::HideCamera);
}
void Describe(Core::TypeBuilder<ItemUpgrade>& type) { type.Name("ItemUpgrade").Module("Game").Base<ItemShowUI>(); }
void Describe(Core::TypeBuilder<ItemLockedBox>& type) {
  type.Name("ItemLockedBox")
      .Module("Game")
      .Base<ItemShowUI>()
      .Field("UnlockLevel", &ItemLockedBox::UnlockLevel)
      .Field("UnlockFx", &ItemLockedBox::UnlockFx)
      .Field("UnlockAnimation", &ItemLockedBox::UnlockAnimation);
}
void Describe(Core::TypeBuilder<ItemStoreBox>& type) {
  type.Name("ItemStoreBox")
      .Module("Game")
      .Base<ItemLockedBox>()
      .Field("Store", &ItemStoreBox::OpenLook)
      .Field("StoreLocked", &ItemStoreBox::LockedLook);
}
void Describe(Core::TypeBuilder<ItemDaily>& type) {
  type.Name("ItemDaily")
      .Module("Game")
      .Base<ItemLockedBox>()
      .Field("Daily", &ItemDaily::OpenLook)
      .Field("DailyLocked", &ItemDaily::LockedLook);
}
