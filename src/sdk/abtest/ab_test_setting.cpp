#include "sdk/abtest/ab_test_setting.h"

#include <charconv>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/system/log.h"

namespace ABTestDetail {

bool ToBool(const std::string& text, bool& value) {
  std::string lower;
  for (char c : text) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "true") return value = true, true;
  if (lower == "false") return value = false, true;
  value = false;
  return false;
}

bool ToInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [at, failed] = std::from_chars(text.data(), end, value);
  if (failed != std::errc() || at != end) {
    value = 0;
    return false;
  }
  return true;
}

void LogCastFailure(const std::string& text, const char* typeName) {
  Engine::Log::Error("cannot convert \"" + text + "\" to " + typeName);
}

}  // namespace ABTestDetail

void ABTestGroup::Init() {
  configDic_.clear();
  for (size_t i = 0; i < ConfigList.size(); ++i) {
    if (!configDic_.emplace(ConfigList[i].Key, i).second) {
      throw Core::DuplicateKeyError("the variant " + ConfigList[i].Key + " of " + Key + " is listed twice");
    }
  }
}

std::string ABTestGroup::CurrentKey() const {
  if (!TestKey.empty() && configDic_.count(TestKey)) return TestKey;
  // Without a publisher SDK the remote parameter has no value, which counts as "0".
  const size_t index = 0;
  return index < ConfigList.size() ? ConfigList[index].Key : std::string();
}

std::optional<std::string> ABTestGroup::CurrentValue() const {
  const ABTestConfig* config = CurrentConfig();
  return config ? std::optional<std::string>(config->Value) : std::nullopt;
}

const ABTestConfig* ABTestGroup::GetConfig(const std::string& configKey) const {
  auto found = configDic_.find(configKey);
  return found == configDic_.end() ? nullptr : &ConfigList[found->second];
}

std::optional<std::string> ABTestGroup::GetValue(const std::string& configKey,
                                                 const std::optional<std::string>& defaultValue) const {
  const ABTestConfig* config = GetConfig(configKey.empty() ? CurrentKey() : configKey);
  return config ? std::optional<std::string>(config->Value) : defaultValue;
}

void ABTestSetting::Init() {
  SettingBase<ABTestSetting>::Init();
  groupDic_.clear();
  for (size_t i = 0; i < GroupList.size(); ++i) {
    if (!groupDic_.emplace(GroupList[i].Key, i).second) {
      throw Core::DuplicateKeyError("the A/B group " + GroupList[i].Key + " is listed twice");
    }
  }
  for (ABTestGroup& group : GroupList) group.Init();
}

ABTestGroup* ABTestSetting::GetGroup(const std::string& groupKey) {
  auto found = groupDic_.find(groupKey);
  return found == groupDic_.end() ? nullptr : &GroupList[found->second];
}

const ABTestGroup* ABTestSetting::GetGroup(const std::string& groupKey) const {
  return const_cast<ABTestSetting*>(this)->GetGroup(groupKey);
}

std::optional<std::string> ABTestSetting::GetValue(const std::string& groupKey, const std::string& configKey,
                                                   const std::optional<std::string>& defaultValue) const {
  const ABTestGroup* group = GetGroup(groupKey);
  return group ? group->GetValue(configKey, defaultValue) : defaultValue;
}

void ABTestSetting::ClearAllTest() {
  for (ABTestGroup& group : GroupList) group.TestKey.clear();
}

void Describe(Core::TypeBuilder<ABTestConfig>& type) {
  type.Name("ABTestConfig")
      .Module("Game")
      .Field("Key", &ABTestConfig::Key)
      .Field("Weight", &ABTestConfig::Weight)
      .Field("Value", &ABTestConfig::Value);
}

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
