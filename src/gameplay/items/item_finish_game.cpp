/*
 * Ends the level when the gate is touched, with the outcome chosen at that moment. OnTargetEffect
 * picks a closing step from PassLevel and the world map setting and passes it as the callback of
 * the finishing routine. PassLevel also drives the glow in OnFrame, so the glow and the winning
 * branch follow the same rule.
 */
#include "gameplay/items/item_finish_game.h"

#include "engine/system/preferences.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/guide/guide.h"
#include "gameplay/ab_flag.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"

bool ItemFinishGame::PassLevel() const {
  Player* main = Player::Main();
  if (!main) return false;
  const std::vector<int>& targets = main->State->RecycleTarget();
  // Only the first target counts: with targets 10, 20 and 30, a RecycleCount of 10 passes. An
  // empty list never passes.
  return !targets.empty() && main->State->RecycleCount >= targets.front();
}

void ItemFinishGame::Init() {
  ItemBaseOf<Player>::Init();
  if (ActiveFx) ActiveFx->SetActive(false);
  if (RendererTrans) RendererTrans->Owner().SetActive(true);
  for (const auto& listener : ColliderListeners) {
    if (listener) listener->Owner().SetActive(true);
  }
}

void ItemFinishGame::OnTargetEffect(Player* player) {
  (void)player;
  Core::Action onDone;
  if (PassLevel()) {
    mTargetTouched = true;
    // The step is a callback, so it holds a reference to the gate and WinStep tests it before use.
    onDone = [gate = Core::Ref<ItemFinishGame>(this)] { WinStep(gate); };
  } else if (WorldMapShown()) {
    onDone = [] { WorldStep(); };
  } else {
    // Not enough recycled and no world map: the touch has no effect and play goes on.
    return;
  }
  StartRoutine(GameWin::FinishGameCo(onDone));
}

void ItemFinishGame::WinStep(Core::Ref<ItemFinishGame> gate) {
  if (Player* main = Player::Main()) main->Move->DisableMove();
  if (gate) gate->Play("Win");
  GameManager* game = GameManager::Ins.Get();
  if (!game) return;
  game->Enter(GamePhaseType::Win);
  // World is entered after Win, so a won level goes through both phases.
  if (WorldMapShown()) game->Enter(GamePhaseType::World);
}

void ItemFinishGame::WorldStep() {
  if (GameManager* game = GameManager::Ins.Get()) game->Enter(GamePhaseType::World);
  UIController* ui = UIController::Ins.Get();
  if (ui) ui->ShowWindow<UIWorld>();
  if (Player* main = Player::Main()) {
    main->Move->DisableMove();
    if (PlayerRenderBase* visual = main->Render->RenderInstance.Get()) visual->DisableMove();
  }
}

void ItemFinishGame::OnFrame() {
  if (!ActiveFx) return;
  // Until one of these holds, the glow stays hidden as Init left it; afterwards it is updated on
  // every call.
  if (Guide::IsGuideComplete("Guide Upgrade") || Engine::Preferences::HasKey("has_reward_diamond_1"))
    ActiveFx->SetActive(PassLevel());
}

void Describe(Core::TypeBuilder<ItemFinishGame>& type) {
  type.Name("ItemFinishGame")
      .Module("Game")
      .Base<ItemBase>()
      .Field("ActiveFx", &ItemFinishGame::ActiveFx)
      .Field("mTargetTouched", &ItemFinishGame::mTargetTouched);
}
