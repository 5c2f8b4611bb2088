#pragma once

namespace Engine {

/// Registers the physics components for reflection and for creation by name, and the records they report.
void RegisterPhysicsTypes();

}  // namespace Engine
