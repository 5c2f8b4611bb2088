/*
 * Deactivates the component's object at creation and again at every enabling, so activating it
 * later cannot reveal it while the switch is off.
 */
#include "ui/debug/debug_surfaces.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

void DebugOnly::OnCreate() {
  GameEntity::OnCreate();
  if (!DebugSurfaces::Reachable()) Owner().SetActive(false);
}

void DebugOnly::OnEnable() {
  GameEntity::OnEnable();
  if (!DebugSurfaces::Reachable()) Owner().SetActive(false);
}

void Describe(Core::TypeBuilder<DebugOnly>& type) { type.Name("DebugOnly").Module("Game").Base<GameEntity>(); }
