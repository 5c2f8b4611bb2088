/*
 * Reads content files into trees of ObjectDesc and checks them without making any scene object.
 * DescribeScene and DescribeTemplate take the parsed file from a shared cache, ParseObject builds
 * the descriptions recursively, and ApplyPatch writes a node's keys onto one, be it new, a
 * template instance or the target of an override. An included template is described on its own and
 * then copied into the including tree, where the copy may be patched. Bind runs last, to check
 * values and tie references to their targets. Descriptions point into parsed nodes, which the tree
 * keeps alive through its files.
 */
#include "engine/assets/object_description.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Parsed files by full name, guarded by the mutex. The nodes are const and shared, so a tree can
// go on using a file that has since been dropped from the cache.
struct FileCache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const ContentNode>> byName;
};

FileCache& TheFiles() {
  static FileCache* cache = new FileCache;
  return *cache;
}

std::string Stem(const std::string& file) { return fs::path(file).stem().string(); }

// Checks a file's values against what they fill, and binds each reference to the description it names.
class BindingResolver : public ReferenceResolver {
 public:
  BindingResolver(ObjectTree& tree, const ObjectDesc& scope, ContentFaults& faults)
      : tree_(tree), scope_(scope), faults_(faults) {}

  // Looks the path up from the scope and records the target, so that the builder need not search
  // by name again. The id stays empty because no object exists yet. Leading slashes are dropped:
  // "/Panel/Title" and "Panel/Title" name the same object.
  bool Resolve(const ContentNode& at, std::string_view path, const Type* component, ObjectId& id,
               std::vector<const Type*>& methodTypes) override {
    id = {};
    const bool inScene = tree_.scene && &scope_ == tree_.root.get();
    while (path.starts_with('/')) path.remove_prefix(1);
    // The root of a scene's tree stands for no object, so "." names nothing there; in a template
    // it names the template's root object.
    ObjectDesc* target = inScene && path == "." ? nullptr : const_cast<ObjectDesc&>(scope_).Find(path);
    if (!target) {
      faults_.Add(
          at, "there is no object '" + std::string(path) + "'" + (inScene ? " in this scene" : " in this template"));
      return false;
    }
    methodTypes.clear();
    if (component) {
      const ComponentDesc* found = target->FindComponent(*component);
      if (!found) {
        faults_.Add(at, "the object '" + std::string(path) + "' has no " + component->Name());
        return false;
      }
      methodTypes.push_back(found->type);
    } else {
      methodTypes.push_back(target->transform.type);
      for (const ComponentDesc& c : target->components) methodTypes.push_back(c.type);
    }
    // Written only after the checks above, so a reference with a fault has no binding.
    tree_.bindings[{&scope_, &at}] = target;
    return true;
  }

 private:
  ObjectTree& tree_;
  const ObjectDesc& scope_;
  ContentFaults& faults_;
};

// Visits a description before its children. The visitor is taken by lvalue reference, so a caller
// must give its lambda a name first.
template <class Visit>
void VisitTree(ObjectDesc& desc, Visit& visit) {
  visit(desc);
  for (auto& child : desc.children) VisitTree(*child, visit);
}

}  // namespace

namespace Detail {

// A file that fails to open or parse is not remembered, so the next call tries it again.
std::shared_ptr<const ContentNode> ReadContentFile(const std::string& file) {
  const std::string fullName = Resources::FullName(file);
  FileCache& cache = TheFiles();
  {
    std::lock_guard lock(cache.mutex);
    if (auto found = cache.byName.find(fullName); found != cache.byName.end()) return found->second;
  }
  std::ifstream in(fullName, std::ios::binary);
  if (!in) throw ContentError(ContentFault{file, 0, 0, "the file cannot be read"});
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = std::make_shared<const ContentNode>(ParseYaml(text, file));
  // The lock is not held during reading and parsing, so two threads may parse the same file.
  // emplace keeps the first result and gives it to both, which matters because bindings use node
  // addresses as keys.
  std::lock_guard lock(cache.mutex);
  return cache.byName.emplace(fullName, std::move(parsed)).first->second;
}

void ForgetContentFiles() {
  FileCache& cache = TheFiles();
  std::lock_guard lock(cache.mutex);
  cache.byName.clear();
}

void ForgetContentFile(const std::string& file) {
  const std::string fullName = Resources::FullName(file);
  FileCache& cache = TheFiles();
  std::lock_guard lock(cache.mutex);
  cache.byName.erase(fullName);
}

// With the root "content", "content/UI/A.yaml" becomes "UI/A.yaml". The slash is part of the
// prefix, so "contents/A.yaml" does not match and comes back unchanged.
std::string ContentRelative(const std::string& fullName) {
  const std::string root = Resources::Root() + "/";
  return fullName.starts_with(root) ? fullName.substr(root.size()) : fullName;
}

}  // namespace Detail

// Goes down one name at a time: "Panel/Title" finds the child Panel, then its child Title. The
// first of several children with the same name wins, and a step that finds nothing ends the walk
// with null. "." is this object, while an empty path names nothing.
ObjectDesc* ObjectDesc::Find(std::string_view path) {
  if (path == ".") return this;
  if (path.empty()) return nullptr;
  ObjectDesc* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    ObjectDesc* next = nullptr;
    for (auto& child : node->children) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

// The transform is tried first, then the components in their order; a component of a derived class
// answers for its base. The pointer aims into this description and does not outlast a change to
// its component list.
const ComponentDesc* ObjectDesc::FindComponent(const Type& type) const {
  if (transform.type->Inherits(type)) return &transform;
  for (const ComponentDesc& component : components) {
    if (component.type->Inherits(type)) return &component;
  }
  return nullptr;
}

// The order decides: a map with both 'objects' and 'class' is a scene. Everything else counts as a
// template, even a list or an empty file, and ParseObject then reports that it is no map.
ContentKind KindOf(const ContentNode& file) {
  if (file.IsMap() && file.Find("objects")) return ContentKind::Scene;
  if (file.IsMap() && file.Find("class")) return ContentKind::Asset;
  return ContentKind::Template;
}

bool ObjectDescriber::Fault(const ContentNode& at, std::string message) {
  faults_.Add(at, std::move(message));
  return false;
}

// Null means the file could not be read or is no scene. Faults further in still give a tree,
// without the parts that failed, so a caller must look at the collected faults before using it.
std::shared_ptr<const ObjectTree> ObjectDescriber::DescribeScene(const std::string& file) {
  std::shared_ptr<const ContentNode> document;
  try {
    document = Detail::ReadContentFile(file);
  } catch (const ContentError& error) {
    faults_.Add(error);
    return nullptr;
  }
  if (KindOf(*document) != ContentKind::Scene) {
    Fault(*document, "this file holds no scene: a scene is a map with the list 'objects'");
    return nullptr;
  }
  auto tree = std::make_shared<ObjectTree>();
  tree->scene = true;
  // The file's own document must be the first entry, because Bind takes the front one as the file
  // whose values it checks.
  tree->files.push_back(document);
  tree->root = std::make_unique<ObjectDesc>();
  tree->root->name = Stem(file);
  tree->root->at = document.get();
  tree->root->transform.type = &Type::Of<Transform>();
  // The scope is set from the start, so paths in the scene's values begin at its root and no
  // object is taken for the scope in ParseObject.
  FileContext context{*tree, tree->root.get(), false, Stem(file)};
  for (const auto& [key, value] : document->entries) {
    if (key.text != "objects") {
      Fault(key, "unknown key '" + key.text + "'; a scene has only 'objects'");
      continue;
    }
    if (value.IsNull()) continue;
    if (!value.IsSequence()) {
      Fault(value, "'objects' is a list of objects");
      continue;
    }
    for (const ContentNode& item : value.items) {
      if (auto made = ParseObject(item, tree->root.get(), context)) tree->root->children.push_back(std::move(made));
    }
  }
  Bind(*tree, *tree->root);
  return tree;
}

// Describes each template once and keeps the result by file. A failure is kept as null, so
// including the template again fails without repeating the work; its faults were recorded the
// first time.
std::shared_ptr<const ObjectTree> ObjectDescriber::DescribeTemplate(const std::string& file) {
  if (auto found = templates_.find(file); found != templates_.end()) return found->second;
  std::shared_ptr<const ContentNode> document;
  try {
    document = Detail::ReadContentFile(file);
  } catch (const ContentError& error) {
    faults_.Add(error);
    templates_[file] = nullptr;
    return nullptr;
  }
  if (KindOf(*document) != ContentKind::Template) {
    Fault(*document, "this file holds no template: it is a scene or a settings asset");
    templates_[file] = nullptr;
    return nullptr;
  }
  auto tree = std::make_shared<ObjectTree>();
  tree->files.push_back(document);
  FileContext context{*tree, nullptr, true, Stem(file)};
  // The file is listed only while its objects are parsed, which is when an include can lead back
  // to it. Two instances of one template side by side are therefore no cycle.
  including_.push_back(file);
  tree->root = ParseObject(*document, nullptr, context);
  including_.pop_back();
  if (!tree->root) {
    templates_[file] = nullptr;
    return nullptr;
  }
  Bind(*tree, *tree->root);
  templates_[file] = tree;
  return tree;
}

// Turns a template's resource path into its description, or null after a fault. The cycle test
// must come before DescribeTemplate, which would otherwise recurse without end, as a template
// still being parsed is not yet in templates_.
std::shared_ptr<const ObjectTree> ObjectDescriber::Include(const ContentNode& at, const std::string& path) {
  const std::string file = path + ".yaml";
  if (std::find(including_.begin(), including_.end(), file) != including_.end()) {
    std::string chain;
    // Cuts the five characters of ".yaml" from each open file. With "UI/A.yaml" and "UI/B.yaml"
    // open, including "UI/A" gives "UI/A -> UI/B -> UI/A".
    for (const std::string& step : including_) chain += step.substr(0, step.size() - 5) + " -> ";
    Fault(at, "the template '" + path + "' includes itself: " + chain + path);
    return nullptr;
  }
  std::error_code error;
  if (path.find("..") != std::string::npos || !fs::is_regular_file(Resources::FullName(file), error)) {
    Fault(at, "there is no template '" + path + "'");
    return nullptr;
  }
  return DescribeTemplate(file);
}

// Describes one object and, through ApplyPatch, everything below it. Null comes only from a node
// that is no map or an include that fails; callers then leave out this object and go on with its
// siblings.
std::unique_ptr<ObjectDesc> ObjectDescriber::ParseObject(const ContentNode& node, ObjectDesc* parent,
                                                         FileContext& context) {
  if (!node.IsMap()) {
    Fault(node, "an object is a map, not " + std::string(node.Describe()));
    return nullptr;
  }
  const ContentNode* include = node.Find("template");
  std::unique_ptr<ObjectDesc> desc;
  if (include) {
    if (!include->IsScalar()) {
      Fault(*include, "a template is named by its resource path");
      return nullptr;
    }
    std::shared_ptr<const ObjectTree> inner = Include(*include, include->text);
    if (!inner) return nullptr;
    // The instance starts with all that the template gives, and the keys of this node are written
    // over it below.
    desc = Copy(*inner, parent, context.tree);
  } else {
    desc = std::make_unique<ObjectDesc>();
    desc->parent = parent;
    desc->transform.type = &Type::Of<Transform>();
    desc->transform.at = &node;
  }
  desc->at = &node;
  // The first object of a template file becomes the scope for the file's values, and is named
  // after the file: "UI/WinDialog.yaml" gives "WinDialog". This precedes ApplyPatch, so a 'name'
  // key still wins and the members written there get the scope.
  if (!context.scope) {
    context.scope = desc.get();
    desc->name = context.stem;
  }
  ApplyPatch(*desc, node, include != nullptr, false, context);
  return desc;
}

// Writes the keys of a node over a description; what the node does not mention stays as it is.
// `instance` says that the description came from a template, `override` that the node is a patch
// inside one, and with either the listed components merge with those present. A bad key is
// reported and skipped, so one pass finds the faults of the others too.
void ObjectDescriber::ApplyPatch(ObjectDesc& desc, const ContentNode& node, bool instance, bool override,
                                 FileContext& context) {
  ValueReader values(faults_, nullptr, false);
  const ContentNode* overrides = nullptr;
  for (const auto& [key, value] : node.entries) {
    const std::string& name = key.text;
    if (name == "template") {
      if (override) Fault(key, "an override cannot include a template");
    } else if (name == "name" || name == "tag") {
      if (!value.IsScalar()) {
        Fault(value, "'" + name + "' is text");
        continue;
      }
      (name == "name" ? desc.name : desc.tag) = value.text;
    } else if (name == "layer") {
      // Read into a local first, so a rejected value leaves the layer as it was; 31 is accepted
      // and 32 is a fault.
      int layer = 0;
      if (!values.Read(Type::Of<int>(), &layer, value)) continue;
      if (layer < 0 || layer > 31) {
        Fault(value, "a layer is 0 to 31, not " + std::to_string(layer));
        continue;
      }
      desc.layer = layer;
    } else if (name == "active") {
      values.Read(Type::Of<bool>(), &desc.active, value);
    } else if (name == "position" || name == "scale") {
      Vector3 vector;
      if (values.Read(Type::Of<Vector3>(), &vector, value)) (name == "position" ? desc.position : desc.scale) = vector;
    } else if (name == "rotation") {
      Quaternion rotation;
      if (values.Read(Type::Of<Quaternion>(), &rotation, value)) desc.rotation = rotation;
    } else if (name == "components") {
      ParseComponents(desc, value, instance || override, context);
    } else if (name == "children") {
      if (value.IsNull()) continue;
      if (!value.IsSequence()) {
        Fault(value, "'children' is a list of objects");
        continue;
      }
      // New children go after those the template brought and never replace one of the same name;
      // changing an existing child takes an override.
      for (const ContentNode& item : value.items) {
        if (auto child = ParseObject(item, &desc, context)) desc.children.push_back(std::move(child));
      }
    } else if (name == "overrides") {
      if (!instance) {
        Fault(key, "only a template instance has overrides");
        continue;
      }
      overrides = &value;
    } else {
      Fault(key, "unknown key '" + name +
                     "'; an object has name, tag, layer, active, position, rotation, scale, components, children, "
                     "template and overrides");
    }
  }
  // Last, so that an override may reach children that this same node adds.
  if (overrides) ApplyOverrides(desc, *overrides, context);
}

// For each item, finds or adds the component it means and then writes its members. With `merge`,
// an item changes the first component of the named class or of one derived from it. Without it
// each item adds a component, so one class may be listed twice. The transform is the exception: an
// object has exactly one, which is patched either way.
void ObjectDescriber::ParseComponents(ObjectDesc& desc, const ContentNode& list, bool merge, FileContext& context) {
  if (list.IsNull()) return;
  if (!list.IsSequence()) {
    Fault(list, "'components' is a list of components");
    return;
  }
  const Type& transformType = Type::Of<Transform>();
  for (const ContentNode& item : list.items) {
    const ContentNode* name = item.IsMap() ? item.Find("class") : nullptr;
    if (!name || !name->IsScalar()) {
      Fault(item, "a component is a map that names its class with 'class:'");
      continue;
    }
    const Type* type = Type::Find(name->text);
    if (!type) {
      Fault(*name, "unknown class '" + name->text + "'");
      continue;
    }
    if (!type->Inherits(Type::Of<Component>())) {
      Fault(*name, "the class " + type->Name() + " is not a component class");
      continue;
    }
    ComponentDesc* target = nullptr;
    if (type->Inherits(transformType)) {
      // Without a maker the builder would fall back to a plain Transform, so the class is refused
      // here.
      if (type != &transformType && !Detail::FindTransformMaker(*type)) {
        Fault(*name, "the class " + type->Name() + " cannot be an object's transform: it is not registered for that");
        continue;
      }
      const Type* current = desc.transform.type;
      // Naming the current transform class or a base of it just patches the transform. Any other
      // class can only replace the plain Transform; once a derived one is chosen, even a class
      // derived from that one is a fault.
      if (type != current && !current->Inherits(*type)) {
        if (current != &transformType) {
          Fault(*name, "the object already has a transform of class " + current->Name());
          continue;
        }
        desc.transform.type = type;
      }
      target = &desc.transform;
    } else {
      const ComponentClass* info = ComponentClasses::Find(*type);
      if (!info || !info->create) {
        Fault(*name, "the component class " + type->Name() + " is not registered or cannot be made");
        continue;
      }
      if (merge) {
        for (ComponentDesc& existing : desc.components) {
          if (existing.type->Inherits(*type)) {
            target = &existing;
            break;
          }
        }
      }
      if (!target) {
        // Growing the vector may move its elements, so the pointer is taken after the push and
        // used for this item only.
        desc.components.push_back(ComponentDesc{type, {}, &item});
        target = &desc.components.back();
      }
    }
    for (const auto& [key, value] : item.entries) {
      if (key.text == "class") continue;
      // The lookup uses the class that the item names, not that of the component it merges into.
      // An item that names a base class can thus set only what the base class has.
      const ContentMember member = FindContentMember(*type, key.text);
      if (!member) {
        Fault(key, "the class " + type->Name() + " has no field '" + key.text + "'");
        continue;
      }
      // Keeps a pointer to the value, not a copy, and the scope of the file being read. A
      // reference in an override is therefore looked up from the root of the overriding file, not
      // of the template.
      MemberDesc made{key.text, member, &value, context.scope};
      // A member is set once at most: if the template gives speed 1 and the instance speed 3, the
      // entry is replaced in its place and only 3 is left, with the new scope.
      auto same = std::find_if(target->members.begin(), target->members.end(),
                               [&](const MemberDesc& m) { return m.name == key.text; });
      if (same != target->members.end()) {
        *same = made;
      } else {
        target->members.push_back(made);
      }
    }
  }
}

// Paths start at the instance, which "." names itself. Patches are applied in the order of the
// file, so after one that renames a child, later paths must use the new name.
void ObjectDescriber::ApplyOverrides(ObjectDesc& desc, const ContentNode& map, FileContext& context) {
  if (!map.IsMap()) {
    Fault(map, "'overrides' maps child paths to what changes there");
    return;
  }
  for (const auto& [path, patch] : map.entries) {
    ObjectDesc* target = desc.Find(path.text);
    if (!target) {
      Fault(path, "there is no object '" + path.text + "' in this template instance");
      continue;
    }
    if (!patch.IsMap()) {
      Fault(patch, "an override is a map like an object's");
      continue;
    }
    // Passing false for `instance` makes 'overrides' inside an override a fault, while true for
    // `override` still merges components.
    ApplyPatch(*target, patch, false, true, context);
  }
}

// Copies a template's descriptions below `parent` and takes its bindings along, so that the kept
// template stays unchanged however its instances are patched. References inside the template were
// bound before the copy, so they still reach their targets when an override renames these.
std::unique_ptr<ObjectDesc> ObjectDescriber::Copy(const ObjectTree& from, ObjectDesc* parent, ObjectTree& into) {
  std::unordered_map<const ObjectDesc*, ObjectDesc*> copies;
  struct Copier {
    std::unordered_map<const ObjectDesc*, ObjectDesc*>& copies;
    std::unique_ptr<ObjectDesc> operator()(const ObjectDesc& source, ObjectDesc* parent) {
      auto made = std::make_unique<ObjectDesc>();
      made->name = source.name;
      made->tag = source.tag;
      made->layer = source.layer;
      made->active = source.active;
      made->position = source.position;
      made->rotation = source.rotation;
      made->scale = source.scale;
      made->transform = source.transform;
      made->components = source.components;
      made->parent = parent;
      made->at = source.at;
      // Recorded for the remapping below, which needs the new address of each description.
      copies[&source] = made.get();
      for (const auto& child : source.children) made->children.push_back((*this)(*child, made.get()));
      return made;
    }
  };
  std::unique_ptr<ObjectDesc> root = Copier{copies}(*from.root, parent);
  // Gives the copy of a description, or the same pointer when it was not part of the copied tree.
  const auto remap = [&](const ObjectDesc* old) -> const ObjectDesc* {
    auto found = copies.find(old);
    return found == copies.end() ? old : found->second;
  };
  // The builder finds bindings by scope. Without this step the copied members would still name the
  // template's own descriptions, for which the new tree has no bindings.
  auto rescope = [&](ObjectDesc& desc) {
    for (MemberDesc& member : desc.transform.members) member.scope = remap(member.scope);
    for (ComponentDesc& component : desc.components) {
      for (MemberDesc& member : component.members) member.scope = remap(member.scope);
    }
  };
  VisitTree(*root, rescope);
  // The nodes are shared by all copies, only the descriptions differ. For a root R copied as R1
  // and R2, the key (R, node) becomes (R1, node) for one instance and (R2, node) for the other.
  for (const auto& [key, target] : from.bindings) into.bindings[{remap(key.first), key.second}] = remap(target);
  // Copied members still point into the template's nodes, so the new tree must share ownership of
  // those files. They are added at the end, which leaves the tree's own file in front.
  into.files.insert(into.files.end(), from.files.begin(), from.files.end());
  return root;
}

// Reads each value into scratch storage, once to check it and once more to let the resolver bind
// its references; the values read are dropped. It must follow the parsing of the whole file, since
// a reference may name an object written further down. `scope` must be the one stored in the
// members, because the builder looks bindings up by it.
void ObjectDescriber::Bind(ObjectTree& tree, const ObjectDesc& scope) {
  // The nodes of one parsed file share this pointer, so comparing pointers is enough to tell whose
  // values they are.
  const std::shared_ptr<const std::string>& file = tree.files.front()->file;
  BindingResolver resolver(tree, scope, faults_);
  ValueReader values(faults_, &resolver, false);
  auto check = [&](ObjectDesc& desc) {
    auto checkMembers = [&](const ComponentDesc& component) {
      for (const MemberDesc& member : component.members) {
        // Only what this file wrote: included templates checked and bound their own values.
        if (member.value->file != file) continue;
        const Type& type = member.member.MemberType();
        Any scratch = Any::Default(type);
        if (scratch.HasValue()) values.Read(type, scratch.Data(), *member.value);
      }
    };
    checkMembers(desc.transform);
    for (const ComponentDesc& component : desc.components) checkMembers(component);
  };
  VisitTree(*tree.root, check);
}

}  // namespace Engine
