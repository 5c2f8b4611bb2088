/*
 * Answers table requests from one process-wide map keyed by the address of the row class's type
 * object. On a miss, GetInfo picks a folder, loads the text, parses the rows, runs Init and enters
 * the result last, so an exception that escapes earlier leaves no entry and the next request loads
 * again.
 */
#include "game/config/upgrade_manager.h"

#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/system/log.h"
#include "game/config/config_table.h"
#include "sdk/abtest/ab_test_setting.h"

namespace {

// Infos are held by pointer because each is an UpgradeInfoOf its own row class.
std::map<const Core::Type*, std::unique_ptr<UpgradeInfo>>& Cache() {
  static std::map<const Core::Type*, std::unique_ptr<UpgradeInfo>> cache;
  return cache;
}

}  // namespace

UpgradeInfo* UpgradeManager::FindInfo(const Core::Type& rowClass) {
  auto found = Cache().find(&rowClass);
  return found == Cache().end() ? nullptr : found->second.get();
}

UpgradeInfo& UpgradeManager::GetInfo(const Core::Type& rowClass,
                                     const std::function<std::shared_ptr<UpgradeData>()>& makeRow,
                                     const std::function<std::unique_ptr<UpgradeInfo>()>& makeInfo) {
  if (UpgradeInfo* cached = FindInfo(rowClass)) return *cached;
  const std::string& name = rowClass.Name();
  const ABTestSetting& ab = ABTestSetting::Ins();
  std::string folder = ab.GetValue<std::string>(name);
  if (folder.empty()) folder = ab.ConfigPath();
  Core::Ref<Engine::TextAsset> text;
  if (!folder.empty()) text = Engine::Resources::Load<Engine::TextAsset>("Config/" + folder + "/" + name);
  // Also reached when the chosen folder has no such text: with folder "B" and class "Foo",
  // "Config/B/Foo" is tried, then "Config/Foo".
  if (!text) text = Engine::Resources::Load<Engine::TextAsset>("Config/" + name);
  if (!text) throw Core::InvalidOperationError("no config table " + name);

  std::unique_ptr<UpgradeInfo> info = makeInfo();
  info->DataList = ConfigTable::Parse(rowClass, text->text, makeRow);
  try {
    info->Init(name);
  } catch (const std::exception& error) {
    Engine::Log::Error(name + "\n" + error.what());
  }
  return *Cache().emplace(&rowClass, std::move(info)).first->second;
}

void Describe(Core::TypeBuilder<UpgradeManager>& type) {
  type.Name("UpgradeManager").Module("Game").Base<GameEntity>();
}
