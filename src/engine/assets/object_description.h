#pragma once

// The content loader's picture of a scene or template before any object exists: every template instance expanded
// and every override applied, values kept as written, references bound to the objects they name.
//
// Used by the content loader only. Describing may run on any thread; it reads files and the type registry and
// checks every value, so a description without faults builds without surprises.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_node.h"
#include "engine/assets/value_reader.h"
#include "engine/fwd.h"

namespace Engine {

struct ObjectDesc;

/// One member of a component (or of a settings asset) as written.
struct MemberDesc {
  std::string name;
  ContentMember member;
  const ContentNode* value = nullptr;
  /// The object that paths in the value start from: the root of the template, or the scene's holder.
  const ObjectDesc* scope = nullptr;
};

struct ComponentDesc {
  const Type* type = nullptr;
  std::vector<MemberDesc> members;
  const ContentNode* at = nullptr;
};

struct ObjectDesc {
  std::string name = "SceneObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  std::optional<Vector3> scale;
  /// The transform: its class (Transform unless the content names a derived one) and members.
  ComponentDesc transform;
  std::vector<ComponentDesc> components;
  std::vector<std::unique_ptr<ObjectDesc>> children;
  ObjectDesc* parent = nullptr;
  const ContentNode* at = nullptr;

  /// The descendant at a child path ("a/b"), or this object for "."; null when there is none.
  ObjectDesc* Find(std::string_view path);
  /// The first component of the class or a derived one, the transform included.
  const ComponentDesc* FindComponent(const Type& type) const;
};

/// A described scene or template, with the files it came from.
struct ObjectTree {
  /// A template's root; for a scene, a holder (never built) whose children are the scene's roots.
  std::unique_ptr<ObjectDesc> root;
  bool scene = false;
  std::vector<std::shared_ptr<const ContentNode>> files;
  /// What each reference names: by the scope it was written in and the node that wrote it.
  std::map<std::pair<const ObjectDesc*, const ContentNode*>, const ObjectDesc*> bindings;
};

enum class ContentKind { Scene, Template, Asset };
/// A file holding a map with "objects" is a scene, one with "class" a settings asset, any other an object template.
ContentKind KindOf(const ContentNode& file);

/// Describes scenes and templates. Templates are described once per describer and copied for each instance.
class ObjectDescriber {
 public:
  explicit ObjectDescriber(ContentFaults& faults) : faults_(faults) {}

  /// The scene or template in `file` (a path below the content root, with extension). Null when the file cannot
  /// be read or is of another kind; faults are collected either way.
  std::shared_ptr<const ObjectTree> DescribeScene(const std::string& file);
  std::shared_ptr<const ObjectTree> DescribeTemplate(const std::string& file);

 private:
  struct FileContext {
    ObjectTree& tree;
    ObjectDesc* scope;  // null until a template file's root is made
    bool templateFile;
    std::string stem;
  };

  std::shared_ptr<const ObjectTree> Include(const ContentNode& at, const std::string& path);
  std::unique_ptr<ObjectDesc> ParseObject(const ContentNode& node, ObjectDesc* parent, FileContext& context);
  void ApplyPatch(ObjectDesc& desc, const ContentNode& node, bool instance, bool override, FileContext& context);
  void ParseComponents(ObjectDesc& desc, const ContentNode& list, bool merge, FileContext& context);
  void ApplyOverrides(ObjectDesc& desc, const ContentNode& map, FileContext& context);
  std::unique_ptr<ObjectDesc> Copy(const ObjectTree& from, ObjectDesc* parent, ObjectTree& into);
  /// Checks the values written in one file and binds their references.
  void Bind(ObjectTree& tree, const ObjectDesc& scope);
  bool Fault(const ContentNode& at, std::string message);

  ContentFaults& faults_;
  std::map<std::string, std::shared_ptr<const ObjectTree>> templates_;
  std::vector<std::string> including_;
};

namespace Detail {
/// A content file parsed, from a cache. `file` is a path below the content root with its extension. Raises
/// ContentError when it is missing or faulty. Any thread.
std::shared_ptr<const ContentNode> ReadContentFile(const std::string& file);
/// The file name below the root for a full one.
std::string ContentRelative(const std::string& fullName);
}  // namespace Detail

}  // namespace Engine
