#pragma once

// The loaded CSV tables of the run, by table name. A table loaded for a row class T is kept under T's full name and
// registered for T; LoadCSVMul keeps one under its path instead, so that a row class may have several. Tables are
// never removed. The text resources are read from "CSV/<path>". Main thread only.

#include <map>
#include <memory>
#include <string>

#include "core/type.h"
#include "engine/assets/text_asset.h"
#include "game/config/static_data.h"

class StaticDataManager {
 public:
  using Table = std::map<int, std::shared_ptr<StaticData>>;

  std::map<std::string, Table> _dictStaticData;
  std::map<const Core::Type*, std::string> tablePath;
  bool inited = false;

  static StaticDataManager& Instance();
  virtual ~StaticDataManager() = default;

  /// Empties both maps the first time and gives true; later calls give false and change nothing.
  virtual bool Init();

  static std::shared_ptr<CSV::Content> LoadCSV(const Engine::TextAsset& text);
  /// InvalidOperationError when the path holds no text resource.
  static std::shared_ptr<CSV::Content> LoadCSV(const std::string& path);

  /// Loads "CSV/<pathID>" for T; InvalidOperationError when T's table is already loaded.
  template <class T>
  void LoadCSV(const std::string& pathID) {
    Store(Core::Type::Of<T>(), *LoadCSV("CSV/" + pathID), Make<T>(), true, {});
  }
  /// The same from a given resource; nothing for a missing one.
  template <class T>
  void LoadCSV(const Engine::TextAsset* text) {
    if (text) Store(Core::Type::Of<T>(), *LoadCSV(*text), Make<T>(), true, {});
  }
  template <class T>
  void LoadCSVMul(const std::string& pathID) {
    Store(Core::Type::Of<T>(), *LoadCSV("CSV/" + pathID), Make<T>(), false, pathID);
  }

  /// The table registered for T; null when there is none.
  template <class T>
  const Table* GetDict() const {
    return Registered(Core::Type::Of<T>());
  }
  /// KeyNotFoundError when there is no such table.
  const Table& GetDict(const std::string& tableName) const;

  /// The row `id` of T's table. Without the table logs "找不到表：" and the class name; without the key logs an
  /// error naming table and key; null in both cases.
  template <class T>
  std::shared_ptr<T> GetDictData(int id) const {
    return std::dynamic_pointer_cast<T>(FindRow(Core::Type::Of<T>(), id));
  }
  int getDictCount(const std::string& tableName) const;

 private:
  template <class T>
  static DataParser::MakeRow Make() {
    return [] { return std::make_shared<T>(); };
  }
  void Store(const Core::Type& rowClass, const CSV::Content& content, const DataParser::MakeRow& make, bool registered,
             const std::string& name);
  const Table* Registered(const Core::Type& rowClass) const;
  std::shared_ptr<StaticData> FindRow(const Core::Type& rowClass, int id) const;
};
