#include "game/save/game_save_data.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "core/type_builder.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/worker_tasks.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/loading_phase.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "storage/json/json_mapper.h"
#include "storage/json/json_util.h"
#include "util/rand_util.h"

using Zyn::Data::Json::JsonUtil;

namespace {

// Writes go one at a time in the order asked; a write asked before the latest Clear is dropped. The mutex guards
// only these counters and the step that puts a finished write in place, never the formatting or the disk write, so
// Clear and Load on the main thread wait at most for a rename.
struct WriteOrder {
  std::mutex mutex;
  std::condition_variable turn;
  uint64_t nextTicket = 0;
  uint64_t serving = 0;
  uint64_t clearedBefore = 0;
  /// One past the ticket of the last write put in place; a write of a lower ticket comes too late.
  uint64_t placedBefore = 0;
  /// Writes asked and neither in place nor dropped yet.
  int pending = 0;
  /// Cleared since the last write was put in place: the file, if still there, waits for its removal.
  bool superseded = false;
};

// One write on its way: formatted by the worker into a file of its own, and put in place once that is done and the
// preferences as they stood when the snapshot was built are durably committed, by whichever of the two comes last.
// Its fields are guarded by the order's mutex.
struct WriteState {
  uint64_t ticket = 0;
  std::string staged;
  Core::Action onDone;
  double createTime = 0;
  double saveTime = 0;
  bool written = false;
  bool durable = false;
  bool finished = false;
  bool placed = false;
  std::string failure;
  /// The log line and onDone have run (on the main thread).
  bool reported = false;
};

WriteOrder& Order() {
  static WriteOrder* order = new WriteOrder;  // lives for the process, as the workers that use it may
  return *order;
}

void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

double ElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

std::string Number(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
  return std::string(text, written.ptr);
}

}  // namespace

std::string GameSaveData::SavePath() { return Engine::DataFolder::File("GameSaveData.save"); }

int GameSaveData::RemainMoneyOf(int pileMoney, float stackCost, int spawnMoneyCount, float levelCost) {
  const double pile = double(pileMoney) * double(levelCost);
  const double carried = spawnMoneyCount > 0 ? double(stackCost) / spawnMoneyCount * double(levelCost) : 0;
  return int(std::nearbyint(pile) + std::nearbyint(carried));
}

void GameSaveData::RegisterJson() {
  using Zyn::Data::Json::JsonMapper;
  JsonMapper::RegisterExporter<Core::DateTime>(
      [](const Core::DateTime& date, Zyn::Data::Json::JsonWriter& writer) { writer.Write(date.ToString()); });
  JsonMapper::RegisterImporter<std::string, Core::DateTime>(
      [](const std::string& text) { return Core::DateTime::TryParse(text).value_or(Core::DateTime()); });
}

int GameSaveData::PendingWrites() {
  std::lock_guard lock(Order().mutex);
  return Order().pending;
}

namespace {

float StackCost(const StackList* stack) {
  float cost = 0;
  if (!stack) return cost;
  for (const auto& piece : stack->List) {
    if (piece) cost += piece->Cost;
  }
  return cost;
}

// Whether a member of the land area's rubbish set still belongs on the field.
bool StillLies(const GameEntity& entity) {
  const auto* piece = dynamic_cast<const Rubbish*>(&entity);
  if (!piece || !piece->Owner().ActiveInHierarchy() || piece->IsStacked) return false;
  const auto* staged = dynamic_cast<const StepRubbish*>(piece);
  return !staged || staged->Active;
}

void Fill(GameSaveData& data) {
  ::Level* level = ::Level::Current();
  Player* player = Player::Main();
  if (player) {
    data.RecycleCount = player->State->RecycleCount;
    data.GainCoin = player->State->GainCoin;
    data.GainDiamond = player->State->GainDiamond;
  }
  data.IsBonusLevel = level && level->IsBonusLevel;
  // The level being played, which a level picked again on the world map makes differ from the profile's.
  if (level) data.LevelIndex = level->LevelIndex;
  float carried = player && player->Render->StackList ? StackCost(player->Render->StackList.Get()) : 0;
  ::LandArea* land = level ? level->LandArea.Get() : nullptr;
  if (land && land->Transporter) {
    if (auto* truck = land->Transporter->GetComponentInChildren<ItemTransporter>(true))
      carried += StackCost(truck->StackList.Get());
  }
  const ItemMoney* pile = ItemMoney::Current.Get();
  const ItemRecycleBin* bin = ItemRecycleBin::Current.Get();
  const LevelData* row =
      SaveManager::Ins ? UpgradeManager::GetData<LevelData>(SaveManager::Ins->LevelIndex.Value() - 1) : nullptr;
  data.RemainMoney =
      GameSaveData::RemainMoneyOf(pile ? pile->Coin : 0, carried, bin ? bin->SpawnMoneyCount : 10, row ? row->Cost : 0);
  if (!land) return;
  std::set<const GameEntity*> seen;
  for (const auto& member : land->RubbishList) {
    const GameEntity* entity = member.Get();
    if (!entity || !seen.insert(entity).second || !StillLies(*entity)) continue;
    const auto& piece = static_cast<const Rubbish&>(*entity);
    RubbishSaveData saved;
    saved.Area = piece.AreaIndex;
    saved.Prefab = piece.TemplateIndex;
    saved.Pos = land->Trans->InverseTransformPoint(piece.Position());
    data.SceneRubbishList.push_back(saved);
  }
}

}  // namespace

void GameSaveData::CreateSaveData() {
  Data = std::make_shared<GameSaveData>();
  Fill(*Data);
}

GameEntity* GameSaveData::CreateRubbish(const RubbishSaveData& saved) {
  ::Level* level = ::Level::Current();
  ::LandArea* land = level ? level->LandArea.Get() : nullptr;
  if (!land || saved.Area < 0 || saved.Area >= int(level->AreaDatas.size())) return nullptr;
  const LevelAreaData& area = level->AreaDatas[size_t(saved.Area)];
  if (saved.Prefab < 0 || saved.Prefab >= area.LookCount()) return nullptr;
  GameEntity* piece = area.CreateRubbish(saved.Prefab, land->Trans, land->Trans->TransformPoint(saved.Pos));
  if (!piece) return nullptr;
  // Exactly where it lay, where a new piece would have been dropped from a random height; a plain piece at any turn.
  piece->SetLocalPosition(saved.Pos);
  if (!area.IsStepArea()) {
    piece->SetEulerAngles(Zyn::Util::RandUtil::RandVector3(Core::Vector3::zero, Core::Vector3{360, 360, 360}));
  }
  land->RubbishList.emplace_back(piece);
  return piece;
}

void GameSaveData::SaveAsync(Core::Action onDone) {
  if (!NeedSave) return;
  double createTime = 0;
  try {
    const auto createStart = std::chrono::steady_clock::now();
    CreateSaveData();
    createTime = ElapsedMs(createStart);
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    return;
  }
  Write(std::move(onDone), createTime);
}

void GameSaveData::WriteAsync(Core::Action onDone) { Write(std::move(onDone), 0); }

namespace {

// Under the order's lock: puts a staged write in place once both halves are done, or drops it when a Clear or a
// later write came first.
void PlaceLocked(WriteState& write) {
  WriteOrder& order = Order();
  if (write.finished || !write.written || !write.durable) return;
  write.finished = true;
  --order.pending;
  if (write.ticket >= order.clearedBefore && write.ticket >= order.placedBefore) {
    std::error_code failure;
    std::filesystem::rename(write.staged, GameSaveData::SavePath(), failure);
    if (failure) {
      write.failure = failure.message();
    } else {
      write.placed = true;
      order.placedBefore = write.ticket + 1;
      order.superseded = false;
    }
  }
  if (!write.placed) RemoveQuietly(write.staged);
}

// On the main thread, once the write is in place: the log line and onDone, once.
void Report(const std::shared_ptr<WriteState>& write) {
  bool placed = false;
  std::string failure;
  {
    std::lock_guard lock(Order().mutex);
    if (!write->finished || write->reported) return;
    write->reported = true;
    placed = write->placed;
    failure = write->failure;
  }
  const std::string path = GameSaveData::SavePath();
  if (!failure.empty()) {
    Engine::Log::Exception(Core::IoError("cannot write " + path + ": " + failure));
    return;
  }
  if (!placed) return;
  Engine::Log::Message("<color=cyan>[Save Async]\t</color><color=yellow> Create Time:</color>" +
                       Number(write->createTime) + "\t<color=yellow> Save Time:</color>" + Number(write->saveTime) +
                       " \t<color=grey>" + path + "</color>");
  if (write->onDone) write->onDone();
}

}  // namespace

void GameSaveData::Write(Core::Action onDone, double createTime) {
  if (!NeedSave || !Data) return;
  try {
    const std::string path = SavePath();
    // The worker formats its own copy, so that a later snapshot never changes what this write holds.
    auto snapshot = std::make_shared<GameSaveData>(*Data);
    auto write = std::make_shared<WriteState>();
    write->onDone = std::move(onDone);
    write->createTime = createTime;
    {
      std::lock_guard lock(Order().mutex);
      write->ticket = Order().nextTicket++;
      ++Order().pending;
    }
    write->staged = path + ".pending-" + std::to_string(write->ticket);
    // The snapshot holds what the coins and levels of this moment lack (the money owed, the field); it replaces the
    // one before only once they are safe, or a restart could find neither.
    Engine::Preferences::WhenDurable([write] {
      {
        std::lock_guard lock(Order().mutex);
        write->durable = true;
        PlaceLocked(*write);
      }
      Report(write);
    });
    Engine::Tasks::Run(
        [snapshot, write] {
          WriteOrder& order = Order();
          {
            std::unique_lock lock(order.mutex);
            order.turn.wait(lock, [&] { return order.serving == write->ticket; });
          }
          // The turn passes on however this write ends.
          struct Next {
            WriteOrder& order;
            ~Next() {
              std::lock_guard lock(order.mutex);
              ++order.serving;
              order.turn.notify_all();
            }
          } next{order};
          const auto dropped = [&] {
            std::lock_guard lock(order.mutex);
            return write->ticket < order.clearedBefore;
          };
          if (dropped()) return;
          const auto start = std::chrono::steady_clock::now();
          const std::optional<std::string> text = JsonUtil::ToJson(*snapshot, true);
          if (!text) throw Core::FormatError("the snapshot could not be written as JSON");
          // The text goes to a file of its own first; only the rename makes it the snapshot.
          Engine::DataFolder::ReplaceFile(write->staged, *text);
          std::lock_guard lock(order.mutex);
          write->saveTime = ElapsedMs(start);
          write->written = true;
          PlaceLocked(*write);
        },
        [write](std::exception_ptr error) {
          try {
            if (error) std::rethrow_exception(error);
            {
              std::lock_guard lock(Order().mutex);
              // A write dropped by a Clear before it was formatted ends here.
              if (!write->written) {
                write->written = true;
                write->finished = true;
                write->reported = true;
                --Order().pending;
              }
            }
            Report(write);
          } catch (const std::exception& failure) {
            {
              std::lock_guard lock(Order().mutex);
              if (!write->finished) {
                write->finished = true;
                --Order().pending;
              }
              write->reported = true;
            }
            RemoveQuietly(write->staged);
            Engine::Log::Exception(failure);
          }
        });
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
  }
}

void GameSaveData::Clear() {
  uint64_t placedBefore = 0;
  {
    std::lock_guard lock(Order().mutex);
    Order().clearedBefore = Order().nextTicket;
    Order().superseded = true;
    placedBefore = Order().placedBefore;
  }
  // The file goes once what supersedes it (the win, the new level) is durably committed: a failed commit leaves the
  // snapshot for the restart, which finds the level in progress instead of nothing.
  Engine::Preferences::WhenDurable([placedBefore] {
    std::lock_guard lock(Order().mutex);
    if (Order().placedBefore == placedBefore) RemoveQuietly(SavePath());
  });
}

std::optional<GameSaveData::Reach> GameSaveData::ProfileReach() {
  SaveManager* profile = SaveManager::Ins.Get();
  if (!profile) return std::nullopt;
  Reach reach;
  reach.level = profile->LevelIndex.Value();
  reach.bonusLevel = profile->BonusLevelIndex.Value();
  try {
    reach.levels = UpgradeManager::GetInfo<LevelData>().Count();
    reach.bonusLevels = UpgradeManager::GetInfo<BonusLevelData>().Count();
  } catch (const std::exception&) {
    // Without the tables no level starts at all; that is reported where the level is started.
    reach.levels = reach.bonusLevels = -1;
  }
  return reach;
}

namespace {

// Moves a snapshot that must not be restored out of the way, keeping it for a look; the warning says why.
void SetAside(const std::string& path, const std::string& why) {
  const std::string kept = path + ".set-aside";
  std::error_code failure;
  std::filesystem::rename(path, kept, failure);
  Engine::Log::Warning("the snapshot " + path + " " + why + "; " +
                       (failure ? "it could not be moved aside" : "it was kept as " + kept) +
                       " and the level starts fresh");
}

// Staged writes that a killed run never put in place.
void RemoveStaleWrites(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + ".pending-";
  std::error_code failure;
  for (std::filesystem::directory_iterator it(target.parent_path(), failure), end; !failure && it != end;
       it.increment(failure)) {
    if (it->path().filename().string().rfind(prefix, 0) == 0) RemoveQuietly(it->path().string());
  }
}

}  // namespace

std::shared_ptr<GameSaveData> GameSaveData::Load() { return Load(ProfileReach()); }

std::shared_ptr<GameSaveData> GameSaveData::Load(const std::optional<Reach>& reach) {
  Data = nullptr;
  const std::string path = SavePath();
  try {
    std::string json;
    {
      // Only so that no write is put in place while the file is read; the text is parsed outside the lock.
      std::lock_guard lock(Order().mutex);
      if (Order().pending == 0) RemoveStaleWrites(path);
      if (Order().superseded || !std::filesystem::exists(path)) return nullptr;
      std::ifstream file(path, std::ios::binary);
      if (!file) throw Core::IoError("cannot read " + path);
      std::ostringstream text;
      text << file.rdbuf();
      json = text.str();
    }
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) {
      SetAside(path, "is empty");
      return nullptr;
    }
    std::shared_ptr<GameSaveData> read;
    try {
      read = Zyn::Data::Json::JsonMapper::ToObject<std::shared_ptr<GameSaveData>>(json);
    } catch (const std::exception& error) {
      SetAside(path, std::string("is damaged (") + error.what() + ")");
      return nullptr;
    }
    if (!read) {
      SetAside(path, "holds no snapshot");
      return nullptr;
    }
    const int level = read->LevelIndex;
    const std::string named = std::string(read->IsBonusLevel ? "bonus level " : "level ") + std::to_string(level);
    if (level < 1) {
      SetAside(path, "names no level");
      return nullptr;
    }
    if (reach) {
      const int reached = read->IsBonusLevel ? reach->bonusLevel : reach->level;
      const int held = read->IsBonusLevel ? reach->bonusLevels : reach->levels;
      // Past the content's last level the profile goes on, replaying the last one; so a level is out of reach only
      // beyond what the profile has reached.
      if (level > reached) {
        SetAside(path, "names " + named + ", which the profile has not reached" +
                           (held >= 0 && level > held ? " and the content does not hold" : ""));
        return nullptr;
      }
    }
    Data = read;
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    Data = nullptr;
  }
  return Data;
}

void GameSaveData::RegisterGameLoading() {
  NeedSave = false;
  const std::shared_ptr<GameSaveData> data = Data;
  if (!data) {
    NeedSave = true;
    return;
  }
  if (Player* player = Player::Main()) {
    player->State->GainCoin = data->GainCoin;
    player->State->GainDiamond = data->GainDiamond;
    player->State->RecycleCount = data->RecycleCount;
  }
  LoadRubbish(data->SceneRubbishList);
  if (SaveManager* profile = SaveManager::Ins.Get()) profile->Coin.SetValue(profile->Coin.Value() + data->RemainMoney);
}

void GameSaveData::LoadRubbish(std::vector<RubbishSaveData> saved) {
  const int perStep = std::max(1, GameManager::Ins ? GameEntity::Game().Get<GameReady>().FrameLoadCount : 1);
  const int count = int(saved.size());
  auto pieces = std::make_shared<std::vector<RubbishSaveData>>(std::move(saved));
  LoadingQueue::Shared().RegisterLoading(
      (count + perStep - 1) / perStep, Core::ActionOf<int>([pieces, perStep, count](int step) {
        for (int i = step * perStep; i < std::min((step + 1) * perStep, count); ++i) {
          const RubbishSaveData& piece = (*pieces)[size_t(i)];
          if (!CreateRubbish(piece)) {
            Engine::Log::Error("the saved piece " + std::to_string(i) + " names area " + std::to_string(piece.Area) +
                               " and look " + std::to_string(piece.Prefab) + ", which the level lacks");
          }
        }
      }),
      [] { NeedSave = true; });
}

void Describe(Core::TypeBuilder<RubbishSaveData>& type) {
  type.Name("RubbishSaveData")
      .Module("Game")
      .Field("Area", &RubbishSaveData::Area)
      .Field("Prefab", &RubbishSaveData::Prefab)
      .Field("Pos", &RubbishSaveData::Pos);
}
void Describe(Core::TypeBuilder<GameSaveData>& type) {
  type.Name("GameSaveData")
      .Module("Game")
      .Field("Time", &GameSaveData::Time)
      .Field("RecycleCount", &GameSaveData::RecycleCount)
      .Field("LevelIndex", &GameSaveData::LevelIndex)
      .Field("IsBonusLevel", &GameSaveData::IsBonusLevel)
      .Field("RemainMoney", &GameSaveData::RemainMoney)
      .Field("GainCoin", &GameSaveData::GainCoin)
      .Field("GainDiamond", &GameSaveData::GainDiamond)
      .Field("SceneRubbishList", &GameSaveData::SceneRubbishList);
}
