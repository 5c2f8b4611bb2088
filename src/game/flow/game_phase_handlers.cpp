/*
 * Holds what happens when the level moves from one phase to another: camera switches, time stamps,
 * windows and game events. GameStart passes straight on to GamePlay, whose frame check asks for a
 * result and tells the player to win or die. GameWin and GameLose stamp the end time, move the
 * camera to "Finish" and open their windows. GameWin also has FinishGameCo, a routine that empties
 * the player's stack and the money pile before it calls back.
 */
#include "game/flow/game_phase_handlers.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/scene/time.h"
#include "extensions/schedule_extension.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/loading_phase.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/world_area.h"
#include "game/upgrade/buff.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "sdk/telemetry/game_server.h"
#include "ui/flow/ui_win.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"

void GameReady::Enter(const EventArgs& args) {
  (void)args;
  if (CameraManager* cameras = CameraManager::Ins.Get()) {
    ::Level* level = LevelManager::Ins ? CurrentLevel() : nullptr;
    cameras->Switch("Loading", level ? level->Trans : nullptr);
  }
  Dispatch(GameEvent::Ready);
}

void GameReady::RegisterGameLoading() {
  ::Level& level = Core::Require(CurrentLevel());
  const int perStep = FrameLoadCount;
  for (size_t i = 0; i < level.AreaDatas.size(); ++i) {
    const int count = level.AreaDatas[i].InitCount;
    if (count <= 0) continue;
    // The action may run after this loop has ended, so area and perStep are captured by value and
    // the land is looked up at each call.
    const int area = int(i);
    // With InitCount 120 and FrameLoadCount 10, this registers a count of 12 for an action that
    // makes 10 pieces per call. The max keeps the divisor at 1 or more.
    LoadingQueue::Shared().RegisterLoading(count / std::max(1, perStep), Core::ActionOf<int>([area, perStep](int) {
                                             ::LandArea* land = LandArea();
                                             if (!land) return;
                                             for (int n = 0; n < perStep; ++n) land->CreateRandRubbish(area);
                                           }));
  }
}

void GameStart::Enter(const EventArgs& args) {
  (void)args;
  // Start of the level clock; GameWin and GameLose stamp the matching EndTime from the same
  // real-time source.
  State().StartTime = Engine::Time::RealtimeSinceStartup();
  if (UIController* ui = UIController::Ins.Get()) ui->ShowWindow<UIGame>();
  // GamePlay is already the current phase when Start is dispatched. The lines below still run,
  // although GameStart has had its Exit by then.
  Game().Enter<GamePlay>();
  Dispatch(GameEvent::Start);
  // A Ref rather than a plain pointer, because the delayed action uses it a second later and must
  // notice if the player is gone. Movement stays disabled until that action enables it.
  Core::Ref<Player> player(Player::Main());
  if (player) player->Move->DisableMove();
  SetGlobalScale(1);
  if (UIGame* hud = UIGame::Ins.Get()) hud->Init();
  SDKUtil::Event("home_page_show");
  // The level has slid in; a second later the camera comes down to the sweeper and the joystick takes over.
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [player] {
        if (!player) return;
        if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("UpgradeArea", player->Trans);
        player->Move->EnableMove();
        if (PlayerRenderBase* visual = player->Render->RenderInstance.Get()) visual->DisableMove();
      },
      1);
}

void GamePlay::Enter(const EventArgs& args) {
  (void)args;
  // Reset at each entry, since UpdateImpl leaves it set after the first result.
  isOver_ = false;
}

void GamePlay::UpdateImpl() {
  if (isOver_) return;
  const GameResult result = CheckGameResult();
  if (result == GameResult::None) return;
  // Set before anything else, so the result is acted on once although this runs every frame. It
  // stays set when there is no player, too.
  isOver_ = true;
  ::Player* player = Player::Main();
  if (!player) return;
  if (result == GameResult::Win) {
    player->Win();
  } else if (result == GameResult::Lose) {
    player->Die();
  }
}

void GamePause::Enter(const EventArgs& args) {
  (void)args;
  Dispatch(GameEvent::Pause);
}

// Drives the bin and then the money pile through their target callbacks by hand: Effect once, Stay
// every frame, Exit at the end. A part with nothing to do is skipped along with its pause; if both
// are skipped, onDone still runs, one frame later.
Engine::Routine GameWin::FinishGameCo(Core::Action onDone) {
  Core::Ref<Player> player(Player::Main());
  if (player) player->State->EnableInput = false;
  Core::Ref<ItemRecycleBin> bin = ItemRecycleBin::Current;
  if (player && bin && player->Render->StackList && player->Render->StackList->Count() > 0) {
    bin->OnTargetEffect(player.Get());
    // The handles are tested on every pass because a frame has gone by since the last one. An
    // empty stack does not end the loop while CacheRubbishes still holds pieces.
    while (player && bin && player->Render->StackList &&
           (player->Render->StackList->Count() > 0 || !bin->CacheRubbishes.empty())) {
      bin->OnTargetStay(player.Get());
      co_yield nullptr;
    }
    if (bin) bin->OnTargetExit(player.Get());
    co_yield Engine::WaitForSeconds(2);
  }
  Core::Ref<ItemMoney> pile = ItemMoney::Current;
  if (pile && pile->Coin > 0) {
    pile->OnTargetEffect(player.Get());
    while (pile && pile->Coin >= 1) {
      pile->OnTargetStay(player.Get());
      co_yield nullptr;
    }
    if (pile) pile->OnTargetExit(player.Get());
    co_yield Engine::WaitForSeconds(1.5f);
  }
  co_yield nullptr;
  onDone();
}

void GameWin::Enter(const EventArgs& args) {
  (void)args;
  // An open diamond offer is paid now, before the level it belongs to is left.
  if (UIGame* hud = UIGame::Ins.Get()) hud->SettleRewardDiamond();
  ::Player* player = Player::Main();
  const BuffMoreIncome* income = player ? player->Buff->BuffManager.GetBuff<BuffMoreIncome>() : nullptr;
  // Written on every win, with 0 when no such buff is present, so a value from an earlier level
  // does not linger.
  Game().SpecialSellIncomeTime = income ? income->RemainTime() : 0;
  ::Level* level = CurrentLevel();
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Finish", level ? level->Trans : nullptr);
  // Stamped before the window opens, the Win event goes out and TotalTime is put in the record, so
  // that all of them find the end time set.
  State().EndTime = Engine::Time::RealtimeSinceStartup();
  if (UIController* ui = UIController::Ins.Get()) ui->ShowWindow<UIWin>();
  // Among the listeners is GameManager::ClearSave, which deletes the level snapshot when LevelSave
  // is on.
  Dispatch(GameEvent::Win);
  const PlayerState* earned = player ? player->State.Get() : nullptr;
  const ::LandArea* land = LandArea();
  // Wrapping both halves in Core::Any gives all the pairs one type, which the braced list in the
  // loop needs, since the values themselves differ in type. The key becomes a std::string first,
  // so the Any holds text and not a pointer.
  auto pair = [](const char* key, auto value) { return std::pair{Core::Any(std::string(key)), Core::Any(value)}; };
  // A flat list of key, value, key, value: the nine pairs make 18 elements. Without a player or
  // land the keys are still sent, with 0 as their values.
  std::vector<Core::Any> record;
  for (const auto& [key, value] : {
           pair("level_time", State().TotalTime()),
           pair("starts", earned ? earned->Star() : 0),
           pair("diamond_cost", earned ? earned->CostDiamond : 0),
           pair("diamond_gain", earned ? earned->GainDiamond : 0),
           pair("coin_cost", earned ? earned->CostCoin : 0),
           pair("coin_gain", earned ? earned->GainCoin : 0),
           pair("whole_garbage", land ? land->GetDiamondByStep1() : 0),
           pair("break_garbage", land ? land->GetDiamondByStep3() : 0),
           pair("diamond_garbage", land ? land->LevelGetDiamond : 0),
       }) {
    record.push_back(key);
    record.push_back(value);
  }
  SDKUtil::Event("game_settlement", record);
  GameServer::Instance().SendKeyAction();
}

void GameLose::Enter(const EventArgs& args) {
  (void)args;
  ::Player* player = Player::Main();
  // Follows the player, whereas GameWin follows the level with the same camera key.
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Finish", player ? player->Trans : nullptr);
  State().EndTime = Engine::Time::RealtimeSinceStartup();
  if (UIController* ui = UIController::Ins.Get()) ui->ShowWindow<UILose>();
  Dispatch(GameEvent::Lose);
}

void GameWorld::Enter(const EventArgs& args) {
  (void)args;
  WorldArea* map = WorldArea::Ins.Get();
  if (map) map->Init();
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("WorldMap", map ? map->Trans : nullptr);
  // The player's position is reset half a second after the switch to the map camera; the Ref shows
  // whether the player still exists by then.
  Core::Ref<Player> player(Player::Main());
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [player] {
        if (player) player->ResetPos();
      },
      0.5f);
}

// The concrete phases name GamePhaseHandler as their base, and GameReady is the only one that
// registers a field.
void Describe(Core::TypeBuilder<GameReady>& type) {
  type.Name("GameReady").Module("Game").Base<GamePhaseHandler>().Field("FrameLoadCount", &GameReady::FrameLoadCount);
}
void Describe(Core::TypeBuilder<GameStart>& type) { type.Name("GameStart").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GamePlay>& type) { type.Name("GamePlay").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GamePause>& type) { type.Name("GamePause").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GameWin>& type) { type.Name("GameWin").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GameLose>& type) { type.Name("GameLose").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GameEndless>& type) {
  type.Name("GameEndless").Module("Game").Base<GamePhaseHandler>();
}
void Describe(Core::TypeBuilder<GameReward>& type) { type.Name("GameReward").Module("Game").Base<GamePhaseHandler>(); }
void Describe(Core::TypeBuilder<GameWorld>& type) { type.Name("GameWorld").Module("Game").Base<GamePhaseHandler>(); }
