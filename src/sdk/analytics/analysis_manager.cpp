/*
 * Holds the back-end, the enabled flag and the cached user id in one function-local state, and
 * derives the common event values from the system, the preferences and the clock. A back-end comes
 * from SetInstance or, failing that, from the first Instance call; both store it before calling
 * Init.
 */
#include "sdk/analytics/analysis_manager.h"

#include <fstream>

#include "core/time/date_time.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "sdk/analytics/analysis_debug.h"

namespace Zyn::Analysis::AnalysisManager {

namespace {

struct State {
  std::shared_ptr<AnalysisBase> backEnd;
  bool enabled = false;
  std::optional<std::string> userID;
};

State& TheState() {
  static State state;
  return state;
}

// The machine's identity as the system keeps it; empty when it keeps none.
std::string DeviceIdentifier() {
  // When the file cannot be opened, getline leaves the string empty; UserID keeps that empty
  // answer too and does not read again.
  std::ifstream file("/etc/machine-id");
  std::string id;
  std::getline(file, id);
  return id;
}

std::string ChinaTime(const char* pattern) { return Core::DateTime::UtcNow().AddHours(8).ToString(pattern); }

// `now` is worked out by the caller on every call but stored only while the preference is empty,
// so an empty `now` leaves the record open for a later call.
std::string FirstLaunchValue(const char* key, const std::string& now) {
  std::string stored = Engine::Preferences::GetString(key);
  if (stored.empty()) {
    stored = now;
    Engine::Preferences::SetString(key, stored);
  }
  return stored;
}

}  // namespace

AnalysisBase& Instance() {
  State& state = TheState();
  if (!state.backEnd) {
    state.enabled = true;
    AnalysisDebug::Log("Analysis Init.");
    AnalysisDebug::Log("Analysis not use.");
    state.backEnd = std::make_shared<AnalysisBase>();
    state.backEnd->Init();
  }
  return *state.backEnd;
}

void SetInstance(std::shared_ptr<AnalysisBase> backEnd) {
  State& state = TheState();
  state.enabled = true;
  state.backEnd = std::move(backEnd);
  // A null pointer skips Init and leaves the slot empty, so the next Instance call makes the base
  // back-end.
  if (state.backEnd) state.backEnd->Init();
}

bool EnableAnalysis() { return TheState().enabled; }

const std::string& UserID() {
  std::optional<std::string>& id = TheState().userID;
  if (!id) id = DeviceIdentifier();
  return *id;
}

std::string RegisterTime() { return FirstLaunchValue("FirstLaunchTime", ChinaTime("yyyyMMdd")); }

std::string RegisterVersion() { return FirstLaunchValue("FirstLaunchVersion", Engine::Environment::Version()); }

std::string EventTime() { return ChinaTime("yyyyMMdd-HHmmss"); }

std::string AnalysisUserID() {
  return UserID() + "_" + RegisterTime() + "+" + Core::DateTime::UtcNow().ToString("yyyyMMdd-HHmmss");
}

}  // namespace Zyn::Analysis::AnalysisManager
