#pragma once

#include "core/fwd.h"

namespace Engine {

using namespace Core;

class Asset;
class Component;
class Scene;
class SceneObject;
class Transform;

class PreferenceStore;
class StackTrace;
struct LogEntry;

}  // namespace Engine
