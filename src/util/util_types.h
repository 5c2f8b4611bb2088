#pragma once

// The utilities' one registration: it describes their classes that designer data names, so that lookups by name
// find them. Call it before the engine loads content; calling again does nothing.

namespace Zyn::Util {

void RegisterTypes();

}  // namespace Zyn::Util
