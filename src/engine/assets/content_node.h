#pragma once

// A parsed content file: a tree of nulls, scalars, sequences and maps that remembers where each part was written.
// Map entries keep the order of the file. The tree does not depend on the parser that made it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fwd.h"

namespace Engine {

struct ContentEntry;

struct ContentNode {
  enum class Kind : uint8_t { Null, Scalar, Sequence, Map };

  Kind kind = Kind::Null;
  /// A scalar's text as written (without quotes).
  std::string text;
  /// Whether a scalar was quoted, so that "~" stays text.
  bool quoted = false;
  std::vector<ContentNode> items;     // Sequence
  std::vector<ContentEntry> entries;  // Map
  /// Where the node starts, from 1. A null map value has its key's place.
  int line = 0;
  int column = 0;
  /// The file, as a path below the content root; shared by every node of one file.
  std::shared_ptr<const std::string> file;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMap() const { return kind == Kind::Map; }
  const std::string& File() const;
  /// The value under `key` in a map; null when absent or when this is no map.
  const ContentNode* Find(std::string_view key) const;
  /// "a null", "text", "a list" or "a map", for messages.
  const char* Describe() const;
};

/// An entry of a map: its key (a scalar) and its value.
struct ContentEntry {
  ContentNode first;
  ContentNode second;
};

/// Parses YAML text (one document) from the file `file`. A syntax fault, a key that is not text and a key given
/// twice raise ContentError.
ContentNode ParseYaml(std::string_view text, const std::string& file);

}  // namespace Engine
