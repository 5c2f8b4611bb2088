#pragma once

// A component: one part of a scene object, with hooks that the engine calls.
//
// Hooks, in the order of a component's life:
//   OnCreate   once, when the component first finds its object active (inside the call that causes it)
//   OnEnable   each time it becomes active and enabled (inside the call that causes it)
//   OnStart    once, before its first frame, at the start of the next frame phase
//   OnFixedStep, OnFrame, OnLateFrame   per fixed step and per frame, while active and enabled
//   OnDisable  each time it stops being active and enabled, also on destruction and scene change
//   OnDestroy  once, when it is destroyed, if OnCreate ran
//   OnPause, OnResume, OnQuit   for the application's pause, resume and quit, to active components
// Created, enabled and disabled run down the hierarchy and may re-parent, deactivate or spawn. Only components whose
// class overrides a per-frame hook (OnFixedStep, OnFrame, OnLateFrame) cost frame time: the engine learns which
// hooks a class overrides when the class is registered (`RegisterComponent<T>()`, or the first `AddComponent<T>`).
//
// A hook that throws is caught by the engine, logged, and the frame goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "engine/fwd.h"

namespace Engine {

/// The per-frame hooks that a class overrides.
enum class Hooks : uint8_t { None = 0, FixedStep = 1, Frame = 2, LateFrame = 4 };
constexpr Hooks operator|(Hooks a, Hooks b) { return Hooks(uint8_t(a) | uint8_t(b)); }
constexpr bool operator&(Hooks a, Hooks b) { return (uint8_t(a) & uint8_t(b)) != 0; }

/// A mark on a component class: its order number. Lower numbers are created, enabled and updated first; 0 by default.
struct ExecutionOrder {
  int order = 0;
};

class Component : public Object {
 public:
  Component();
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object this component is part of. Every component has one.
  SceneObject& Owner() const { return *owner_; }
  /// False only while a component is being made, before it joins its object.
  bool IsAttached() const { return owner_ != nullptr; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  /// A disabled component gets no enable, frame or disable hooks; its object and other components are unaffected.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// Whether OnDestroy has run or destruction is pending.
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  /// The hooks; see the top of this file. They are public so that the engine can learn which a class overrides.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

  /// The hooks that T overrides; computed when T is registered.
  template <class T>
  static constexpr Hooks HooksOf() {
    Hooks hooks = Hooks::None;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) hooks = hooks | Hooks::FixedStep;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) hooks = hooks | Hooks::Frame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) hooks = hooks | Hooks::LateFrame;
    return hooks;
  }

  REFLECT(Component);

 private:
  friend class SceneObject;
  friend class World;
  friend class HookList;
  friend class Scene;
  friend class Cloner;
  SceneObject* owner_ = nullptr;
  Hooks hooks_ = Hooks::None;
  int order_ = 0;
  bool enabled_ = true;
  bool created_ = false;      // OnCreate has run
  bool live_ = false;         // OnEnable ran and OnDisable has not run since
  bool startQueued_ = false;  // OnStart is queued or has run
  bool started_ = false;      // OnStart has run
  bool destroyed_ = false;    // destruction is pending or done
  uint32_t buckets_[3] = {};  // places in the world's per-frame lists
  uint32_t slots_[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

/// What the engine knows of a component class: how to make one and which hooks it overrides.
struct ComponentClass {
  const Type* type = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  Hooks hooks = Hooks::None;
  int order = 0;
};

namespace ComponentClasses {
/// Registers T (and describes it). Libraries call this for each component class in their RegisterTypes().
template <class T>
const ComponentClass& Register();
const ComponentClass& Add(const ComponentClass& info);
/// The class registered for `type`, or null (abstract classes and classes never registered).
const ComponentClass* Find(const Type& type);
}  // namespace ComponentClasses

template <class T>
const ComponentClass& ComponentClasses::Register() {
  static const ComponentClass* info = [] {
    ComponentClass made;
    made.type = &Type::Of<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      made.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    made.hooks = Component::HooksOf<T>();
    const ExecutionOrder* order = made.type->template GetMark<ExecutionOrder>();
    made.order = order ? order->order : 0;
    return &Add(made);
  }();
  return *info;
}

}  // namespace Engine
