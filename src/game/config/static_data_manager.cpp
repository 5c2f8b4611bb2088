/*
 * Loads CSV resources, builds their rows and keeps the tables by name for lookup. Store is the one
 * place that adds tables; a registered table is reached from its row class in two steps, class to
 * name and name to rows. Lookups by class log a failure and return null, while GetDict by name
 * throws.
 */
#include "game/config/static_data_manager.h"

#include "core/errors.h"
#include "engine/assets/resources.h"
#include "engine/system/log.h"

StaticDataManager& StaticDataManager::Instance() {
  // The initializer runs once, and the object is never deleted, so references to it stay valid
  // until the process ends.
  static StaticDataManager* instance = [] {
    auto* made = new StaticDataManager();
    made->Init();
    return made;
  }();
  return *instance;
}

bool StaticDataManager::Init() {
  if (inited) return false;
  _dictStaticData.clear();
  tablePath.clear();
  inited = true;
  return true;
}

std::shared_ptr<CSV::Content> StaticDataManager::LoadCSV(const Engine::TextAsset& text) {
  return CSV::Parser::Run(text.text, ',');
}

std::shared_ptr<CSV::Content> StaticDataManager::LoadCSV(const std::string& path) {
  Core::Ref<Engine::TextAsset> text = Engine::Resources::Load<Engine::TextAsset>(path);
  if (!text) throw Core::InvalidOperationError("no text resource " + path);
  return LoadCSV(*text);
}

void StaticDataManager::Store(const Core::Type& rowClass, const CSV::Content& content, const DataParser::MakeRow& make,
                              bool registered, const std::string& name) {
  const std::string tableName = registered ? rowClass.FullName() : name;
  if (registered && tablePath.count(&rowClass)) {
    throw Core::InvalidOperationError("the table of " + rowClass.Name() + " is already loaded");
  }
  // Parsing finishes before either map changes, so a bad table throws and leaves the manager as it
  // was.
  Table rows = DataParser::ParseCSVToDict(rowClass, content, make);
  // Storing again under the same unregistered name replaces the earlier rows; rows already handed
  // out live on through their shared pointers.
  _dictStaticData[tableName] = std::move(rows);
  if (registered) tablePath[&rowClass] = tableName;
}

const StaticDataManager::Table& StaticDataManager::GetDict(const std::string& tableName) const {
  auto found = _dictStaticData.find(tableName);
  if (found == _dictStaticData.end()) throw Core::KeyNotFoundError("no table " + tableName);
  return found->second;
}

const StaticDataManager::Table* StaticDataManager::Registered(const Core::Type& rowClass) const {
  auto path = tablePath.find(&rowClass);
  if (path == tablePath.end()) return nullptr;
  auto found = _dictStaticData.find(path->second);
  return found == _dictStaticData.end() ? nullptr : &found->second;
}

std::shared_ptr<StaticData> StaticDataManager::FindRow(const Core::Type& rowClass, int id) const {
  const Table* table = Registered(rowClass);
  if (!table) {
    Engine::Log::Message("找不到表：" + rowClass.Name());
    return nullptr;
  }
  auto found = table->find(id);
  if (found == table->end()) {
    // The at call cannot throw here, because Registered returned a table only after finding this
    // class in tablePath.
    Engine::Log::Error("找不到表：" + tablePath.at(&rowClass) + "中的key：" + std::to_string(id));
    return nullptr;
  }
  return found->second;
}

// A missing table and an empty one both count 0.
int StaticDataManager::getDictCount(const std::string& tableName) const {
  auto found = _dictStaticData.find(tableName);
  return found == _dictStaticData.end() ? 0 : int(found->second.size());
}
