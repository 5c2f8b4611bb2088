#pragma once

namespace Engine {

/// Registers the physics components for reflection and for creation by name, and the records they report. Calling
/// again does nothing.
void RegisterPhysicsTypes();

}  // namespace Engine
