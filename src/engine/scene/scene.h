#pragma once

// A scene owns its scene objects. Scenes are built whole and then brought to life: each active component is created
// and enabled, by its class's order number and then in file order, before any start hook runs.
//
// Besides the loaded scenes there are two that are never loaded or unloaded: the scene of objects kept across scene
// changes, and the scene of templates, whose name is absent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/type.h"
#include "engine/fwd.h"

namespace Engine {

class Scene final : public Object {
 public:
  ~Scene() override;

  /// The name; absent for the scene of templates.
  const std::optional<std::string>& Name() const { return name_; }
  /// The content path the scene was built from, or empty.
  const std::string& Path() const { return path_; }
  bool IsLoaded() const { return loaded_; }
  /// Root objects in order.
  std::vector<SceneObject*> RootObjects() const;
  int RootCount() const;
  /// Every object the scene owns, in creation order (destroyed ones excepted).
  std::vector<SceneObject*> AllObjects() const;

  /// While a scene is being built, new objects stay asleep; `Awaken` then creates and enables the active components
  /// of the whole scene in order. Outside building, objects wake as they are made.
  void BeginBuild();
  void Awaken();
  bool IsBuilding() const { return building_; }
  /// Whether hooks run for the scene's objects: not while it is being built, never for templates.
  bool IsAwake() const { return !building_ && !sleeping_; }

  /// The scene of templates (objects that are placed in no scene). Its objects never wake.
  static Scene& Templates();
  /// The scene of objects kept across scene changes.
  static Scene& Kept();

  // The list of loaded scenes, which the scene manager keeps through these.
  /// A new, empty, loaded scene (appended to the loaded list); it becomes active when it is the only one.
  static Scene& CreateLoaded(std::string name, std::string path = {});
  /// Loaded scenes in load order; the kept scene and the templates are not among them.
  static const std::vector<Scene*>& Loaded();
  static Scene& Active();
  static void SetActive(Scene& scene);
  /// Runs the disable and destroy hooks of every object of the scene, then deletes it and removes it from the list.
  static void Unload(Scene& scene);

  REFLECT(Scene);

 private:
  friend class SceneObject;
  friend class SceneManager;
  friend class World;
  friend class Transform;
  friend class Cloner;
  Scene(std::optional<std::string> name, std::string path);
  static std::unique_ptr<Scene> Make(std::optional<std::string> name, std::string path);
  void Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& object);

  std::optional<std::string> name_;
  std::string path_;
  bool loaded_ = false;
  bool building_ = false;
  bool sleeping_ = false;  // templates: components are never created
  std::unique_ptr<Transform> root_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<uint32_t> freeSlots_;
};

}  // namespace Engine
