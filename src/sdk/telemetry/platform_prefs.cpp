#include "sdk/telemetry/platform_prefs.h"

#include "engine/system/environment.h"
#include "engine/system/preferences.h"

namespace Json = Zyn::Data::Json;

PlatformPrefs* PlatformPrefs::Instance = nullptr;

namespace {
int64_t NowSeconds() { return Engine::Environment::UtcNowUnixMilliseconds() / 1000; }
}  // namespace

PlatformPrefs::PlatformPrefs() { Instance = this; }

PlatformPrefs::~PlatformPrefs() {
  if (Instance == this) Instance = nullptr;
}

void PlatformPrefs::Init() { Read(); }

void PlatformPrefs::Read() { Deserialize(*Json::JObject::OptParse(Engine::Preferences::GetString(PrefKey, ""))); }

void PlatformPrefs::Deserialize(const Json::JObject& data) {
  const Json::JTokenPtr date = data["OnlineDate"];
  if (date->IsNone()) {
    nOnlineDate = NowSeconds();
  } else if (const Core::Any value = date->GetValue(); value.Is<int64_t>() || value.Is<int32_t>()) {
    nOnlineDate = date->AsLong();
  }
  const Json::JTokenPtr time = data["OnlineTime"];
  nOnlineTime = time->IsNone() ? 0 : time->OptInt(0);
}

std::shared_ptr<Json::JObject> PlatformPrefs::Serialize() const {
  auto stored = std::make_shared<Json::JObject>();
  stored->Set("OnlineDate", Json::JToken::From(nOnlineDate));
  stored->Set("OnlineTime", Json::JToken::From(nOnlineTime));
  return stored;
}

void PlatformPrefs::Save() {
  Engine::Preferences::SetString(PrefKey, Serialize()->ToString());
  Engine::Preferences::Save();
}

void PlatformPrefs::ResetData() {
  nOnlineDate = NowSeconds();
  nOnlineTime = 0;
}
