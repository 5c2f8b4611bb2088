#pragma once

// Shared pieces of the physics tests: objects with colliders and bodies, a listener that writes what it hears, and
// stepping.

#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::Testing {

inline constexpr float kStep = 1.0f / 60;
inline int steps = 0;

inline void Steps(int count = 1) {
  for (int i = 0; i < count; ++i) {
    ++steps;
    Physics::Step(kStep);
  }
}

/// Writes "<step> <report> <other object>" for every report it hears.
class Journal : public Component, public ContactListener {
 public:
  std::vector<std::string> lines;

  void OnTriggerEnter(Collider& other) override { Note("trigger enter", other.Owner()); }
  void OnTriggerStay(Collider& other) override { Note("trigger stay", other.Owner()); }
  void OnTriggerExit(Collider& other) override { Note("trigger exit", other.Owner()); }
  void OnCollisionEnter(const Collision& collision) override { Note("enter", *collision.sceneObject); }
  void OnCollisionStay(const Collision& collision) override { Note("stay", *collision.sceneObject); }
  void OnCollisionExit(const Collision& collision) override { Note("exit", *collision.sceneObject); }

  /// How many lines say `what` about `other`.
  int Count(const std::string& what, const std::string& other) const {
    int count = 0;
    for (const std::string& line : lines) count += line.ends_with(" " + what + " " + other);
    return count;
  }
  /// The step of the first line that says `what` about `other`, or -1.
  int StepOf(const std::string& what, const std::string& other) const {
    for (const std::string& line : lines) {
      if (line.ends_with(" " + what + " " + other)) return std::stoi(line);
    }
    return -1;
  }

  REFLECT(Journal);

 private:
  void Note(const char* what, const SceneObject& other) {
    lines.push_back(std::to_string(steps) + " " + what + " " + other.name);
  }
};
inline void Describe(TypeBuilder<Journal>& type) { type.Name("Journal").Base<Component>(); }

inline SceneObject& MakeObject(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
  SceneObject& object = SceneObject::Create(name);
  if (parent) object.GetTransform().SetParent(parent, false);
  object.GetTransform().SetLocalPosition(position);
  return object;
}

inline BoxCollider& AddBox(SceneObject& object, const Vector3& size = Vector3::one, bool trigger = false) {
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

}  // namespace Engine::Testing
