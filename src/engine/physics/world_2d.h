#pragma once

// The 2D world behind the 2D physics components, for the physics folder only: Box2D's world, the colliders and
// bodies in it, the step and its contacts. Each static 2D collider has a static Box2D body of its own.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/maths/bounds.h"
#include "core/maths/vector2.h"
#include "engine/physics/fwd.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class World2D {
 public:
  static World2D& Get();

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Reshape(Collider2D& collider);
  Rigidbody2D* BodyOf(const Collider2D& collider) const;
  Bounds BoundsOf(const Collider2D& collider) const;

  void Add(Rigidbody2D& rigidbody);
  void Remove(Rigidbody2D& rigidbody);
  void Configure(Rigidbody2D& rigidbody);
  b2Body* BoxBody(const Rigidbody2D& rigidbody) const;
  void Place(Rigidbody2D& rigidbody, const Vector2& position, float degrees);
  void Move(Rigidbody2D& rigidbody, const std::optional<Vector2>& position, const std::optional<float>& degrees);

  void Sync();
  void Step(float seconds);

  Vector2 Gravity() const;
  void SetGravity(const Vector2& gravity);
  bool LayersMeet(int a, int b) const;
  void SetLayersMeet(int a, int b, bool meet);

  b2World& Box();
  Collider2D* ColliderOf(const b2Fixture* fixture) const;
  static uint32_t Serial(const Collider2D& collider);

  struct Impl;

 private:
  World2D();
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
