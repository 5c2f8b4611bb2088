#pragma once

// Sprites by atlas and sprite name. An atlas is an asset under "Atlas/" in the resources listing its sprites and,
// at the same index, their names. `AtlasManager::GetSprite` loads each atlas once, also when it is absent, and logs
// what it cannot find instead of failing. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "extensions/zyn.h"

namespace Zyn::UI::Atlas {

class Atlas : public Asset {
 public:
  std::vector<Ref<Sprite>> Sprites;
  std::vector<std::string> SpriteNames;
  /// Built by `OnAfterLoad`; absent before, and when the atlas lists no sprites.
  std::optional<std::unordered_map<std::string, Ref<Sprite>>> Dics;

  /// Maps each name to its sprite; a missing sprite logs "null sprite". A duplicate name or a missing name raises
  /// ArgumentError at that entry.
  void OnAfterLoad();

  REFLECT(Atlas);
};

namespace AtlasManager {

/// The atlases loaded so far by name; null for a name that has no asset.
std::unordered_map<std::string, Ref<Atlas>>& AtlasList();
/// The sprite, or null after logging why.
Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);

}  // namespace AtlasManager

}  // namespace Zyn::UI::Atlas
