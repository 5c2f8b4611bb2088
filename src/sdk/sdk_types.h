#pragma once

// The publisher SDK wrapper's and the platform services' one registration: their component and settings classes, so
// that content and lookups by name find them. Call it at start, before content loads; calling again does nothing.

namespace Zyn::SDK {

void RegisterTypes();

}  // namespace Zyn::SDK
