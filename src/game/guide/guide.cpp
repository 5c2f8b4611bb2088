/*
 * Runs a tutorial step from its conditions and events to its stored completion. Each frame an
 * uncompleted guide re-evaluates its show conditions, switches its objects on or off and tests its
 * complete conditions; listed events can also complete it directly. Completing writes the flag and
 * then raises CompleteGuide, on which the enabled guides refresh, so one step can reveal the next.
 * The flags go through a static cache in front of the persistent store.
 */
#include "game/guide/guide.h"

#include <charconv>

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"
#include "storage/save_data.h"
#include "ui/hud/ui_game.h"

using Zyn::Data::Persistent::SaveData;
using Zyn::Events::EventBus;

// Reads the store at most once per key; a key without a stored value counts as not completed, and
// that answer is cached too. A change made to the store by other means is not seen afterwards, so
// write flags through SetSaveGuideState.
bool Guide::StoredFlag(const std::string& saveKey) {
  auto found = GuideStateDic.find(saveKey);
  if (found != GuideStateDic.end()) return found->second;
  const bool stored = SaveData::GetValue<bool>(saveKey, false);
  GuideStateDic[saveKey] = stored;
  return stored;
}

bool Guide::IsGuideComplete(const std::string& key) {
  if (key.starts_with("Guide")) return StoredFlag(key);
  // Conditions ask this every frame: the prefixed key is built in a kept buffer, not a new string each time.
  static std::string prefixed;
  // For example "Move" becomes "Guide Move", the same text that SaveKey builds for a guide whose
  // Key is "Move".
  prefixed.assign("Guide ");
  prefixed += key;
  return StoredFlag(prefixed);
}

// Evaluates the other guide's show conditions afresh. GuideOnShow conditions must not form a
// cycle, since two uncompleted guides that wait on each other would recurse without end.
bool Guide::IsGuideShow(const std::string& key) {
  auto found = GuideDic.find(key);
  return found != GuideDic.end() && found->second && found->second->CheckShow();
}

const std::string& Guide::SaveKey() {
  // Built once and kept, so Key must have its final value before the first call.
  if (_saveKey.empty()) _saveKey = "Guide " + Key;
  return _saveKey;
}

bool Guide::SaveGuideState() { return StoredFlag(SaveKey()); }

void Guide::SetSaveGuideState(bool completed) {
  const std::string& key = SaveKey();
  // A first write always reaches the store.
  auto found = GuideStateDic.try_emplace(key, !completed).first;
  // For an uncached key and completed = true, the entry starts as false, differs and is written; a
  // second call finds true and returns here.
  if (found->second == completed) return;
  SaveData::SetValue<bool>(key, completed);
  found->second = completed;
}

namespace {

bool AllHold(const std::vector<std::shared_ptr<GuideCondition>>& conditions) {
  for (const std::shared_ptr<GuideCondition>& condition : conditions) {
    // An empty slot in the list counts as a condition that does not hold.
    if (!condition || !condition->Check()) return false;
  }
  return true;
}

Engine::Routine HideHintLater() {
  co_yield Engine::WaitForSeconds(5);
  // The display is looked up after the wait because it may have gone in those five seconds.
  if (UIGame* hud = UIGame::Ins.Get()) hud->HideGuideHint();
}

}  // namespace

bool Guide::CheckShow() {
  if (IsComplete()) return false;
  return ShowConditionList.empty() || AllHold(ShowConditionList);
}

bool Guide::CheckComplete() {
  if (IsComplete()) return true;
  // AllHold is true for an empty list, so the emptiness test keeps a guide without complete
  // conditions from finishing at once; such a guide waits for its events.
  return !CompleteConditionList.empty() && AllHold(CompleteConditionList);
}

void Guide::Refresh() {
  const bool show = CheckShow();
  // The hint goes out only on the first showing of this instance, even if the guide hides and
  // shows again.
  if (show && !mHasShowGuide) {
    mHasShowGuide = true;
    if (!guideHint.empty()) {
      Dispatch(GameEvent::GuideHint, {Core::Any(guideHint)});
      StartRoutine(HideHintLater());
    }
  }
  for (const Core::Ref<Engine::SceneObject>& object : GuideList) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(show);
  }
}

void Guide::Complete() {
  if (IsComplete()) return;
  // The flag is set before anything is raised: the refreshes that follow already see the step as
  // completed, and a repeated Complete returns at the top.
  SetSaveGuideState(true);
  Refresh();
  Dispatch(GameEvent::CompleteGuide, {Core::Any(Key)});
  int step = 0;
  // Text that does not start with a number leaves step at 0. GuideHasMoved compares the resulting
  // NoobIndex with 1.
  std::from_chars(EventValue.data(), EventValue.data() + EventValue.size(), step);
  if (GameManager* game = GameManager::Ins.Get()) game->NoobIndex = step;
  SDKUtil::Event(EventKey, {Core::Any(EventParam), Core::Any(EventValue)});
}

void Guide::OnEnable() {
  GameEntity::OnEnable();
  // try_emplace leaves an earlier guide with the same key in place.
  GuideDic.try_emplace(Key, this);
  EventBus<GameEvent>::Listen(GameEvent::CompleteGuide, RefreshMethod());
  Refresh();
  if (!IsComplete()) {
    for (GameEvent event : CompleteEventList) {
      EventBus<GameEvent>::Listen(event, CompleteMethod());
      EventBus<GameEvent>::Listen(event, RefreshMethod());
    }
  }
}

void Guide::OnDisable() {
  GameEntity::OnDisable();
  GuideDic.erase(Key);
  EventBus<GameEvent>::Remove(GameEvent::CompleteGuide, RefreshMethod());
  for (GameEvent event : CompleteEventList) {
    // The actions are built anew here, so the bus has to match them by object and method.
    EventBus<GameEvent>::Remove(event, CompleteMethod());
    EventBus<GameEvent>::Remove(event, RefreshMethod());
  }
}

void Guide::OnFrame() {
  // A completed guide no longer refreshes by frame; Complete itself has hidden its objects.
  if (IsComplete()) return;
  Refresh();
  if (CheckComplete()) Complete();
}

void Describe(Core::TypeBuilder<Guide>& type) {
  type.Name("Guide")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Key", &Guide::Key)
      .Field("EventKey", &Guide::EventKey)
      .Field("EventParam", &Guide::EventParam)
      .Field("EventValue", &Guide::EventValue)
      .Field("guideHint", &Guide::guideHint)
      .Field("GuideList", &Guide::GuideList)
      .Field("ShowConditionList", &Guide::ShowConditionList)
      .Field("CompleteConditionList", &Guide::CompleteConditionList)
      .Field("CompleteEventList", &Guide::CompleteEventList)
      .Method("Refresh", &Guide::Refresh)
      .Method("Complete", &Guide::Complete);
}
