#pragma once

// The content loader: scenes, object templates and settings assets written in YAML below the content root (see
// docs/content-format.md for the format).
//
// Scenes are the files "scenes/<Name>.yaml". Templates and settings assets are loaded as resources by path
// (`Resources::Load<Template>("UI/WinDialog")`, `Resources::Load<GeneralSetting>("Setting/GeneralSetting")`). A scene
// is read and checked first, on any thread, and built later on the main thread; a fault anywhere is a ContentError
// that names the file and the line.
//
// Component classes are found by their registered names (`ComponentClasses::Register<T>()`), asset classes and the
// classes in polymorphic values by their described names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/fwd.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace ContentLoader {

/// Reads every scene, template and settings asset under the content root, loading nothing, and returns every
/// fault, one line each ("file:line: message"), sorted by file and line. Empty when all is well.
std::vector<std::string> Check();

/// Whether "scenes/<name>.yaml" exists.
bool SceneExists(std::string_view name);
/// Reads and checks a scene with the templates it includes; any thread. ContentError on a fault.
std::shared_ptr<void> PrepareScene(std::string_view name);
/// Makes the objects of a prepared scene in `scene`, on the main thread. Meant to run between the scene's
/// `BeginBuild()` and `Awaken()`; when the scene is not being built, it does both itself. ContentError on a fault
/// (the objects made so far stay in the scene, which the caller unloads).
void BuildScene(Scene& scene, const std::shared_ptr<void>& prepared);
/// The three functions above, for `SceneManager::SetSource`.
SceneSource MakeSceneSource();

/// Lets content give objects a transform of class T (derived from Transform), by naming T in their components.
template <class T>
void RegisterTransform();

}  // namespace ContentLoader

namespace Detail {
using TransformMaker = SceneObject& (*)(std::string name, Scene* scene);
void AddTransformMaker(const Type& type, TransformMaker make);
TransformMaker FindTransformMaker(const Type& type);
/// The loader of ".yaml" resources, which Resources installs.
AssetLoader YamlAssetLoader();
/// Drops the parsed files kept from earlier reads (the root changed).
void ForgetContentFiles();
/// Drops the parsed copy of one file (a path below the root with its extension, "scenes/Main.yaml"), so that the next
/// read sees what the file holds now. Files are otherwise read once for the life of the root.
void ForgetContentFile(const std::string& file);
}  // namespace Detail

template <class T>
void ContentLoader::RegisterTransform() {
  ComponentClasses::Register<T>();
  Detail::AddTransformMaker(Type::Of<T>(), [](std::string name, Scene* scene) -> SceneObject& {
    return SceneObject::CreateWith<T>(std::move(name), scene);
  });
}

}  // namespace Engine
