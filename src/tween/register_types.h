#pragma once

namespace Zyn::Movrakit {

/// Describes the tween package's classes and registers its components, so that content can name them. Call once at
/// start, after the engine's initialisation; calling again does nothing.
void RegisterTypes();

}  // namespace Zyn::Movrakit
