/*
 * Keeps the process-wide record of scenes and takes each one through its life: `CreateLoaded`
 * registers it empty, `Adopt` gives it objects, `Awaken` creates and enables their components, and
 * `Unload` runs the ending hooks before deleting it. A scene tracks its objects in two ways:
 * `objects_` owns them by slot, while the links below the hidden `root_` transform give their
 * order. The kept and template scenes stay outside the record.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

// `owned` decides lifetime and `loaded` decides what counts as present; a scene being unloaded is
// still in the first but already gone from the second. `active` is null or one of `loaded`.
struct Scenes {
  std::vector<std::unique_ptr<Scene>> owned;
  std::vector<Scene*> loaded;
  Scene* active = nullptr;
};

Scenes& TheScenes() {
  static Scenes* scenes = new Scenes;  // lives for the process
  return *scenes;
}

}  // namespace

Scene::Scene(std::optional<std::string> name, std::string path)
    : name_(std::move(name)), path_(std::move(path)), root_(std::make_unique<Transform>()) {
  // The root belongs to no scene object, so upward walks test this flag before they call
  // `Owner()`.
  root_->isSceneRoot_ = true;
}

std::unique_ptr<Scene> Scene::Make(std::optional<std::string> name, std::string path) {
  return std::unique_ptr<Scene>(new Scene(std::move(name), std::move(path)));
}

Scene::~Scene() {
  // Without hooks: whoever unloads a scene runs them first. Links are cut so that no transform follows a deleted one.
  for (auto& object : objects_) {
    if (!object) continue;
    Transform& transform = object->GetTransform();
    transform.parent_ = transform.firstChild_ = transform.lastChild_ = transform.previous_ = transform.next_ = nullptr;
    transform.childCount_ = 0;
  }
  objects_.clear();
  root_->firstChild_ = root_->lastChild_ = nullptr;
  root_->childCount_ = 0;
}

// Slots freed by `Release` are reused, latest first: with three slots and slot 1 free, the next
// object gets 1 and the one after it 3.
void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  if (!freeSlots_.empty()) {
    object->sceneSlot_ = freeSlots_.back();
    freeSlots_.pop_back();
    objects_[object->sceneSlot_] = std::move(object);
  } else {
    object->sceneSlot_ = static_cast<uint32_t>(objects_.size());
    objects_.push_back(std::move(object));
  }
}

// Leaves a null in the slot, since erasing it would shift later objects away from their
// `sceneSlot_`. Loops over `objects_` must skip nulls.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
  std::unique_ptr<SceneObject> owned = std::move(objects_.at(object.sceneSlot_));
  freeSlots_.push_back(object.sceneSlot_);
  return owned;
}

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  roots.reserve(root_->childCount_);
  for (Transform* child = root_->firstChild_; child; child = child->next_) roots.push_back(&child->Owner());
  return roots;
}

int Scene::RootCount() const { return root_->childCount_; }

std::vector<SceneObject*> Scene::AllObjects() const {
  std::vector<SceneObject*> all;
  for (const auto& object : objects_) {
    if (object && !object->destroyed_) all.push_back(object.get());
  }
  return all;
}

void Scene::BeginBuild() { building_ = true; }

void Scene::Awaken() {
  // Cleared before any hook runs, so that objects spawned by hooks wake at once; the list gathered
  // below would miss them.
  building_ = false;
  if (sleeping_) return;
  // Each active component, by its class's order number and then in file order.
  std::vector<Component*> components;
  for (SceneObject* root : RootObjects()) {
    root->VisitComponentsInChildren(false, [&](Component& component) {
      components.push_back(&component);
      return true;
    });
  }
  // Stable, so equal orders keep hierarchy order: a, b, c with orders 5, 0, 5 run as b, a, c.
  std::stable_sort(components.begin(), components.end(),
                   [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  // A hook may destroy components later in the list, so handles are held and checked again at each
  // turn.
  std::vector<Ref<Component>> handles(components.begin(), components.end());
  for (const Ref<Component>& handle : handles) {
    Component* component = handle.Get();
    if (!component || component->IsDestroyed() || !component->Owner().ActiveInHierarchy()) continue;
    World::Create(*component);
    if (component->Enabled() && component->Owner().ActiveInHierarchy()) World::Enable(*component);
  }
}

Scene& Scene::Templates() {
  static Scene* scene = [] {
    Scene* made = Make(std::nullopt, {}).release();
    made->sleeping_ = true;
    return made;
  }();
  return *scene;
}

Scene& Scene::Kept() {
  static Scene* scene = [] {
    Scene* made = Make("Kept", {}).release();
    made->loaded_ = true;
    return made;
  }();
  return *scene;
}

Scene& Scene::CreateLoaded(std::string name, std::string path) {
  Scenes& scenes = TheScenes();
  scenes.owned.push_back(Make(std::move(name), std::move(path)));
  Scene& scene = *scenes.owned.back();
  scene.loaded_ = true;
  scenes.loaded.push_back(&scene);
  if (!scenes.active) scenes.active = &scene;
  return scene;
}

const std::vector<Scene*>& Scene::Loaded() { return TheScenes().loaded; }

Scene& Scene::Active() {
  Scenes& scenes = TheScenes();
  if (!scenes.active) CreateLoaded("Untitled");
  return *scenes.active;
}

void Scene::SetActive(Scene& scene) {
  // The kept scene has `loaded_` set although it is not in the list, so it needs a test of its
  // own.
  if (!scene.loaded_ || &scene == &Kept()) throw ArgumentError("only a loaded scene can be active", "scene");
  TheScenes().active = &scene;
}

void Scene::Unload(Scene& scene) {
  if (&scene == &Kept() || &scene == &Templates()) throw ArgumentError("this scene is never unloaded", "scene");
  Scenes& scenes = TheScenes();
  auto found = std::find(scenes.loaded.begin(), scenes.loaded.end(), &scene);
  // A hook that unloads the same scene again ends here, because the scene leaves the list before
  // any hook runs.
  if (found == scenes.loaded.end()) return;
  scenes.loaded.erase(found);
  scene.loaded_ = false;
  if (scenes.active == &scene) scenes.active = scenes.loaded.empty() ? nullptr : scenes.loaded.front();
  // Hooks may spawn objects into the dying scene; they die with it.
  while (scene.RootCount() > 0) {
    for (SceneObject* root : scene.RootObjects()) World::DestroyObject(*root);
  }
  // Looked up only now, since hooks may have loaded or unloaded other scenes and shifted this
  // vector. `scene` dangles after the erase.
  auto owned = std::find_if(scenes.owned.begin(), scenes.owned.end(), [&](const auto& s) { return s.get() == &scene; });
  scenes.owned.erase(owned);
}

void Describe(TypeBuilder<Scene>& type) { type.Name("Scene", "Engine").Module("Engine"); }

}  // namespace Engine
