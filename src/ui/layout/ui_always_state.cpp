/*
 * Polls the coin and diamond values and caches each new one before rewriting both labels. Refresh
 * leaves the caches alone, so a direct call does not affect the next comparison; when both values
 * change in one frame it runs twice and writes the same text.
 */
#include "ui/layout/ui_always_state.h"

#include <string>

#include "game/save/save_manager.h"

void UIAlwaysState::Refresh() {
  SaveManager* save = SaveManager::Ins.Get();
  if (!save) return;
  if (Engine::TextMeshLabel* label = Coin.Get()) label->SetText(std::to_string(save->Coin.Value()));
  if (Engine::TextMeshLabel* label = Diamond.Get()) label->SetText(std::to_string(save->Diamond.Value()));
}

void UIAlwaysState::OnFrame() {
  SaveManager* save = SaveManager::Ins.Get();
  if (!save) return;
  if (const int coin = save->Coin.Value(); coin != _coin) {
    _coin = coin;
    Refresh();
  }
  if (const int diamond = save->Diamond.Value(); diamond != _diamond) {
    _diamond = diamond;
    Refresh();
  }
}

void Describe(Core::TypeBuilder<UIAlwaysState>& type) {
  type.Name("UIAlwaysState")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Coin", &UIAlwaysState::Coin)
      .Field("Diamond", &UIAlwaysState::Diamond)
      .Field("_coin", &UIAlwaysState::_coin)
      .Field("_diamond", &UIAlwaysState::_diamond);
}
