#pragma once

// The publisher SDK wrapper's and the platform services' one registration: their component and settings classes, so
// that content and lookups by name find them, and the start-up hook that makes the receiver of the Java side's
// messages to "GameMain". Call it at start, before content loads; calling again does nothing.

namespace Zyn::SDK {

void RegisterTypes();

}  // namespace Zyn::SDK
