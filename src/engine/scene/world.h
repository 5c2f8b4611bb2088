#pragma once

// The engine's bookkeeping of live components: which run per-frame hooks, which wait for their start hook, and what
// is to be destroyed at the end of the frame. The frame loop drives it; game code never calls it.
//
// Lists are walked by index and keep creation order; entries removed during a walk become holes that are swept
// after it, and entries added during a walk run from the next walk on (start hooks: in the same frame's start pass
// when added before it).

#include <cstdint>

#include "engine/fwd.h"

namespace Engine {

class World {
 public:
  /// The start hooks of components enabled since the last pass, in the order they were enabled.
  static void RunStarts();
  static void RunFixedSteps();
  static void RunFrames();
  static void RunLateFrames();
  /// Destroys what `Destroy` queued for this frame, and counts down timed destructions by the scaled frame time.
  static void RunDestruction(float scaledDeltaTime);
  /// Pause, resume and quit, to every active and enabled component of every scene.
  static void BroadcastPause();
  static void BroadcastResume();
  static void BroadcastQuit();
  /// How many components have each per-frame hook now, for tests and the debug tools.
  static int CountWith(Hooks hook);

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scene;
  friend class Transform;
  friend void Destroy(Object&, float);
  friend void DestroyImmediate(Object&);
  friend void KeepAcrossScenes(SceneObject&);
  friend class Cloner;
  /// Runs the creation hook once.
  static void Create(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void QueueDestroy(Object& target, float delay);
  /// Disable hooks for the whole subtree, then destroy hooks, then deletion.
  static void DestroyObject(SceneObject& object);
  static void DestroyComponent(Component& component);
  /// Moves a root object and its descendants into another scene, appended last among its roots.
  static void MoveToScene(SceneObject& root, Scene& scene);
};

}  // namespace Engine
