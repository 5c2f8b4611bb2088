#pragma once

// The scene manager through which all code reaches the config tables and their upgrade tracks. Tables are read once,
// on their first request, and kept for the run across scenes. A table of row class T is the text resource
// "Config/<folder>/T", the folder being the local A/B value of the group named T, else of the group "ConfigPath";
// without it, "Config/T". A table that is missing or faulty raises to the caller and is not kept; one whose completion
// fails (a repeated ID) logs the class name and the error and is kept as far as it was built.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/type.h"
#include "game/config/upgrade_info.h"
#include "game/entity/game_entity.h"

class UpgradeManager : public GameEntityOf<UpgradeManager> {
 public:
  template <class T>
  static UpgradeInfoOf<T>& GetInfo() {
    return static_cast<UpgradeInfoOf<T>&>(GetInfo(
        Core::Type::Of<T>(), [] { return std::static_pointer_cast<UpgradeData>(std::make_shared<T>()); },
        [] { return std::unique_ptr<UpgradeInfo>(new UpgradeInfoOf<T>()); }));
  }
  /// A table of a class whose typed GetInfo ran before; null otherwise.
  static UpgradeInfo* FindInfo(const Core::Type& rowClass);

  /// The row at index, clamped to the table.
  template <class T>
  static T* GetData(int index) {
    return GetInfo<T>().GetData(index);
  }
  template <class T, class Predicate>
  static T* FindData(Predicate predicate) {
    return GetInfo<T>().GetData(predicate);
  }

  REFLECT(UpgradeManager);

 private:
  static UpgradeInfo& GetInfo(const Core::Type& rowClass, const std::function<std::shared_ptr<UpgradeData>()>& makeRow,
                              const std::function<std::unique_ptr<UpgradeInfo>()>& makeInfo);
};
