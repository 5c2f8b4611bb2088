#pragma once

// The runtime services' one registration: it describes their component classes, so that lookups by name find them,
// and registers the start-up hooks that make the event manager and the main-thread dispatcher before the first scene
// loads. Call it before the engine starts; calling again does nothing.

namespace Zyn::Runtime {

void RegisterTypes();

}  // namespace Zyn::Runtime
