#pragma once

// Helper shapes that a scene editor draws over a scene object: a cube, a box, a sphere, a grid, coordinate axes, the
// outline of the object's colliders and camera, and a direction handle. They are never drawn in the game; a program
// without an editor keeps their settings only, so that scenes that hold them load and save them.

#include <cstdint>

#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Render {

enum class MarkerCoordinateSpace : int32_t { World = 0, Local = 1 };
REFLECT_ENUM(MarkerCoordinateSpace, World, Local);
enum class MarkerCoordinateDirection : int32_t { World = 0, Local = 1 };
REFLECT_ENUM(MarkerCoordinateDirection, World, Local);

/// The axes that DirectionIndicator shows, as flags.
enum class ShowAxis : int32_t { X = 1, Y = 2, Z = 4 };
REFLECT_FLAGS(ShowAxis, X, Y, Z);

inline constexpr Core::Color MarkerBlue{0, 0, 1, 0.5f};

/// A cube with edges of `Size` centred on the object.
class MarkerCube : public Behaviour {
 public:
  float Size = 1;
  Core::Color Color = MarkerBlue;
  bool IsWire = false;
  REFLECT(MarkerCube);
};

class MarkerCuboid : public Behaviour {
 public:
  Vector3 Size{1, 1, 2};
  Core::Color Color = MarkerBlue;
  bool IsWire = false;
  REFLECT(MarkerCuboid);
};

class MarkerSphere : public Behaviour {
 public:
  float Radius = 1;
  Core::Color Color = MarkerBlue;
  bool IsWire = false;
  REFLECT(MarkerSphere);
};

class MarkerGrid : public Behaviour {
 public:
  MarkerCoordinateSpace Space = MarkerCoordinateSpace::World;
  MarkerCoordinateDirection Direction = MarkerCoordinateDirection::World;
  Vector3 CellSize{1, 1, 1};
  Vector3Int Size{10, 10, 10};
  Core::Color Color{0, 1, 0, 1};
  REFLECT(MarkerGrid);
};

class MarkerCoordinate : public Behaviour {
 public:
  MarkerCoordinateSpace Space = MarkerCoordinateSpace::World;
  MarkerCoordinateDirection Direction = MarkerCoordinateDirection::World;
  float Length = 100;
  REFLECT(MarkerCoordinate);
};

class AutoMarkers : public Behaviour {
 public:
  Core::Color Color{0, 1, 0, 1};
  bool IsWire = true;
  bool IsWireFill = true;
  float WireFillAlpha = 0.15f;
  Ref<Engine::BoxCollider> BoxCollider;
  Ref<Engine::SphereCollider> SphereCollider;
  Ref<Engine::MeshCollider> MeshCollider;
  Ref<Engine::CapsuleCollider> CapsuleCollider;
  Ref<Engine::Camera> Camera;
  REFLECT(AutoMarkers);
};

class DirectionIndicator : public Behaviour {
 public:
  Render::ShowAxis ShowAxis = Render::ShowAxis(7);
  float HandleSize = 1;
  Core::Color HandleColor{0, 1, 0, 1};
  Core::Color AxisXColor{1, 0, 0, 1};
  Core::Color AxisYColor{0, 1, 0, 1};
  Core::Color AxisZColor{0, 0, 1, 1};

  float IndicatorSize() const { return HandleSize * 0.2f; }
  REFLECT(DirectionIndicator);
};

}  // namespace Zyn::Render
