#pragma once

#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace Engine {

/// The platform that the game is told it runs on. The desktop build reports the phone's; it is never an editor.
enum class Platform { Android, Ios };

/// What the game learns of the world outside: clocks, time zone, random seed, data folder, network state and the
/// application's identity. Everything that varies from run to run enters here, so a test can pin it.
///
/// Times are 100 ns ticks of the proleptic Gregorian calendar since 0001-01-01 00:00:00 UTC, the unit of
/// date-times and time spans in this code base; `UnixEpochTicks` converts to and from Unix time.
/// The state is created on first use and lives for the process. Every member may be called from any thread.
class Environment {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  /// The tick count of 1970-01-01 00:00:00 UTC.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  /// The wall clock, UTC.
  static int64_t UtcNowTicks();
  /// The wall clock as whole milliseconds since 1970-01-01 UTC (rounded down).
  static int64_t UtcNowUnixMilliseconds();
  /// Stops the wall clock at `ticks`. With a non-zero `stepTicks`, each later read returns the clock and then
  /// advances it by that much, so successive reads differ.
  static void SetUtcNow(int64_t ticks, int64_t stepTicks = 0);
  /// Returns the wall clock to the system's.
  static void UseSystemClock();

  /// Local time minus UTC at the UTC instant `utcTicks`, in ticks. By default the system's time zone, whose offset
  /// may change with the date (summer time).
  static int64_t LocalOffsetTicks(int64_t utcTicks);
  /// The offset at the wall clock's present reading.
  static int64_t LocalOffsetTicks();
  /// Fixes the offset, for every instant, at `ticks`.
  static void SetLocalOffset(int64_t ticks);
  /// Returns to the system's time zone.
  static void UseSystemTimeZone();

  /// The seed of the game's random numbers. Drawn from the system on first use and then the same for the process,
  /// unless set; never negative.
  static int32_t RandomSeed();
  static void SetRandomSeed(int32_t seed);

  /// The folder where the game keeps its data (see DataFolder): by default `$XDG_DATA_HOME/sweep-isle`, with
  /// `$HOME/.local/share` standing for an unset or relative `XDG_DATA_HOME`.
  static std::string DataFolderPath();
  /// Chooses another data folder; must come before the folder is opened.
  static void SetDataFolderPath(std::string path);

  /// Whether the game considers the network reachable. A setting, not a probe: true unless set otherwise.
  static bool IsOnline();
  static void SetOnline(bool online);

  /// "Sweep Isle".
  static const std::string& ProductName();
  /// The application's store identifier.
  static const std::string& ApplicationId();
  /// The application's version, "major.minor.patch".
  static const std::string& Version();
  static Engine::Platform Platform();
  /// The platform's name as the game shows and records it, such as "Android".
  static const std::string& PlatformName();
  /// Always false: the game runs as it does on the phone.
  static constexpr bool IsEditor() { return false; }
};

}  // namespace Engine
