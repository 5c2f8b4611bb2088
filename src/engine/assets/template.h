#pragma once

// An object template: a tree of scene objects that lives in the scene of templates, where it never wakes, and is
// copied into a scene by `Instantiate(*template.Root())`. Pools spawn templates this way.
//
// The template owns its objects: they are destroyed with it.

#include "core/object.h"
#include "engine/assets/asset.h"

namespace Engine {

class Template final : public Asset {
 public:
  Template() = default;
  /// Takes over `root`, which must be a root object of `Scene::Templates()`.
  explicit Template(SceneObject& root);
  ~Template() override;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  /// The root of the tree; null once destroyed.
  SceneObject* Root() const;

  REFLECT(Template);

 private:
  Ref<SceneObject> root_;
};

}  // namespace Engine
