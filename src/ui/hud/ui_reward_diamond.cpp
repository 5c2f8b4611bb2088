/*
 * Runs a countdown that ends in a single payout of diamonds. Show fills the labels, and from then
 * on the expired timer, the watched video and the fallback all lead to GetDiamond. The _get flag
 * lets the first of them through and turns the rest away until Init clears it. The multiplier does
 * not travel as an argument: the video's success callback leaves it in the player state, where
 * GetDiamond reads it.
 */
#include "ui/hud/ui_reward_diamond.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "game/flow/game_event.h"
#include "gameplay/player/player_state.h"
#include "ui/hud/hud_util.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_game.h"

std::string UIRewardDiamond::TakenKey(int levelIndex) { return "has_reward_diamond_" + std::to_string(levelIndex); }

int UIRewardDiamond::LevelRewardDiamond() {
  const LevelData* row = HudUtil::CurrentLevelData();
  return row ? row->RewardDiamond : 0;
}

void UIRewardDiamond::Init() {
  _get = false;
  _timer = 0;
}

void UIRewardDiamond::Show() {
  Owner().SetActive(true);
  Refresh();
  SDKUtil::Event("triple_bonus_show");
  Dispatch(GameEvent::AllRubbishCleaned);
}

void UIRewardDiamond::Hide() { Owner().SetActive(false); }

void UIRewardDiamond::Refresh() {
  const int diamonds = LevelRewardDiamond();
  if (Diamond) Diamond->SetText(std::to_string(diamonds));
  if (DiamondReward) DiamondReward->SetText(std::to_string(3 * diamonds));
}

void UIRewardDiamond::OnFrame() {
  _timer += DeltaTime();
  // The fill falls from 1 to 0: with a duration of 8 and 2 seconds gone it is 1 - 2/8 = 0.75. The
  // lower bound on the divisor keeps a zero duration from dividing by zero.
  if (RewardProgress) RewardProgress->SetFillAmount(1 - _timer / std::max(RewardDuration, 0.0001f));
  if (_timer >= RewardDuration) GetDiamond();
}

void UIRewardDiamond::RewardGet() {
  SDKUtil::Event("triple_bonus_click");
  // The video's callbacks run later, so they hold a reference they can test instead of a bare
  // this.
  Core::Ref<UIRewardDiamond> self(this);
  Core::Action fallback([self] {
    if (self) self->AutoGet();
  });
  SDKUtil::ShowRewardVideo(
      RvKey,
      [self] {
        // The rate must be set before GetDiamond reads it.
        if (PlayerState* state = HudUtil::MainState()) state->RewardRate = 3;
        if (self) self->GetDiamond();
      },
      fallback, fallback);
}

void UIRewardDiamond::GetDiamond() {
  if (_get) return;
  _get = true;
  PlayerState* state = HudUtil::MainState();
  // A row of 5 diamonds pays 15 at rate 3. Without a player state the rate counts as 1, and
  // without a row the count is 0.
  const int count = (state ? state->RewardRate : 1) * LevelRewardDiamond();
  UIGame* hud = UIGame::Ins.Get();
  Core::Vector3 start = Position();
  // Index 2 is the third star's hint. If the list is shorter or the entry is empty, the icons
  // start at this object's own position.
  if (hud && hud->LevelStarTipList.size() > 2 && hud->LevelStarTipList[2]) {
    start = hud->LevelStarTipList[2]->Owner().GetTransform().Position();
  }
  UIFlyCoin::FlyTo(UIFlyCoin::Diamond, start, count, [] { HudUtil::AddDiamond(1); });
  Hide();
  if (hud) hud->GetDiamond = true;
  Engine::Preferences::SetInt(TakenKey(HudUtil::ProfileLevelIndex()), 1);
}

void Describe(Core::TypeBuilder<UIRewardDiamond>& type) {
  type.Name("UIRewardDiamond")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Diamond", &UIRewardDiamond::Diamond)
      .Field("DiamondReward", &UIRewardDiamond::DiamondReward)
      .Field("RewardProgress", &UIRewardDiamond::RewardProgress)
      .Field("RewardDuration", &UIRewardDiamond::RewardDuration)
      .Field("RvKey", &UIRewardDiamond::RvKey)
      .Method("GetDiamond", &UIRewardDiamond::GetDiamond)
      .Method("RewardGet", &UIRewardDiamond::RewardGet)
      .Method("AutoGet", &UIRewardDiamond::AutoGet);
}
