/*
 * Brings up the root of the scene and hands control to one phase handler at a time. OnCreate leads
 * to Create, which either leaves a routine waiting for the A/B choice, to be called again by it,
 * or prepares the state, the phase table and the pools. The Enter overloads look up a class or
 * type in PhaseList, so they depend on BuildPhaseTable having run, and end in the one that swaps
 * CurrentPhase, which OnFrame then drives. AutoSave and ClearSave are reached through events.
 */
#include "game/flow/game_manager.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/flow/game_event.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "runtime/events/listen_attribute.h"
#include "runtime/pool/entity_pool.h"
#include "sdk/abtest/ab_test_setting.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/tween_values.h"
#include "tween/library/transform_tweeners.h"
#include "tween/library/tween_parabola.h"

void GameManager::OnCreate() {
  GameEntityOf<GameManager>::OnCreate();
  Create();
}

void GameManager::Create() {
  if (UseABTestChoose) {
    // Cleared because it is a registered field: a value already set would end the wait at once.
    IsChooseAB = false;
    if (Engine::SceneObject* panel = TestManager.Get()) panel->SendMessage("Show");
    StartRoutine(WaitForChoice(Core::Ref<GameManager>(this)));
    return;
  }
  SDKUtil::Init();
  Engine::Time::SetTimeScale(1);
  GamePhase = GamePhaseType::None;
  CurrentPhase = nullptr;
  State = Core::Ref<::GameState>(Owner().GetComponent<::GameState>());
  BuildPhaseTable();
  PreLoad();
  // After an A/B wait this is true, and OnStart is called by hand because it returns early while
  // UseABTestChoose is set.
  if (IsChooseAB) OnStart();
}

void GameManager::BuildPhaseTable() {
  // Emptied first, so that a second run does not meet its own entries as duplicates.
  PhaseList.clear();
  Engine::Transform* holder = PhaseHandler.Get();
  // Without a holder the table stays empty, and entering a phase by class or type raises
  // KeyNotFoundError.
  if (!holder) return;
  for (GamePhaseHandler* handler : holder->Owner().GetComponents<GamePhaseHandler>()) {
    for (const Core::Ref<GamePhaseHandler>& known : PhaseList) {
      if (known->Type() == handler->Type()) throw Core::DuplicateKeyError("two handlers of one phase");
      if (&known->GetType() == &handler->GetType()) throw Core::DuplicateKeyError("two handlers of one class");
    }
    PhaseList.emplace_back(handler);
  }
}

void GameManager::PreLoad() {
  // Money flights during play then take pooled objects and tweeners instead of making them.
  // A scene without general settings (the flow on its own) has no money to warm.
  const std::shared_ptr<GeneralSetting> settings = GeneralSetting::Find();
  Zyn::Pool::EntityPool* pool = GamePool();
  if (settings && pool) {
    // At five a frame, the 500 money objects take about 100 frames and the 200 icons about 40.
    StartRoutine(pool->PreLoadAsync(settings->MoneyTemplate, 500, nullptr, 5));
    StartRoutine(pool->PreLoadAsync(settings->MoneyIconTemplate, 200, nullptr, 5));
  }
  namespace Movra = Zyn::Movrakit::Movra;
  // Holds the tweeners until all are made. One removed right away could be handed out again by the
  // next Create, leaving fewer in the pool than the counts below ask for.
  std::vector<Zyn::Movrakit::Tweener*> made;
  auto make = [&made]<class T>(int count) {
    for (int i = 0; i < count; ++i) made.push_back(&Movra::Create<T>());
  };
  make.operator()<Zyn::Movrakit::TweenPosition>(750);
  make.operator()<Zyn::Movrakit::TweenFloat>(500);
  make.operator()<Zyn::Movrakit::TweenEulerAngles>(500);
  make.operator()<Zyn::Movrakit::TweenScale>(500);
  make.operator()<Zyn::Movrakit::TweenParabola>(500);
  if (Zyn::Movrakit::MovraManager* tweens = Zyn::Movrakit::MovraManager::Ins()) {
    for (Zyn::Movrakit::Tweener* tweener : made) tweens->RemoveTweener(*tweener);
  }
}

Engine::Routine GameManager::WaitForChoice(Core::Ref<GameManager> manager) {
  while (!manager->IsChooseAB) co_yield nullptr;
  // Must be cleared before Create, which would otherwise take the waiting branch again and reset
  // IsChooseAB.
  manager->UseABTestChoose = false;
  manager->Create();
}

void GameManager::OnStart() {
  if (UseABTestChoose) return;
  if (LevelManager* levels = LevelManager::Ins.Get()) levels->LevelStartLoading(Save().LevelIndex.Value(), false);
}

void GameManager::OnFrame() {
  if (GamePhaseHandler* phase = CurrentPhase.Get()) phase->UpdateImpl();
}

GamePhaseHandler& GameManager::Handler(const Core::Type& phaseClass) const {
  for (const Core::Ref<GamePhaseHandler>& handler : PhaseList) {
    // Matches the exact class: asking for a base class does not find a handler of a derived one.
    if (handler && &handler->GetType() == &phaseClass) return *handler;
  }
  throw Core::KeyNotFoundError("no phase handler of class " + phaseClass.Name());
}

GamePhaseHandler& GameManager::Handler(GamePhaseType type) const {
  for (const Core::Ref<GamePhaseHandler>& handler : PhaseList) {
    if (handler && handler->Type() == type) return *handler;
  }
  throw Core::KeyNotFoundError("no phase handler of type " + Core::Type::Of<GamePhaseType>().EnumName(int64_t(type)));
}

void GameManager::Enter(const Core::Type& phaseClass, const EventArgs& args) { Enter(Handler(phaseClass), args); }
void GameManager::Enter(GamePhaseType type, const EventArgs& args) { Enter(Handler(type), args); }

void GameManager::Enter(GamePhaseHandler& handler, const EventArgs& args) {
  // Exit runs while GamePhase and CurrentPhase still name the old phase.
  if (GamePhaseHandler* current = CurrentPhase.Get()) current->Exit();
  GamePhase = handler.Type();
  CurrentPhase = Core::Ref<GamePhaseHandler>(&handler);
  // Comes last because the handler may switch again. GameStart::Enter enters GamePlay: the inner
  // call exits GameStart and sets both fields to GamePlay, and they are still so when this call
  // returns. Setting them after this line would put GameStart back.
  handler.Enter(args);
}

void GameManager::Init() {
  if (::GameState* state = State.Get()) state->Init();
}

void GameManager::AutoSave() {
  if (ABTestSetting::Ins().LevelSave()) GameSaveData::SaveAsync();
}

void GameManager::ClearSave() {
  if (ABTestSetting::Ins().LevelSave()) GameSaveData::Clear();
}

void Describe(Core::TypeBuilder<GameManager>& type) {
  using Zyn::Events::ListenAttribute;
  // A Mark applies to the Method just before it: AutoSave listens for the three star events,
  // ClearSave for Win, and Init has no listener mark.
  type.Name("GameManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("PhaseHandler", &GameManager::PhaseHandler)
      .Field("NoobIndex", &GameManager::NoobIndex)
      .Field("GamePhase", &GameManager::GamePhase)
      .Field("SpecialSellIncomeTime", &GameManager::SpecialSellIncomeTime)
      .Field("TestManager", &GameManager::TestManager)
      .Field("UseABTestChoose", &GameManager::UseABTestChoose)
      .Field("IsChooseAB", &GameManager::IsChooseAB)
      .Method("Init", &GameManager::Init)
      .Method("AutoSave", &GameManager::AutoSave)
      .Mark(ListenAttribute(
          {Core::Any(GameEvent::GetStar1), Core::Any(GameEvent::GetStar2), Core::Any(GameEvent::GetStar3)}))
      .Method("ClearSave", &GameManager::ClearSave)
      .Mark(ListenAttribute(GameEvent::Win));
}
