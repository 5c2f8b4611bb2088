#pragma once

// The mid-level snapshot: the level played, the run's tallies, the coins owed for money not yet collected and the
// rubbish still lying on the land area, kept as tab-formatted JSON in the data folder's "GameSaveData.save".
//
// Writing: SaveAsync builds the snapshot on the main thread and hands a copy of it to a worker task, which formats it
// and replaces the file (write, then rename). Writes run one at a time in the order asked; Clear deletes the file and
// cancels every write asked before it, so a late write never brings back a snapshot of a level already won. Nothing is
// written while a restore is loading (NeedSave false).
//
// Reading: Load gives the snapshot, or null for a missing file, an empty or unreadable text or a LevelIndex below 1
// (each logged). Restoring re-creates the saved pieces FrameLoadCount a loading step; a piece whose area or look no
// longer exists is logged and skipped.
//
// The running level reaches this class through GameSaveHooks, which the player and level code install. Main thread,
// except the write itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/delegate.h"
#include "core/maths/vector3.h"
#include "core/time/date_time.h"
#include "core/type.h"

class RubbishSaveData : public Core::Object {
 public:
  /// Index of the piece's spawn area in the level's area list.
  int Area = 0;
  /// Index of the piece's look in that area's rubbish set.
  int Prefab = 0;
  /// Local position under the land area.
  Core::Vector3 Pos;
  REFLECT(RubbishSaveData);
};

class GameSaveData;

/// What the snapshot reads from and writes into the running level.
struct GameSaveHooks {
  /// Fills the tallies, the level and RemainMoney, and appends the lying pieces, in the land area's order.
  std::function<void(GameSaveData&)> Fill;
  /// Sets the player state's GainCoin, GainDiamond and RecycleCount from the snapshot.
  std::function<void(const GameSaveData&)> RestoreTallies;
  /// Re-creates one piece under the land area and adds it to its rubbish set; false when its area or look is missing.
  std::function<bool(const RubbishSaveData&)> CreateRubbish;
  /// Adds coins to the profile.
  std::function<void(int)> AddCoin;
  /// Pieces per loading step (at least 1).
  std::function<int()> FrameLoadCount;
  static GameSaveHooks& Current();
};

class GameSaveData : public Core::Object {
 public:
  Core::DateTime Time = Core::DateTime::Now();
  int RecycleCount = 0;
  /// The level played: the bonus level's number when IsBonusLevel.
  int LevelIndex = 0;
  bool IsBonusLevel = false;
  /// Coins owed: the money objects on the pile at the coins they pay, plus the carried rubbish's worth.
  int RemainMoney = 0;
  int GainCoin = 0;
  int GainDiamond = 0;
  std::vector<RubbishSaveData> SceneRubbishList;

  /// The last snapshot built or read; null when there is none.
  static inline std::shared_ptr<GameSaveData> Data;
  /// False while a restore is loading.
  static inline bool NeedSave = true;
  static std::string SavePath();

  /// RemainMoney for `pileMoney` money objects on the pile and carried pieces of total cost `stackCost`: each money
  /// object pays `levelCost`, and every `spawnMoneyCount` of rubbish cost makes one more, rounded half to even.
  static int RemainMoneyOf(int pileMoney, float stackCost, int spawnMoneyCount, float levelCost);

  /// Builds Data and writes it; `onDone` runs on the main thread once the file is written. Nothing, and no
  /// `onDone`, while NeedSave is false. A failure is logged as an error and `onDone` does not run.
  static void SaveAsync(Core::Action onDone = {});
  /// Deletes the file and cancels the writes not yet done.
  static void Clear();
  static std::shared_ptr<GameSaveData> Load();
  /// Builds Data from the running level.
  static void CreateSaveData();
  /// Restores the running level from Data: tallies, pieces (over loading steps) and the coins owed.
  static void RegisterGameLoading();
  /// Registers the loading job that re-creates `saved`, FrameLoadCount pieces a step; NeedSave turns true when it
  /// completes.
  static void LoadRubbish(std::vector<RubbishSaveData> saved);

  /// Lets the JSON mapper write date-times as "MM/dd/yyyy HH:mm:ss" text and read them back.
  static void RegisterJson();
  /// Writes still running or waiting.
  static int PendingWrites();

  REFLECT(GameSaveData);
};
