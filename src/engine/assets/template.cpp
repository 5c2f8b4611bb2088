/*
 * Ties a tree of scene objects to an asset's lifetime, accepting only roots from the scene of
 * templates.
 */
#include "engine/assets/template.h"

#include "core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Template::Template(SceneObject& root) : root_(&root) {
  if (&root.GetScene() != &Scene::Templates()) {
    throw ArgumentError("a template's objects live in the scene of templates", "root");
  }
}

// The root may be null or already destroyed, so both are checked first.
Template::~Template() {
  if (SceneObject* root = root_.Get(); root && !IsDestroyed(*root)) DestroyImmediate(*root);
}

SceneObject* Template::Root() const { return root_.Get(); }

void Describe(TypeBuilder<Template>& type) { type.Name("Template", "Engine").Module("Engine").Base<Asset>(); }

}  // namespace Engine
