/*
 * Takes a snapshot of the profile's wallet and upgrade levels, keeps it as one line of text and
 * compares two snapshots for losses. Read gathers the live values and prices the rows passed on
 * each track; Line and Parse carry them to and from the file that Ledger replaces. Shortfalls then
 * sets an earlier snapshot against a later one. The last two functions stand apart and turn the
 * local A/B groups into variant names and the parameters that select them.
 */
#include "play/play_ledger.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/resources.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/save/save_manager.h"
#include "gameplay/player/brush_data.h"
#include "sdk/abtest/ab_test_setting.h"

namespace Play {
namespace {

// The row indexes whose level a car unlock gave for nothing: an unlock is offered once each of the three tracks it
// raises stands at the sum of the unlock rows' values taken so far, and raises them past that row.
std::set<int> FreeRows(const UpgradeInfoOf<CarUnlockData>& unlock) {
  std::set<int> rows;
  int sum = 0;
  // Level L has passed rows 0 to L - 2. At level 3 with row values 5 and 5 the sums are 5 and 10,
  // so rows 4 and 9 are free.
  for (int k = 0; k + 1 < unlock.Level() && k < unlock.Count(); ++k) {
    const CarUnlockData* row = unlock.GetData(k);
    sum += row ? row->IntValue() : 0;
    // A track standing at level `sum` has row sum - 1 as its next one, which the unlock takes it
    // past. A sum of 0 gives -1, which matches no row in AddTrack.
    rows.insert(sum - 1);
  }
  return rows;
}

template <class Row>
void AddTrack(Holdings& held, const std::set<int>& freeRows) {
  const UpgradeInfoOf<Row>& info = UpgradeManager::GetInfo<Row>();
  const int level = info.Level();
  // The name becomes a word of the ledger line, so it must hold no space or '=' and differ from
  // coin, diamond, paid and level for Parse to read it back.
  held.tracks[Core::Type::Of<Row>().Name()] = level;
  // Level 4 adds the prices of rows 0, 1 and 2, less the free ones; the count bound covers a level
  // beyond the table.
  for (int i = 0; i + 1 < level && i < info.Count(); ++i) {
    if (freeRows.count(i)) continue;
    if (const Row* row = info.GetData(i)) held.paidCoin += row->CostCoin;
  }
}

// The whole text must be one int: "12" gives 12, while "12x", an empty text and a value out of
// range give none.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failed != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Holdings> Holdings::Read() {
  SaveManager* profile = SaveManager::Ins.Get();
  if (!profile) return std::nullopt;
  Holdings held;
  held.coin = profile->Coin.Value();
  held.diamond = profile->Diamond.Value();
  held.levelIndex = profile->LevelIndex.Value();
  try {
    const std::set<int> none;
    // Without these rows taken out, an unlock would raise paidCoin, and so Wealth, by coins that
    // were not spent.
    const std::set<int> unlocked = FreeRows(UpgradeManager::GetInfo<CarUnlockData>());
    AddTrack<CarUnlockData>(held, none);
    AddTrack<BrushData>(held, unlocked);
    AddTrack<RotateSpeedData>(held, unlocked);
    AddTrack<PickupRangeData>(held, unlocked);
    AddTrack<CapacityData>(held, none);
    AddTrack<MoveSpeedData>(held, none);
    AddTrack<IncomeData>(held, none);
    AddTrack<TransporterCapacityData>(held, none);
    AddTrack<TransporterMoveSpeedData>(held, none);
  } catch (const std::exception&) {
    // One track that fails drops the whole snapshot, since a partial sum would look like a loss to
    // Shortfalls.
    return std::nullopt;
  }
  return held;
}

std::string Holdings::Line() const {
  std::string line = "coin=" + std::to_string(coin) + " diamond=" + std::to_string(diamond) +
                     " paid=" + std::to_string(paidCoin) + " level=" + std::to_string(levelIndex);
  for (const auto& [name, level] : tracks) line += " " + name + "=" + std::to_string(level);
  return line;
}

std::optional<Holdings> Holdings::Parse(const std::string& line) {
  Holdings held;
  std::istringstream words(line);
  std::string word;
  // Tells a missing field from one that holds its default, such as level 1.
  std::set<std::string> seen;
  while (words >> word) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string name = word.substr(0, equals);
    const std::optional<int> value = Number(std::string_view(word).substr(equals + 1));
    if (!value) return std::nullopt;
    seen.insert(name);
    if (name == "coin") {
      held.coin = *value;
    } else if (name == "diamond") {
      held.diamond = *value;
    } else if (name == "paid") {
      held.paidCoin = *value;
    } else if (name == "level") {
      held.levelIndex = *value;
    } else {
      // Any other name is taken as a track, so a new row class needs no change here.
      held.tracks[name] = *value;
    }
  }
  // A torn or foreign line is no ledger.
  for (const char* needed : {"coin", "diamond", "paid", "level"}) {
    if (!seen.count(needed)) return std::nullopt;
  }
  return held;
}

std::string Holdings::Json() const {
  std::string json = "{\"coin\": " + std::to_string(coin) + ", \"diamond\": " + std::to_string(diamond) +
                     ", \"paid_coin\": " + std::to_string(paidCoin) + ", \"level\": " + std::to_string(levelIndex);
  for (const auto& [name, level] : tracks) json += ", \"" + name + "\": " + std::to_string(level);
  return json + "}";
}

std::vector<std::string> Shortfalls(const Holdings& before, const Holdings& now) {
  std::vector<std::string> faults;
  // Only the sum counts: 500 coins with 0 paid against 200 coins with 300 paid is no loss.
  if (now.Wealth() < before.Wealth()) {
    faults.push_back("coins and paid levels fell from " + std::to_string(before.Wealth()) + " (" + before.Line() +
                     ") to " + std::to_string(now.Wealth()) + " (" + now.Line() + ")");
  }
  if (now.levelIndex < before.levelIndex) {
    faults.push_back("the level fell from " + std::to_string(before.levelIndex) + " to " +
                     std::to_string(now.levelIndex));
  }
  for (const auto& [name, level] : before.tracks) {
    const auto found = now.tracks.find(name);
    // A track that has vanished counts as level 0, so it is reported if it stood above that
    // before.
    const int held = found == now.tracks.end() ? 0 : found->second;
    if (held < level) {
      faults.push_back("the track " + name + " fell from " + std::to_string(level) + " to " + std::to_string(held));
    }
  }
  return faults;
}

std::optional<Holdings> Ledger::Last() const {
  std::ifstream in(file_);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return Holdings::Parse(line);
}

void Ledger::Write(const Holdings& now) {
  // written_ starts empty, so the first call on a new Ledger writes whatever the file already
  // holds.
  if (written_ && *written_ == now) return;
  // No forcing to the disk: a kill keeps what was written, only a power loss would not.
  const std::string temporary = file_ + ".new";
  {
    // The block closes the stream, which hands over its buffered text before the rename puts the
    // file in place.
    std::ofstream out(temporary, std::ios::trunc);
    out << now.Line() << "\n";
    if (!out) return;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, file_, failed);
  // After a failed rename written_ keeps its old value, so a later call with these holdings tries
  // again.
  if (!failed) written_ = now;
}

std::optional<std::pair<std::string, std::string>> VariantParameter(const std::string& variant) {
  const size_t equals = variant.find('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  const std::string name = variant.substr(0, equals);
  const std::string value = variant.substr(equals + 1);
  const Core::Ref<ABTestSetting> setting = Engine::Resources::Load<ABTestSetting>("Setting/ABTestSetting");
  if (setting) {
    for (const ABTestGroup& group : setting->GroupList) {
      if (group.Key != name) continue;
      for (size_t i = 0; i < group.ConfigList.size(); ++i) {
        // The variant's position is the parameter's value: the second one in the list gives "1".
        if (group.ConfigList[i].Key == value) return std::pair{group.Param, std::to_string(i)};
      }
      // Going on would hand out the group's key as if it were a plain parameter name.
      return std::nullopt;
    }
  }
  return std::pair{name, value};
}

std::vector<std::string> OtherVariants() {
  std::vector<std::string> variants;
  const Core::Ref<ABTestSetting> setting = Engine::Resources::Load<ABTestSetting>("Setting/ABTestSetting");
  if (!setting) return variants;
  for (const ABTestGroup& group : setting->GroupList) {
    // Index 0 is left out, so a group with one variant or none adds nothing.
    for (size_t i = 1; i < group.ConfigList.size(); ++i) variants.push_back(group.Key + "=" + group.ConfigList[i].Key);
  }
  return variants;
}

}  // namespace Play
