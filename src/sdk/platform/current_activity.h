#pragma once

// The Android activity that the engine's Java player publishes (its static field "currentActivity"). Main thread;
// the bridge's failures reach the caller.

#include "engine/system/java_bridge.h"

Engine::Java::ObjectRef CurrentActivity();
