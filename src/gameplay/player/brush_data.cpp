/*
 * Turns the resource paths in upgrade rows into template objects and ties the car-unlock track to
 * the brush, pickup-range and rotate-speed tracks. Brush lookup depends on the current car row,
 * whose visual decides which folder is tried first. The link between tracks works both ways:
 * NeedUnlock reads the three levels as a condition, and ForceUpgrade pushes the same three on.
 */
#include "gameplay/player/brush_data.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "game/config/upgrade_manager.h"

Core::Ref<Engine::SceneObject> LoadTemplateRoot(const std::string& path) {
  if (path.empty()) return nullptr;
  Core::Ref<Engine::Template> found = Engine::Resources::Load<Engine::Template>(path);
  return found ? Core::Ref<Engine::SceneObject>(found->Root()) : nullptr;
}

namespace {

// Searches from the start again after each cut, so a match formed by joining the two sides is
// removed too. The part must not be empty, because an empty one is found at 0 forever and the loop
// would not end.
std::string WithoutAll(std::string text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}

// "Cars/Truck" gives "Truck", a path without a slash comes back whole, and one ending in a slash
// gives an empty string.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The car folder is named after the loaded visual's object, or after the last part of the row's
// path when the visual cannot be loaded. With car "Truck" and Prefab "Sweeper/Brush1", the first
// try is "Sweeper/Truck/Brush1" and the second "Sweeper/Brush1". Without a current row the car
// name stays empty, and the second try normally decides.
Core::Ref<Engine::SceneObject> BrushData::GetSweeperTemplate() const {
  std::string car;
  if (CarUnlockData* row = UpgradeManager::GetInfo<CarUnlockData>().Current()) {
    if (Core::Ref<Engine::SceneObject> visual = row->PrefabObject()) {
      car = visual->name;
    } else {
      car = LastSegment(row->Prefab);
    }
  }
  if (Core::Ref<Engine::SceneObject> found = LoadTemplateRoot("Sweeper/" + car + "/" + WithoutAll(Prefab, "Sweeper/")))
    return found;
  return LoadTemplateRoot(Prefab);
}

Core::Ref<Engine::SceneObject> CarUnlockData::PrefabObject() const { return LoadTemplateRoot(Prefab); }

// True means the requirement is met, not that something is still locked. The sum covers rows below
// the current level: at level 2, with values 3 and 4 in rows 0 and 1, all three tracks must be at
// level 7 or above. A row that cannot be found adds nothing.
bool CarUnlockData::NeedUnlock() const {
  UpgradeInfoOf<CarUnlockData>& track = UpgradeManager::GetInfo<CarUnlockData>();
  int sum = 0;
  for (int i = 0; i < track.Level(); ++i) {
    if (CarUnlockData* row = track.GetData(i)) sum += row->IntValue();
  }
  return UpgradeManager::GetInfo<BrushData>().Level() >= sum &&
         UpgradeManager::GetInfo<PickupRangeData>().Level() >= sum &&
         UpgradeManager::GetInfo<RotateSpeedData>().Level() >= sum;
}

void CarUnlockData::Upgrade() {
  CostUpgradeData::Upgrade();
  ForceUpgrade();
}

// Moves only the three linked tracks and does not call the base version, so the car-unlock track
// is not advanced from here.
void CarUnlockData::ForceUpgrade() {
  UpgradeManager::GetInfo<BrushData>().ForceUpgrade();
  UpgradeManager::GetInfo<RotateSpeedData>().ForceUpgrade();
  UpgradeManager::GetInfo<PickupRangeData>().ForceUpgrade();
}

void Describe(Core::TypeBuilder<BrushData>& type) {
  type.Name("BrushData")
      .Module("Game")
      .Base<CostUpgradeData>()
      .Field("MoveSpeed", &BrushData::MoveSpeed)
      .Field("Prefab", &BrushData::Prefab)
      .Field("Color", &BrushData::Color)
      .Field("ScaleX", &BrushData::ScaleX)
      .Field("ScaleZ", &BrushData::ScaleZ)
      .Field("RequireSpeed", &BrushData::RequireSpeed);
}
void Describe(Core::TypeBuilder<CarUnlockData>& type) {
  type.Name("CarUnlockData")
      .Module("Game")
      .Base<CostUpgradeData>()
      .Field("Icon", &CarUnlockData::Icon)
      .Field("Prefab", &CarUnlockData::Prefab)
      .Field("EnablePrefab", &CarUnlockData::EnablePrefab);
}
