#pragma once

// One tutorial step of the game scene. It shows (its GuideList objects are active) while it is not completed and
// all its show conditions hold, and completes when all its complete conditions hold or one of its CompleteEventList
// events is raised. Completion is stored at once under "Guide " + Key and is permanent; a completed step never shows
// again. Guides find each other by key through a static registry of the enabled guides (the first enabled of a key
// keeps it). Main thread only; the statics are unguarded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/entity/game_entity.h"
#include "game/flow/game_event.h"
#include "game/guide/guide_condition.h"

class Guide : public GameEntity {
 public:
  std::string Key;
  std::string EventKey;
  std::string EventParam;
  /// Decimal text of the step's number.
  std::string EventValue;
  std::string guideHint;
  std::vector<Core::Ref<Engine::SceneObject>> GuideList;
  std::vector<std::shared_ptr<GuideCondition>> ShowConditionList;
  std::vector<std::shared_ptr<GuideCondition>> CompleteConditionList;
  std::vector<GameEvent> CompleteEventList;

  static inline std::map<std::string, Guide*> GuideDic;
  static inline std::map<std::string, bool> GuideStateDic;

  /// The stored flag of a key, with "Guide " put in front unless the key starts with "Guide".
  static bool IsGuideComplete(const std::string& key);
  /// False when no enabled guide has the key.
  static bool IsGuideShow(const std::string& key);

  const std::string& SaveKey();
  bool SaveGuideState();
  void SetSaveGuideState(bool completed);
  bool IsComplete() { return SaveGuideState(); }

  virtual bool CheckShow();
  virtual bool CheckComplete();
  virtual void Refresh();
  virtual void Complete();
  Core::Action RefreshMethod() { return Core::Action(this, &Guide::Refresh); }
  Core::Action CompleteMethod() { return Core::Action(this, &Guide::Complete); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  REFLECT(Guide);

 private:
  static bool StoredFlag(const std::string& saveKey);
  std::string _saveKey;
  bool mHasShowGuide = false;
};
