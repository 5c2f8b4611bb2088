/*
 * Answers whether a scene object carries the components that a class's mark lists, by looking the
 * mark up on the reflected type and querying the object kind by kind.
 */
#include "util/require_components.h"

#include "core/any.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Util {

bool RequireComponents::Check(const Core::Type& type, const Engine::SceneObject& target) {
  const RequireComponents* mark = type.GetMark<RequireComponents>();
  if (!mark) return true;
  // The first missing kind ends the search; null entries are skipped, and an empty list holds for
  // any object.
  for (const Core::Type* kind : mark->Types)
    if (kind && !target.GetComponent(*kind)) return false;
  return true;
}

Engine::Component* RequireOneOfComponents::Find(const Core::Type& type, const Engine::SceneObject& target) {
  const RequireOneOfComponents* mark = type.GetMark<RequireOneOfComponents>();
  if (!mark) return nullptr;
  // List order decides: with {A, B} listed and both present, A's component is returned.
  for (const Core::Type* kind : mark->Types)
    if (kind)
      if (Engine::Component* found = target.GetComponent(*kind)) return found;
  return nullptr;
}

bool RequireOneOfComponents::Check(const Core::Type& type, const Engine::SceneObject& target) {
  return Find(type, target) != nullptr;
}

}  // namespace Zyn::Util
