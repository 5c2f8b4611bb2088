#pragma once

// A text file from the content folder: tables (".csv"), JSON (".json") and plain text (".txt").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class TextAsset : public Asset {
 public:
  /// The file as UTF-8 text, without a leading byte-order mark.
  std::string text;
  /// The file's bytes as they are.
  std::vector<uint8_t> bytes;

  std::string ToString() const override { return text; }

  REFLECT(TextAsset);
};

}  // namespace Engine
