/*
 * Presents a won level and turns the win into saved progress in two stages. Show fills the texts
 * and stars and pays out the money pile; NextLevel writes the stars, unlocks what comes next and
 * picks the way on. Both read the stars from the main player's state, and the kind of level won
 * (normal, replayed or bonus) decides which saved index moves.
 */
#include "ui/flow/ui_win.h"

#include <cmath>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/ab_flag.h"
#include "gameplay/items/item_money.h"
#include "gameplay/player/player_state.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/hud_util.h"
#include "ui/hud/ui_level_text.h"

void UIWin::Show(const EventArgs& args) {
  UiWindowOf<UIWin>::Show(args);
  // The level won, which a replay from the map or a bonus level makes differ from the profile's.
  const auto [level, bonus] = UILevelText::ShownLevel();
  // One-digit levels are padded: 7 shows as "07", 12 stays "12".
  if (TextLevel) TextLevel->SetText((level >= 0 && level < 10 ? "0" : "") + std::to_string(level));
  // Without a BonusTitle the level title stays up for a bonus level too, so the window is not left
  // without a heading.
  if (LevelTitle) LevelTitle->SetActive(!bonus || !BonusTitle);
  if (BonusTitle) BonusTitle->SetActive(bonus);
  if (LevelStarTrans) LevelStarTrans->SetActive(true);
  PlayerState* state = HudUtil::MainState();
  const int stars = state ? state->Star() : 0;
  for (size_t i = 0; i < LevelStarList.size(); ++i) {
    if (LevelStarList[i]) LevelStarList[i]->SetActive(int(i) < stars);
  }
  ItemMoney* pile = ItemMoney::Current.Get();
  if (pile && pile->Coin >= 1) {
    const LevelData* row = HudUtil::CurrentLevelData();
    const int each = row ? int(std::trunc(row->Cost)) : 0;
    if (SaveManager* save = SaveManager::Ins.Get()) save->Coin.SetValue(save->Coin.Value() + pile->Coin * each);
    // The controller calls Show again when a window above this one closes; the emptied pile keeps
    // that call from paying twice.
    pile->Coin = 0;
    pile->RefreshShowMoney();
  }
  if (TextGainCoin) TextGainCoin->SetText("+" + std::to_string(state ? state->GainCoin : 0));
}

void UIWin::NextLevel() {
  ::Level* level = CurrentLevel();
  const bool bonus = level && level->IsBonusLevel;
  if (!bonus) SDKUtil::ShowIsInterstitial(SDKUtil::InterstitialKey() + "_win");
  const PlayerState* state = HudUtil::MainState();
  const int stars = state ? state->Star() : 0;
  // Winning a level replayed from the map records its stars but does not move the profile past a level not yet won.
  const bool replay = level && !bonus && level->LevelIndex > 0 && level->LevelIndex < Save().LevelIndex.Value();
  if (level) {
    LevelInfo& info = Level().GetInfo(level->LevelIndex, bonus);
    info.LastEnterTime->SetDateTimeValue(Core::DateTime::Now());
    // Keeps the best result: a replay with fewer stars leaves the saved count alone.
    if (info.Star->Value() < stars) info.Star->SetValue(stars);
    // The map resumes a loaded level whose index equals the tapped button's; -1 stops the finished
    // level from matching its old number.
    level->LevelIndex = -1;
  }
  SaveManager& save = Save();
  if (bonus) {
    save.BonusLevelIndex.SetValue(save.BonusLevelIndex.Value() + 1);
    Level().GetInfo(save.BonusLevelIndex.Value(), true).Lock->SetValue(false);
  } else if (!replay) {
    save.LevelIndex.SetValue(save.LevelIndex.Value() + 1);
    Level().GetInfo(save.LevelIndex.Value(), false).Lock->SetValue(false);
    // Asked once the profile already stands on the new level.
    if (Level().CanEnterBonusLevel()) save.UnlockBonusLevel.SetValue(false);
  }
  SDKUtil::Event("win_page_click");
  if (WorldMapShown()) {
    Game().Enter<GameWorld>();
    UI().HideWindow<UIWin>();
    UI().ShowWindow<UIWorld>();
  } else {
    // Loads the profile's level, not the one after the level just won: after a replay of 3 with
    // the profile on 5, level 5 follows.
    Level().LevelStartLoading(save.LevelIndex.Value(), false);
  }
}

void UILose::Retry() { HudUtil::RestartLevel(); }

void Describe(Core::TypeBuilder<UIWin>& type) {
  type.Name("UIWin")
      .Module("Game")
      .Base<UIWindow>()
      .Field("TextLevel", &UIWin::TextLevel)
      .Field("LevelTitle", &UIWin::LevelTitle)
      .Field("BonusTitle", &UIWin::BonusTitle)
      .Field("LevelStarTrans", &UIWin::LevelStarTrans)
      .Field("LevelStarList", &UIWin::LevelStarList)
      .Field("TextGainCoin", &UIWin::TextGainCoin)
      .Method("NextLevel", &UIWin::NextLevel);
}

void Describe(Core::TypeBuilder<UILose>& type) {
  type.Name("UILose").Module("Game").Base<UIWindow>().Method("Retry", &UILose::Retry);
}
