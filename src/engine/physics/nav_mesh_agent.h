#pragma once

// A navigation agent, as far as the framework observes one: a destination, a stopping distance, and the state of its
// path. The engine has no navigation mesh, so a path is the straight line to the destination and is never pending
// once set; the agent does not move on its own.

#include "core/maths/vector3.h"
#include "engine/scene/component.h"

namespace Engine {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  /// Sets the destination; the path to it is ready at once.
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return destination_; }
  bool HasPath() const { return hasPath_; }
  bool PathPending() const { return false; }
  /// The length of the path left: the distance from the agent to its destination, 0 without a path.
  float RemainingDistance() const;
  void ResetPath() { hasPath_ = false; }

  REFLECT(NavMeshAgent);

 private:
  Vector3 destination_;
  bool hasPath_ = false;
};

}  // namespace Engine
