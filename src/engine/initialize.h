#pragma once

namespace Engine {

/// Makes the engine ready: describes its classes and registers its components (so that content can name them), and
/// lets the core's clocks and time zone read the engine's environment, where tests can set them. Call once at
/// start, before content loads; calling again does nothing.
void Initialize();

}  // namespace Engine
