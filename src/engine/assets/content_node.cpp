/*
 * Converts a yaml-cpp document into ContentNode trees, so that users of the tree need not know the
 * parser. ParseYaml loads the text, turns parser exceptions into ContentError and gives the root
 * to a Converter, which copies it recursively and lets all its nodes share one file name.
 */
#include "engine/assets/content_node.h"

#include <yaml-cpp/yaml.h>

#include "engine/assets/content_error.h"

namespace Engine {

namespace {

class Converter {
 public:
  explicit Converter(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  ContentNode Convert(const YAML::Node& node, const YAML::Mark* fallback = nullptr) {
    ContentNode made;
    made.file = file_;
    Place(made, fallback && node.IsNull() ? *fallback : node.Mark());
    switch (node.Type()) {
      case YAML::NodeType::Scalar:
        made.kind = ContentNode::Kind::Scalar;
        made.text = node.Scalar();
        // A quoted scalar carries the tag "!"; a plain one "?".
        made.quoted = node.Tag() == "!";
        break;
      case YAML::NodeType::Sequence:
        made.kind = ContentNode::Kind::Sequence;
        for (const YAML::Node& item : node) made.items.push_back(Convert(item));
        break;
      case YAML::NodeType::Map:
        made.kind = ContentNode::Kind::Map;
        for (auto it = node.begin(); it != node.end(); ++it) {
          ContentNode key = Convert(it->first);
          if (!key.IsScalar()) Fail(key, "a key must be text, not " + std::string(key.Describe()));
          // Find sees only the entries converted so far, so the second of two equal keys is the
          // one reported.
          if (made.Find(key.text)) Fail(key, "the key '" + key.text + "' is given twice");
          const YAML::Mark keyMark = it->first.Mark();
          made.entries.push_back({std::move(key), Convert(it->second, &keyMark)});
        }
        break;
      // Empty text arrives here too, as a single null root.
      default: made.kind = ContentNode::Kind::Null; break;
    }
    return made;
  }

  [[noreturn]] void Fail(const ContentNode& at, std::string message) {
    throw ContentError(ContentFault{*file_, at.line, at.column, std::move(message)});
  }

 private:
  static void Place(ContentNode& node, const YAML::Mark& mark) {
    node.line = mark.is_null() ? 0 : mark.line + 1;
    node.column = mark.is_null() ? 0 : mark.column + 1;
  }

  std::shared_ptr<const std::string> file_;
};

}  // namespace

const std::string& ContentNode::File() const {
  static const std::string none;
  return file ? *file : none;
}

// A node that is no map has no entries and so gives null. The pointer aims into this node and
// holds only while its entries stay unchanged.
const ContentNode* ContentNode::Find(std::string_view key) const {
  for (const auto& [name, value] : entries) {
    if (name.text == key) return &value;
  }
  return nullptr;
}

const char* ContentNode::Describe() const {
  switch (kind) {
    case Kind::Null: return "a null";
    case Kind::Scalar: return "text";
    case Kind::Sequence: return "a list";
    case Kind::Map: return "a map";
  }
  return "";
}

ContentNode ParseYaml(std::string_view text, const std::string& file) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& error) {
    const int line = error.mark.is_null() ? 0 : error.mark.line + 1;
    const int column = error.mark.is_null() ? 0 : error.mark.column + 1;
    throw ContentError(ContentFault{file, line, column, error.msg});
  }
  return Converter(file).Convert(root);
}

}  // namespace Engine
