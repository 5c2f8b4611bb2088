#pragma once

// The wall clock behind DateTime::Now and DateTime::UtcNow: UTC ticks (100 ns since 0001-01-01 00:00).
//
// One process-wide source, the system clock by default. The engine, or a test, may install its own; it may be
// called from any thread and must not call back into Clock.

#include <cstdint>
#include <functional>

namespace Core::Clock {

using Source = std::function<int64_t()>;

/// Installs a source; an empty one restores the system clock.
void SetSource(Source source);
/// The current UTC time in ticks from the installed source.
int64_t UtcTicks();
/// The system clock's UTC time in ticks, whatever source is installed.
int64_t SystemUtcTicks();

}  // namespace Core::Clock
