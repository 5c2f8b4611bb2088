/*
 * Ties one upgrade track to its row of level, prices and buttons. Info looks the track up on each
 * call, Refresh draws from it, and the click and video paths raise the level and then go through
 * Announce. The Upgrade event sent there brings the rows that listen back to Refresh, while
 * OnFrame catches balance changes that come without an event. The last balances drawn are kept in
 * seenCoin_ and seenDiamond_.
 */
#include "ui/upgrade/ui_upgrade_item.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "tween/api/movra_transforms.h"
#include "tween/engine/ease_type.h"
#include "ui/hud/hud_util.h"
#include "ui/upgrade/upgrade_tracks.h"

namespace Movra = Zyn::Movrakit::Movra;

namespace {

void ShowButton(const Core::Ref<Engine::Button>& button, bool shown, bool interactable) {
  if (!button) return;
  button->SetInteractable(interactable);
  button->Owner().SetActive(shown);
}

void SetText(const Core::Ref<Engine::TextMeshLabel>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

}  // namespace

UpgradeInfo* UIUpgradeItem::Info() { return UpgradeTracks::Find(Type.Type()); }

// Null in two cases: the type has no track, or the current row is not a CostUpgradeData and so
// carries no prices.
CostUpgradeData* UIUpgradeItem::Data() {
  UpgradeInfo* info = Info();
  return info ? dynamic_cast<CostUpgradeData*>(info->Current()) : nullptr;
}

int UIUpgradeItem::LevelIndex() {
  CostUpgradeData* data = Data();
  return data ? data->ID : 0;
}

// A missing track counts as finished, so that no upgrade is offered for it.
bool UIUpgradeItem::IsMaxLevel() {
  UpgradeInfo* info = Info();
  return !info || info->IsMaxLevel();
}

bool UIUpgradeItem::CanUpgrade() {
  UpgradeInfo* info = Info();
  return info && info->CanUpgrade();
}

int UIUpgradeItem::MaxLevel() {
  UpgradeInfo* info = Info();
  return info ? info->Count() : 0;
}

// The balances are noted before the early return. Otherwise a row without a track would differ
// from them in OnFrame and refresh again every frame.
void UIUpgradeItem::Refresh() {
  if (SaveManager* save = SaveManager::Ins.Get()) {
    seenCoin_ = save->Coin.Value();
    seenDiamond_ = save->Diamond.Value();
  }
  UpgradeInfo* info = Info();
  CostUpgradeData* data = Data();
  if (!info || !data) return;
  SetText(LevelText, data->ID);
  SetText(CostText, data->CostCoin);
  SetText(CostDiamondText, data->CostDiamond);

  int within = data->ID;
  int size = info->Count();
  bool open = !info->IsMaxLevel();
  // With an unlock track the bar covers only the current stage. If stages hold 5, 10 and 10 levels
  // and the third is reached, sum is 15 and size 10; level 18 then fills 3 of 10, and the row
  // stays open below level 25.
  if (UpgradeInfo* stages = UpgradeTracks::Find(UnlockType.Type())) {
    const int reached = stages->Level();
    int sum = 0;
    for (int i = 0; i <= reached - 2; ++i) {
      if (UpgradeData* row = stages->GetData(i)) sum += row->IntValue();
    }
    // Level counts from one while rows count from zero, hence the minus one. A missing stage gets
    // size 0.
    UpgradeData* stage = stages->GetData(reached - 1);
    size = stage ? stage->IntValue() : 0;
    within = data->ID - sum;
    open = !info->IsMaxLevel() && data->ID < sum + size;
  }
  // A stage of no size is full rather than a division by zero.
  if (LevelProgress) LevelProgress->SetFillAmount(size > 0 ? float(within) / float(size) : 1.0f);

  const bool can = info->CanUpgrade();
  // A button is shown only for a price above zero, so a row can offer coins, diamonds or both. At
  // 100 coins and 0 diamonds, an open track that cannot move on shows a disabled coin button, no
  // diamond button and the video button.
  ShowButton(UpgradeBtn, open && data->CostCoin > 0, can);
  ShowButton(UpgradeDiamondBtn, open && data->CostDiamond > 0, can);
  if (RvUpgradeBtn) RvUpgradeBtn->Owner().SetActive(open && !can);
}

void UIUpgradeItem::StopBuff() {
  const Core::Type* buff = BuffType.Type();
  Player* player = buff ? Player::Main() : nullptr;
  if (player && player->Buff) player->Buff->StopBuff(buff);
}

// Called after the upgrade, so the level reported is the new one. The unlockType is 0 for a paid
// click and 1 for a video.
void UIUpgradeItem::Announce(int unlockType) {
  StopBuff();
  Dispatch(GameEvent::Upgrade, {Core::Any(Group)});
  UpgradeInfo* info = Info();
  SDKUtil::Event("peripheral_system_click",
                 {Core::Any(std::string("system_type")), Core::Any(EventType), Core::Any(std::string("system_level")),
                  Core::Any(info ? info->Level() : 0), Core::Any(std::string("unlock_type")), Core::Any(unlockType)});
}

void UIUpgradeItem::OnUpgradeClick() {
  // The buttons are interactable only while the track can move on; a refusal still announces, and the listeners
  // redraw the unchanged state.
  UpgradeInfo* info = Info();
  // Upgrade may refuse, so success is judged by comparing the level before and after; only a real
  // rise is celebrated.
  const int before = info ? info->Level() : 0;
  if (info) info->Upgrade();
  if (info && info->Level() > before) Celebrate();
  Announce(0);
  SDKUtil::ShowIsInterstitial(SDKUtil::InterstitialKey() + "_upgrade");
}

void UIUpgradeItem::OnRewardedUpgrade() {
  UpgradeInfo* info = Info();
  const int before = info ? info->Level() : 0;
  // The video button appears just when CanUpgrade is false, so this path uses ForceUpgrade instead
  // of Upgrade. It also shows no interstitial afterwards, unlike the paid one.
  if (info) info->ForceUpgrade();
  if (info && info->Level() > before) Celebrate();
  Announce(1);
}

void UIUpgradeItem::Celebrate() {
  // A level bought answers with the level-up sound and a pop of the row's level and bar.
  HudUtil::PlaySound(&AudioSetting::LevelupFx);
  for (Engine::Transform* shown :
       {LevelText ? &LevelText->GetTransform() : nullptr, LevelProgress ? &LevelProgress->GetTransform() : nullptr}) {
    if (!shown) continue;
    // Start and end scale are both fixed, so a pop begun during another does not build on the size
    // reached so far.
    Movra::Scale(*shown, Core::Vector3{1.35f, 1.35f, 1}, Core::Vector3::one, 0.35f)
        .SetEase(Zyn::Movrakit::EaseType::OutBack);
  }
}

void UIUpgradeItem::OnCreate() {
  GameEntity::OnCreate();
  const Core::Ref<UIUpgradeItem> self(this);
  // Both price buttons share one action; the track, not the button, settles what is paid.
  const Core::Action buy([self] {
    if (self) self->OnUpgradeClick();
  });
  if (UpgradeBtn) UpgradeBtn->onClick.AddListener(buy);
  if (UpgradeDiamondBtn) UpgradeDiamondBtn->onClick.AddListener(buy);
  if (RvUpgradeBtn) {
    RvUpgradeBtn->onClick.AddListener([self] {
      if (!self) return;
      SDKUtil::ShowRewardVideo(self->RvKey,
                               [self] {
                                 if (self) self->OnRewardedUpgrade();
                               },
                               {}, {});
    });
  }
}

void UIUpgradeItem::OnEnable() {
  GameEntity::OnEnable();
  // A row may be enabled before the UpgradeManager exists; it then waits for a later event or
  // balance change to be drawn.
  if (UpgradeManager::Ins) Refresh();
}

// Affordability depends on the balances, so they are compared each frame. Refresh stores the new
// values, which limits one change to one redraw.
void UIUpgradeItem::OnFrame() {
  SaveManager* save = SaveManager::Ins.Get();
  if (save && UpgradeManager::Ins && (save->Coin.Value() != seenCoin_ || save->Diamond.Value() != seenDiamond_))
    Refresh();
}

void Describe(Core::TypeBuilder<UIUpgradeItem>& type) {
  using Zyn::Events::ListenAttribute;
  type.Name("UIUpgradeItem")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Type", &UIUpgradeItem::Type)
      .Field("UnlockType", &UIUpgradeItem::UnlockType)
      .Field("BuffType", &UIUpgradeItem::BuffType)
      .Field("Group", &UIUpgradeItem::Group)
      .Field("LevelText", &UIUpgradeItem::LevelText)
      .Field("LevelProgress", &UIUpgradeItem::LevelProgress)
      .Field("CostText", &UIUpgradeItem::CostText)
      .Field("UpgradeBtn", &UIUpgradeItem::UpgradeBtn)
      .Field("CostDiamondText", &UIUpgradeItem::CostDiamondText)
      .Field("UpgradeDiamondBtn", &UIUpgradeItem::UpgradeDiamondBtn)
      .Field("RvUpgradeBtn", &UIUpgradeItem::RvUpgradeBtn)
      .Field("RvKey", &UIUpgradeItem::RvKey)
      .Field("EventType", &UIUpgradeItem::EventType)
      .Method("Refresh", &UIUpgradeItem::Refresh)
      .Mark(ListenAttribute(std::vector<Core::Any>{Core::Any(GameEvent::SwitchTab), Core::Any(GameEvent::Upgrade)}))
      .Method("OnUpgradeClick", &UIUpgradeItem::OnUpgradeClick)
      .Method("OnRewardedUpgrade", &UIUpgradeItem::OnRewardedUpgrade)
      .Method("StopBuff", &UIUpgradeItem::StopBuff);
}
