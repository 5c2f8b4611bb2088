#include "game/save/game_save_data.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/type_builder.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "engine/system/worker_tasks.h"
#include "game/flow/loading_phase.h"
#include "storage/json/json_mapper.h"
#include "storage/json/json_util.h"

using Zyn::Data::Json::JsonUtil;

namespace {

// Writes go one at a time in the order asked; a write asked before the latest Clear is dropped.
struct WriteOrder {
  std::mutex mutex;
  std::condition_variable turn;
  uint64_t nextTicket = 0;
  uint64_t serving = 0;
  uint64_t clearedBefore = 0;
  int pending = 0;
};

WriteOrder& Order() {
  static WriteOrder order;
  return order;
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

GameSaveHooks& GameSaveHooks::Current() {
  static GameSaveHooks hooks;
  return hooks;
}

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

void GameSaveData::CreateSaveData() {
  Data = std::make_shared<GameSaveData>();
  if (GameSaveHooks::Current().Fill) GameSaveHooks::Current().Fill(*Data);
}

void GameSaveData::SaveAsync(Core::Action onDone) {
  if (!NeedSave) return;
  try {
    const auto createStart = std::chrono::steady_clock::now();
    CreateSaveData();
    const double createTime = ElapsedMs(createStart);
    const std::string path = SavePath();
    // The worker formats its own copy, so that a later snapshot never changes what this write holds.
    auto snapshot = std::make_shared<GameSaveData>(*Data);
    auto saveTime = std::make_shared<double>(0);
    auto cancelled = std::make_shared<bool>(false);
    uint64_t ticket = 0;
    {
      std::lock_guard lock(Order().mutex);
      ticket = Order().nextTicket++;
      ++Order().pending;
    }
    Engine::Tasks::Run(
        [snapshot, path, ticket, saveTime, cancelled] {
          WriteOrder& order = Order();
          std::unique_lock lock(order.mutex);
          order.turn.wait(lock, [&] { return order.serving == ticket; });
          struct Next {
            WriteOrder& order;
            ~Next() {
              ++order.serving;
              --order.pending;
              order.turn.notify_all();
            }
          } next{order};
          if (ticket < order.clearedBefore) {
            *cancelled = true;
            return;
          }
          const auto start = std::chrono::steady_clock::now();
          const std::optional<std::string> text = JsonUtil::ToJson(*snapshot, true);
          if (!text) throw Core::FormatError("the snapshot could not be written as JSON");
          Engine::DataFolder::ReplaceFile(path, *text);
          *saveTime = ElapsedMs(start);
        },
        [onDone, createTime, saveTime, path, cancelled](std::exception_ptr error) {
          try {
            if (error) std::rethrow_exception(error);
            if (*cancelled) return;
            Engine::Log::Message("<color=cyan>[Save Async]\t</color><color=yellow> Create Time:</color>" +
                                 Number(createTime) + "\t<color=yellow> Save Time:</color>" + Number(*saveTime) +
                                 " \t<color=grey>" + path + "</color>");
            if (onDone) onDone();
          } catch (const std::exception& failure) {
            Engine::Log::Exception(failure);
          }
        });
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
  }
}

void GameSaveData::Clear() {
  std::lock_guard lock(Order().mutex);
  Order().clearedBefore = Order().nextTicket;
  std::error_code ignored;
  std::filesystem::remove(SavePath(), ignored);
}

std::shared_ptr<GameSaveData> GameSaveData::Load() {
  Data = nullptr;
  const std::string path = SavePath();
  try {
    std::lock_guard lock(Order().mutex);
    if (!std::filesystem::exists(path)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Core::IoError("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) {
      Engine::Log::Warning("the snapshot " + path + " is empty");
      return nullptr;
    }
    auto read = JsonUtil::ToObject<std::shared_ptr<GameSaveData>>(json, nullptr);
    if (!read) {
      Engine::Log::Warning("the snapshot " + path + " does not parse");
      return nullptr;
    }
    if (read->LevelIndex < 1) {
      Engine::Log::Warning("the snapshot " + path + " names no level");
      return nullptr;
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
  GameSaveHooks& hooks = GameSaveHooks::Current();
  if (hooks.RestoreTallies) hooks.RestoreTallies(*data);
  LoadRubbish(data->SceneRubbishList);
  if (hooks.AddCoin) hooks.AddCoin(data->RemainMoney);
}

void GameSaveData::LoadRubbish(std::vector<RubbishSaveData> saved) {
  GameSaveHooks& hooks = GameSaveHooks::Current();
  const int perStep = std::max(1, hooks.FrameLoadCount ? hooks.FrameLoadCount() : 1);
  const int count = int(saved.size());
  auto pieces = std::make_shared<std::vector<RubbishSaveData>>(std::move(saved));
  LoadingQueue::Shared().RegisterLoading(
      (count + perStep - 1) / perStep, Core::ActionOf<int>([pieces, perStep, count](int step) {
        const auto& create = GameSaveHooks::Current().CreateRubbish;
        for (int i = step * perStep; i < std::min((step + 1) * perStep, count); ++i) {
          const RubbishSaveData& piece = (*pieces)[size_t(i)];
          if (!create || !create(piece)) {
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
