#pragma once

// The local A/B groups: a settings asset lists named groups, each with variants that carry a text value. Game code
// asks a group for the value of its current variant as a bool, an int or a text.
//
// The current variant is the one picked by hand in the choice panel (TestKey) when the group has it; otherwise the
// publisher's server decides: the group's diversion is triggered and its parameter read as the index of the variant.
// An empty, missing, unparsable or out-of-range index gives the first variant. Every such read makes two synchronous
// calls to the Java side (a Java side without the publisher SDK counts as no answer). At its first load on a device
// each group also draws one variant by weight and stores its key under the group's key; that pick is kept but never
// read. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/type.h"
#include "extensions/object_extension.h"
#include "game/entity/setting_base.h"
#include "storage/s_string.h"

/// One variant.
struct ABTestConfig {
  std::string Key;
  int Weight = 0;
  std::string Value;
  REFLECT(ABTestConfig);
};

struct ABTestGroup {
  std::string Key;
  /// The variant picked by hand; empty when none. Not stored.
  std::string TestKey;
  std::string Div;
  std::string Param;
  std::vector<ABTestConfig> ConfigList;
  /// The variant drawn at the first start, stored under Key; made by Init.
  std::shared_ptr<Zyn::Data::Persistent::sString> SaveKey;

  virtual ~ABTestGroup() = default;
  /// Indexes the variants by key (a repeated key raises DuplicateKeyError) and, when no pick is stored yet, draws
  /// one by weight and stores it (a group without variants raises ArgumentOutOfRangeError).
  virtual void Init();
  std::string CurrentKey() const;
  const ABTestConfig* CurrentConfig() const { return GetConfig(CurrentKey()); }
  std::optional<std::string> CurrentValue() const;
  const ABTestConfig* GetConfig(const std::string& configKey) const;
  /// The variant's value (an empty key means the current one), or the default when there is no such variant.
  std::optional<std::string> GetValue(const std::string& configKey,
                                      const std::optional<std::string>& defaultValue) const;
  /// The same converted: bool ("True" or "False" in any letter case), int (invariant digits) or text. An empty value
  /// gives the default; one that does not convert logs the failure and gives the type's default.
  template <class T>
  T GetValue(const std::string& configKey = {}, const T& defaultValue = T()) const;

  REFLECT(ABTestGroup);

 private:
  std::map<std::string, size_t> configDic_;
};

class ABTestSetting : public SettingBase<ABTestSetting> {
 public:
  std::vector<ABTestGroup> GroupList;

  /// Indexes the groups by key (a repeated key raises DuplicateKeyError) and initialises each in order.
  void Init() override;
  ABTestGroup* GetGroup(const std::string& groupKey);
  const ABTestGroup* GetGroup(const std::string& groupKey) const;
  /// The group's value, or the default when there is no such group.
  std::optional<std::string> GetValue(const std::string& groupKey, const std::string& configKey,
                                      const std::optional<std::string>& defaultValue) const;
  template <class T>
  T GetValue(const std::string& groupKey, const std::string& configKey = {}, const T& defaultValue = T()) const {
    const ABTestGroup* group = GetGroup(groupKey);
    return group ? group->GetValue<T>(configKey) : defaultValue;
  }
  /// Forgets every hand-picked variant.
  void ClearAllTest();

  bool UseWorldMap() const { return GetValue<bool>("WorldMap"); }
  std::string ConfigPath() const { return GetValue<std::string>("ConfigPath"); }
  int InterstitialInterval() const { return GetValue<int>("InterstitialInterval"); }
  int InterstitialStart() const { return GetValue<int>("InterstitialStart"); }
  bool ADBreak() const { return GetValue<bool>("ADBreak"); }
  std::string SuperItemGroup() const { return GetValue<std::string>("SuperItem"); }
  bool NewSuperItem() const { return SuperItemGroup() == "B" || SuperItemGroup() == "C"; }
  bool StackEffect() const { return GetValue<bool>("StackEffect"); }
  bool LevelSave() const { return GetValue<bool>("LevelSave"); }
  bool NearCameraParam() const { return GetValue<bool>("NearCamera"); }
  bool EnableLandBg() const { return GetValue<bool>("LandBg"); }
  bool RequireSpeed() const { return GetValue<bool>("RequireSpeed"); }

  REFLECT(ABTestSetting);

 private:
  std::map<std::string, size_t> groupDic_;
};

template <class T>
T ABTestGroup::GetValue(const std::string& configKey, const T& defaultValue) const {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>,
                "A/B values are bool, int or text");
  const std::optional<std::string> text = GetValue(configKey, std::optional<std::string>());
  if (!text || text->empty()) return defaultValue;
  return Zyn::Extension::ObjectExtension::CastType<T>(Core::Any(*text));
}
