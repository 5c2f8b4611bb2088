#pragma once

// Loads levels and keeps the per-level records. LevelStartLoading runs the loading routine on the manager, one step a
// frame: the running level's land area slides out, the pools give everything back, the new level is built and the
// Ready phase entered, the loading jobs run behind the loading window (new rubbish, or the mid-level snapshot's),
// the new land area slides in from 300 units aside, and the Start phase begins (which enters Gaming). A snapshot that
// exists while the A/B flag LevelSave is on overrides the requested level. When the manager is disabled during
// loading the routine stops and the level stays half built. A level whose content cannot be built (a broken file)
// is not entered: the fault is logged as an error with its file and line, shown to the player in a toast, the
// snapshot that named the level is dropped, and the world map opens so that the player can go on. Main thread only.

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "game/entity/game_entity.h"
#include "game/save/level_info.h"

class Level;

class LevelManager : public GameEntityOf<LevelManager> {
 public:
  /// Tag of the scene objects whose renderer takes the environment's road material.
  std::string RoadTag = "Road";
  /// The running level; null between the emptying of the pools and the next spawn.
  Core::Ref<::Level> Level;
  /// The current environment's background object, or null.
  Core::Ref<Engine::SceneObject> Background;
  std::map<int, std::unique_ptr<LevelInfo>> LevelInfoDic;
  /// The level of the latest load: its number and bonus flag, set as the load starts and again when a snapshot
  /// overrides the request.
  int LoadingLevelIndex = 0;
  bool LoadingBonusLevel = false;
  std::map<int, std::unique_ptr<LevelInfo>> BonusLevelInfoDic;

  /// The slide distance of the land areas, in world units.
  static constexpr float SlideDistance = 300;

  /// Starts the loading routine and returns at once.
  virtual void LevelStartLoading(int levelIndex, bool isBonusLevel);
  /// Builds the level from its table row synchronously and enters the Ready phase.
  virtual void LevelStart(int levelIndex, bool isBonusLevel);
  void LevelStart(int levelIndex, bool isBonusLevel, const Core::Ref<Engine::SceneObject>& levelTemplate,
                  LevelData* levelData);
  /// Fog, sky, road material and background of the profile's environment group.
  void InitEnvironment();

  /// The record of that level, made on first request; the same object afterwards.
  LevelInfo& GetInfo(int levelIndex, bool isBonusLevel);
  LevelInfo& CurrentBonusLevelInfo();
  BonusLevelData* CurrentBonusLevelData() const;
  /// -1 after the last bonus level of the table, else the main level from which the current bonus level opens.
  int NextBonusLevelIndex() const;
  bool HasBonusLevel() const { return NextBonusLevelIndex() > 0; }
  bool CanEnterBonusLevel();
  /// The routine runs now.
  bool IsLoading() const { return loading_; }

  REFLECT(LevelManager);

 private:
  static Engine::Routine NextLevelCo(Core::Ref<LevelManager> manager, int levelIndex, bool isBonusLevel);
  void SetWaterSpeed(bool loading);
  void SwitchLoadingCamera();
  /// The level could not be built: tells why and opens the world map.
  void LevelFailed(int levelIndex, bool isBonusLevel, const std::exception& error, bool fromSnapshot);
  bool loading_ = false;
};
