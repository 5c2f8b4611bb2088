#pragma once

// Class marks that name the components an object needs beside one of this class:
//
//   type.Name("Boat").Base<Behaviour>().Mark(Zyn::Util::RequireComponents{{&Type::Of<Rigidbody>()}});
//
// `RequireComponents` lists kinds that must all be present; `RequireOneOfComponents` kinds of which one will do, the
// first present in the list's order being the one found. A class without the mark asks for nothing: Check holds and
// Find gives null. A mark of a base class counts for its subclasses. Main thread only.

#include <vector>

#include "core/type.h"
#include "engine/fwd.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

struct RequireComponents {
  std::vector<const Core::Type*> Types;

  /// Whether `target` has a component of every listed kind.
  static bool Check(const Core::Type& type, const Engine::SceneObject& target);
};

struct RequireOneOfComponents {
  std::vector<const Core::Type*> Types;

  /// The component of the first listed kind that `target` has; null when it has none.
  static Engine::Component* Find(const Core::Type& type, const Engine::SceneObject& target);
  static bool Check(const Core::Type& type, const Engine::SceneObject& target);
};

}  // namespace Zyn::Util
