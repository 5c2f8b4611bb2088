/*
 * Connects parsed YAML to the resource cache and the scene manager. A settings asset is made
 * through its described class and filled member by member, while templates and scenes are first
 * described as an ObjectTree and then built into objects. Faults gather in a ContentFaults and are
 * thrown together, and a description with faults is never built. Check runs the same readers over
 * the whole folder and returns the faults as lines.
 */
#include "engine/assets/content_loader.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/assets/content_error.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/object_description.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct TransformMakers {
  std::mutex mutex;
  std::unordered_map<const Type*, Detail::TransformMaker> byType;
};

// Allocated once and never freed, so the table stays usable while other static objects are
// destroyed at exit.
TransformMakers& TheMakers() {
  static TransformMakers* makers = new TransformMakers;
  return *makers;
}

std::string SceneFile(std::string_view name) { return "scenes/" + std::string(name) + ".yaml"; }

// The name becomes part of a path below the content root, so ".." anywhere and a leading slash are
// refused: "Level/One" passes, "../One" and "/One" do not.
bool ValidSceneName(std::string_view name) {
  return !name.empty() && name.find("..") == std::string_view::npos && !name.starts_with('/');
}

// The class a settings file names, or null after a fault.
const Type* SettingsClass(const ContentNode& file, ContentFaults& faults) {
  const ContentNode* name = file.Find("class");
  if (!name || !name->IsScalar()) {
    faults.Add(file, "a settings asset names its class with 'class:'");
    return nullptr;
  }
  const Type* type = Type::Find(name->text);
  if (!type) {
    faults.Add(*name, "unknown class '" + name->text + "'");
    return nullptr;
  }
  if (!type->Inherits(Type::Of<Asset>())) {
    faults.Add(*name, "the class " + type->Name() + " is not an asset class");
    return nullptr;
  }
  return type;
}

// A settings asset from its file; with `load`, the assets it names are loaded, else only looked for.
std::shared_ptr<Asset> ReadSettings(const ContentNode& file, ContentFaults& faults, bool load) {
  const Type* type = SettingsClass(file, faults);
  if (!type) return nullptr;
  std::shared_ptr<Asset> asset = Detail::CreateAsset(*type);
  if (!asset) {
    faults.Add(*file.Find("class"), "the asset class " + type->Name() + " cannot be made");
    return nullptr;
  }
  // dynamic_cast to void* gives the start of the most derived object. Upcast below turns that
  // address into the one of the base that declares the member, which can differ when a class has
  // several bases.
  void* self = dynamic_cast<void*>(asset.get());
  ValueReader values(faults, nullptr, load);
  for (const auto& [key, value] : file.entries) {
    if (key.text == "class") continue;
    const ContentMember member = FindContentMember(*type, key.text);
    if (!member) {
      faults.Add(key, "the class " + type->Name() + " has no field '" + key.text + "'");
      continue;
    }
    const Type& declaring = member.field ? member.field->DeclaringType() : member.property->DeclaringType();
    // An exception from setting one member becomes a fault at its value, so the remaining entries
    // are still read.
    try {
      values.ReadMember(member.field, member.property, type->Upcast(self, declaring), value);
    } catch (const std::exception& error) {
      faults.Add(value, error.what());
    }
  }
  return asset;
}

// The description either has a fault or a root, so the tree is not null once ThrowIfAny has
// passed.
std::shared_ptr<Asset> LoadTemplate(const std::string& file) {
  ContentFaults faults;
  ObjectDescriber describer(faults);
  std::shared_ptr<const ObjectTree> tree = describer.DescribeTemplate(file);
  faults.ThrowIfAny();
  std::vector<SceneObject*> roots = BuildObjects(*tree, Scene::Templates(), faults);
  // A fault while building leaves finished objects in the templates scene. They are destroyed
  // before the throw, since nobody else would hold them.
  if (!faults.Empty()) {
    for (SceneObject* root : roots) DestroyImmediate(*root);
    faults.ThrowIfAny();
  }
  return std::make_shared<Template>(*roots.front());
}

}  // namespace

namespace Detail {

// Adding a maker for the same class again replaces the earlier one.
void AddTransformMaker(const Type& type, TransformMaker make) {
  TransformMakers& makers = TheMakers();
  std::lock_guard lock(makers.mutex);
  makers.byType[&type] = make;
}

// Null means that no maker was added for exactly this class; a maker of its base class is not used
// instead.
TransformMaker FindTransformMaker(const Type& type) {
  TransformMakers& makers = TheMakers();
  std::lock_guard lock(makers.mutex);
  auto found = makers.byType.find(&type);
  return found == makers.byType.end() ? nullptr : found->second;
}

AssetLoader YamlAssetLoader() {
  AssetLoader loader;
  loader.extension = ".yaml";
  loader.type = &Type::Of<Asset>();
  // Finds the class from the file's content without making the asset. A scene gives null because
  // it is no asset, while a settings file with a missing or unsuitable class throws.
  loader.classOf = [](const std::string& fullName) -> const Type* {
    std::shared_ptr<const ContentNode> file = ReadContentFile(ContentRelative(fullName));
    switch (KindOf(*file)) {
      case ContentKind::Scene: return nullptr;
      case ContentKind::Template: return &Type::Of<Template>();
      case ContentKind::Asset: {
        ContentFaults faults;
        const Type* type = SettingsClass(*file, faults);
        faults.ThrowIfAny();
        return type;
      }
    }
    return nullptr;
  };
  loader.load = [](const std::string& fullName, const std::string&) -> std::shared_ptr<Asset> {
    const std::string relative = ContentRelative(fullName);
    std::shared_ptr<const ContentNode> file = ReadContentFile(relative);
    // Whatever is no template is read as settings, so a scene file without a 'class' key ends in a
    // fault there.
    if (KindOf(*file) == ContentKind::Template) return LoadTemplate(relative);
    ContentFaults faults;
    std::shared_ptr<Asset> asset = ReadSettings(*file, faults, true);
    faults.ThrowIfAny();
    return asset;
  };
  return loader;
}

}  // namespace Detail

namespace ContentLoader {

std::vector<std::string> Check() {
  ComponentClasses::Register<Transform>();
  ContentFaults faults;
  // One describer serves the whole run, so a template included by several files is described once
  // and its faults are reported once.
  ObjectDescriber describer(faults);
  const fs::path root = Resources::Root();
  std::vector<std::string> files;
  std::error_code error;
  // The error_code overloads keep the walk from throwing. An error while stepping ends it, and the
  // files found so far are still checked.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".yaml") {
      files.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  if (error) faults.Add(ContentFault{root.generic_string(), 0, 0, "the content folder cannot be read"});
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    std::shared_ptr<const ContentNode> document;
    try {
      document = Detail::ReadContentFile(file);
    } catch (const ContentError& fault) {
      faults.Add(fault);
      continue;
    }
    switch (KindOf(*document)) {
      case ContentKind::Scene: describer.DescribeScene(file); break;
      case ContentKind::Template: describer.DescribeTemplate(file); break;
      // With loading off the asset is made only to try its values, and is dropped at once.
      case ContentKind::Asset: ReadSettings(*document, faults, false); break;
    }
  }
  std::vector<ContentFault> all = faults.All();
  std::stable_sort(all.begin(), all.end(), [](const ContentFault& a, const ContentFault& b) {
    if (a.file != b.file) return a.file < b.file;
    if (a.line != b.line) return a.line < b.line;
    return a.column < b.column;
  });
  std::vector<std::string> lines;
  for (const ContentFault& fault : all) lines.push_back(fault.ToString());
  return lines;
}

bool SceneExists(std::string_view name) {
  std::error_code error;
  return ValidSceneName(name) && fs::is_regular_file(Resources::FullName(SceneFile(name)), error);
}

std::shared_ptr<void> PrepareScene(std::string_view name) {
  if (!ValidSceneName(name)) throw ArgumentError("'" + std::string(name) + "' is no scene name", "name");
  ComponentClasses::Register<Transform>();
  ContentFaults faults;
  ObjectDescriber describer(faults);
  std::shared_ptr<const ObjectTree> tree = describer.DescribeScene(SceneFile(name));
  faults.ThrowIfAny();
  // The scene manager passes the tree along as an opaque pointer, and BuildScene turns it back
  // into a const tree.
  return std::const_pointer_cast<ObjectTree>(tree);
}

void BuildScene(Scene& scene, const std::shared_ptr<void>& prepared) {
  // The cast from void cannot check the type, so `prepared` must come from PrepareScene. The flag
  // test below only tells a scene's tree from a template's.
  const auto* tree = static_cast<const ObjectTree*>(prepared.get());
  if (!tree || !tree->scene) throw ArgumentError("this is no prepared scene", "prepared");
  const bool building = scene.IsBuilding();
  if (!building) scene.BeginBuild();
  ContentFaults faults;
  BuildObjects(*tree, scene, faults);
  // Awaken comes before the throw, so that a build opened here is also closed when there are
  // faults.
  if (!building) scene.Awaken();
  faults.ThrowIfAny();
}

SceneSource MakeSceneSource() {
  SceneSource source;
  source.exists = [](std::string_view name) { return SceneExists(name); };
  source.prepare = [](std::string_view name) { return PrepareScene(name); };
  source.build = [](Scene& scene, const std::shared_ptr<void>& prepared) { BuildScene(scene, prepared); };
  return source;
}

}  // namespace ContentLoader

}  // namespace Engine
