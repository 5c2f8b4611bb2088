/*
 * Answers for the clock, time zone, seed, data folder and network from one State, in which each
 * can be overridden. Clock and offset each have a flag that chooses between the stored value and
 * the system's. Seed and folder are optionals under a mutex: the seed is drawn once and kept,
 * while the default folder is worked out anew on each call.
 */
#include "engine/system/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <random>

namespace Engine {
namespace {

struct State {
  std::atomic<bool> fixedClock{false};
  std::atomic<int64_t> clockTicks{0};
  std::atomic<int64_t> clockStep{0};

  std::atomic<bool> fixedOffset{false};
  std::atomic<int64_t> offsetTicks{0};

  std::atomic<bool> online{true};

  std::mutex mutex;  // guards what follows
  std::optional<int32_t> seed;
  std::optional<std::string> dataFolder;  // set by SetDataFolderPath
};

State& TheState() {
  // Never destroyed, so that code running during exit still finds it.
  static State* state = new State;
  return *state;
}

// Rounds towards minus infinity, where plain division rounds towards zero: -1 divided by 10,000
// gives -1, not 0. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The base directory specification says that a relative path there is to be ignored.
  if (data && data[0] == '/') return std::string(data) + "/sweep-isle";
  const char* home = std::getenv("HOME");
  std::string base = home && home[0] ? home : "";
  if (base.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) base = entry->pw_dir;
  }
  return base + "/.local/share/sweep-isle";
}

}  // namespace

int64_t Environment::UtcNowTicks() {
  State& state = TheState();
  // fetch_add returns the value before the addition: set to 1000 with a step of 10, successive
  // reads give 1000, 1010 and 1020. As one atomic operation, it keeps two threads from reading the
  // same step.
  if (state.fixedClock.load()) return state.clockTicks.fetch_add(state.clockStep.load());
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Nanoseconds divided by 100 are ticks, so one second past the Unix epoch adds 10,000,000.
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

int64_t Environment::UtcNowUnixMilliseconds() {
  return FloorDivide(UtcNowTicks() - UnixEpochTicks, TicksPerMillisecond);
}

void Environment::SetUtcNow(int64_t ticks, int64_t stepTicks) {
  State& state = TheState();
  state.clockTicks = ticks;
  state.clockStep = stepTicks;
  // Raised last, so a thread that sees the clock newly fixed also sees its ticks and step.
  // SetLocalOffset keeps the same order.
  state.fixedClock = true;
}

void Environment::UseSystemClock() { TheState().fixedClock = false; }

int64_t Environment::LocalOffsetTicks(int64_t utcTicks) {
  State& state = TheState();
  if (state.fixedOffset.load()) return state.offsetTicks.load();
  static std::once_flag zoneRead;
  // localtime_r is not required to read the time zone setting itself, so tzset does it once,
  // before the first conversion.
  std::call_once(zoneRead, [] { tzset(); });
  const std::time_t seconds = FloorDivide(utcTicks - UnixEpochTicks, TicksPerSecond);
  std::tm local{};
  // An instant that cannot be converted counts as having no offset from UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC: two hours ahead is 7200, or 72,000,000,000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

// Reads the clock, so a fixed clock with a step moves on by one step here too.
int64_t Environment::LocalOffsetTicks() { return LocalOffsetTicks(UtcNowTicks()); }

void Environment::SetLocalOffset(int64_t ticks) {
  State& state = TheState();
  state.offsetTicks = ticks;
  state.fixedOffset = true;
}

void Environment::UseSystemTimeZone() { TheState().fixedOffset = false; }

int32_t Environment::RandomSeed() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // The mask clears the sign bit, so 0xffffffff becomes 0x7fffffff and a drawn seed is never
  // negative.
  if (!state.seed) state.seed = static_cast<int32_t>(std::random_device()() & 0x7fff'ffffu);
  return *state.seed;
}

void Environment::SetRandomSeed(int32_t seed) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.seed = seed;
}

std::string Environment::DataFolderPath() {
  State& state = TheState();
  {
    std::lock_guard lock(state.mutex);
    if (state.dataFolder) return *state.dataFolder;
  }
  return DefaultDataFolder();
}

void Environment::SetDataFolderPath(std::string path) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // An empty path is stored as a choice and does not bring back the default; DataFolder::Open then
  // refuses it.
  state.dataFolder = std::move(path);
}

bool Environment::IsOnline() { return TheState().online.load(); }

void Environment::SetOnline(bool online) { TheState().online = online; }

const std::string& Environment::ProductName() {
  static const std::string name = "Sweep Isle";
  return name;
}

const std::string& Environment::ApplicationId() {
  static const std::string id = "com.sweepisle.game";
  return id;
}

const std::string& Environment::Version() {
  static const std::string version = "1.0.0";
  return version;
}

// The qualified name is needed because inside the class `Platform` means this function.
Engine::Platform Environment::Platform() { return Engine::Platform::Android; }

const std::string& Environment::PlatformName() {
  static const std::string name = "Android";
  return name;
}

}  // namespace Engine
