/*
 * Resolves a group key to a variant and its text value. Loading the asset runs
 * ABTestSetting::Init, which indexes the groups and then lets each group index its variants;
 * lookups depend on those indexes. A value request goes from the setting to the group, which uses
 * the variant key it was given or works out the current one, and then finds the variant by that
 * key. The indexes hold positions in the lists, so changing a list afterwards calls for another
 * Init.
 */
#include "sdk/abtest/ab_test_setting.h"

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "extensions/list_extension.h"
#include "sdk/publisher/halcy.h"

void ABTestGroup::Init() {
  // Cleared first, so that a second Init does not take its own earlier entries for duplicates.
  configDic_.clear();
  for (size_t i = 0; i < ConfigList.size(); ++i) {
    if (!configDic_.emplace(ConfigList[i].Key, i).second) {
      throw Core::DuplicateKeyError("the variant " + ConfigList[i].Key + " of " + Key + " is listed twice");
    }
  }
  SaveKey = std::make_shared<Zyn::Data::Persistent::sString>(Key, std::nullopt);
  const std::optional<std::string> stored = SaveKey->Value();
  // A stored empty text counts as no pick and is drawn again.
  if (!stored || stored->empty()) {
    std::vector<int> weights;
    // Kept parallel to ConfigList: weight i belongs to variant i.
    for (const ABTestConfig& config : ConfigList) weights.push_back(config.Weight);
    SaveKey->SetValue(Zyn::Extension::IListExtension::Random(ConfigList, weights).Key);
  }
}

std::string ABTestGroup::CurrentKey() const {
  // A valid hand pick returns before any remote call; a pick the group does not have is ignored.
  if (!TestKey.empty() && configDic_.count(TestKey)) return TestKey;
  std::optional<std::string> answer;
  try {
    Halcy::ABTest& remote = Halcy::Halcy::Instance().ABTest();
    // The diversion is triggered before the parameter that depends on it is read.
    remote.triggerDiversion(Div);
    answer = remote.GetParamStringValue(Param, "0");
  } catch (const Core::MissingMemberError&) {
    // No publisher SDK on the Java side: the server has no say, and the answer counts as missing.
  }
  // A missing or empty answer is read as "0", the first variant.
  const std::optional<int> index = Core::TryParseInt<int>(answer && !answer->empty() ? *answer : "0");
  if (ConfigList.empty()) return {};
  // With three variants, "2" gives the third, while "3", "-1" and "x" give the first. The sign is
  // checked before the cast, which would turn a negative index into a huge one, and the empty list
  // has already returned, so front() has an element.
  if (!index || *index < 0 || size_t(*index) >= ConfigList.size()) return ConfigList.front().Key;
  return ConfigList[size_t(*index)].Key;
}

std::optional<std::string> ABTestGroup::CurrentValue() const {
  const ABTestConfig* config = CurrentConfig();
  return config ? std::optional<std::string>(config->Value) : std::nullopt;
}

// The pointer leads into ConfigList and holds only while that list is unchanged.
const ABTestConfig* ABTestGroup::GetConfig(const std::string& configKey) const {
  auto found = configDic_.find(configKey);
  return found == configDic_.end() ? nullptr : &ConfigList[found->second];
}

std::optional<std::string> ABTestGroup::GetValue(const std::string& configKey,
                                                 const std::optional<std::string>& defaultValue) const {
  // An empty key takes the path through CurrentKey, which may call the server; a named variant is
  // found locally.
  const ABTestConfig* config = GetConfig(configKey.empty() ? CurrentKey() : configKey);
  return config ? std::optional<std::string>(config->Value) : defaultValue;
}

void ABTestSetting::Init() {
  SettingBase<ABTestSetting>::Init();
  groupDic_.clear();
  // All group keys are checked before any group is initialised, so a duplicate raises before a
  // pick is drawn. The group key is also the storage key, so two groups sharing one would share a
  // stored pick.
  for (size_t i = 0; i < GroupList.size(); ++i) {
    if (!groupDic_.emplace(GroupList[i].Key, i).second) {
      throw Core::DuplicateKeyError("the A/B group " + GroupList[i].Key + " is listed twice");
    }
  }
  // A failure in one group ends the load.
  for (ABTestGroup& group : GroupList) group.Init();
}

ABTestGroup* ABTestSetting::GetGroup(const std::string& groupKey) {
  auto found = groupDic_.find(groupKey);
  return found == groupDic_.end() ? nullptr : &GroupList[found->second];
}

const ABTestGroup* ABTestSetting::GetGroup(const std::string& groupKey) const {
  // The cast only reuses the lookup, which modifies nothing; the result is const again for the
  // caller.
  return const_cast<ABTestSetting*>(this)->GetGroup(groupKey);
}

std::optional<std::string> ABTestSetting::GetValue(const std::string& groupKey, const std::string& configKey,
                                                   const std::optional<std::string>& defaultValue) const {
  const ABTestGroup* group = GetGroup(groupKey);
  return group ? group->GetValue(configKey, defaultValue) : defaultValue;
}

void ABTestSetting::ClearAllTest() {
  // From here on CurrentKey asks the server again for every group.
  for (ABTestGroup& group : GroupList) group.TestKey.clear();
}

void Describe(Core::TypeBuilder<ABTestConfig>& type) {
  type.Name("ABTestConfig")
      .Module("Game")
      .Field("Key", &ABTestConfig::Key)
      .Field("Weight", &ABTestConfig::Weight)
      .Field("Value", &ABTestConfig::Value);
}

// SaveKey and the index are not registered, as Init makes them from the registered fields.
void Describe(Core::TypeBuilder<ABTestGroup>& type) {
  type.Name("ABTestGroup")
      .Module("Game")
      .Field("Key", &ABTestGroup::Key)
      .Field("TestKey", &ABTestGroup::TestKey)
      .Field("Div", &ABTestGroup::Div)
      .Field("Param", &ABTestGroup::Param)
      .Field("ConfigList", &ABTestGroup::ConfigList);
}

void Describe(Core::TypeBuilder<ABTestSetting>& type) {
  type.Name("ABTestSetting").Module("Game").Base<Engine::Asset>().Field("GroupList", &ABTestSetting::GroupList);
}
