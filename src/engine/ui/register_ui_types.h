#pragma once

namespace Engine {

/// Describes and registers every component of the interface toolkit and the input types, so that content can name
/// them. Called by Engine::Initialize; calling again does nothing.
void RegisterUiTypes();

}  // namespace Engine
