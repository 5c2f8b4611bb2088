/*
 * Declares the engine's types by name, so headers can point to them without including their
 * definitions.
 */
#pragma once

#include <cstdint>

#include "core/fwd.h"

namespace Engine {

using namespace Core;

class Asset;
class Behaviour;
class Component;
class Scene;
class SceneLoad;
class SceneManager;
class SceneObject;
class Transform;
class World;
struct ComponentClass;
struct EventBinding;
// The underlying type must match the one in the definition.
enum class Hooks : uint8_t;

class ContentError;
class Resources;
class Template;
class TextAsset;
struct AssetLoader;
struct ContentFault;
struct ContentNode;

class PreferenceStore;
class StackTrace;
struct LogEntry;

}  // namespace Engine
