/*
 * Serves sprites by name from atlases loaded on demand. GetSprite looks in the shared AtlasList,
 * loads and indexes an atlas on its first request, then searches the map that OnAfterLoad built
 * from the two parallel lists.
 */
#include "runtime/ui/atlas.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "engine/system/log.h"

namespace Zyn::UI::Atlas {

void Atlas::OnAfterLoad() {
  if (Sprites.empty() && SpriteNames.empty()) return;
  // Starts from an empty map, so a second call rebuilds it instead of meeting its own keys as
  // duplicates.
  Dics.emplace();
  for (size_t i = 0; i < Sprites.size(); ++i) {
    if (!Sprites[i]) {
      Log::Error("null sprite");
      continue;
    }
    // With three sprites and two names this throws at index 2, unless that sprite is null and was
    // skipped above. Surplus names are ignored.
    if (i >= SpriteNames.size()) throw ArgumentOutOfRangeError("the atlas names fewer sprites than it holds", "index");
    if (!Dics->emplace(SpriteNames[i], Sprites[i]).second) {
      throw DuplicateKeyError("an item with the same key has already been added: " + SpriteNames[i], "key");
    }
  }
}

void Describe(TypeBuilder<Atlas>& type) {
  type.Name("Atlas", "Zyn.UI.Atlas")
      .Module("Zyn")
      .Base<Asset>()
      .Field("Sprites", &Atlas::Sprites)
      .Field("SpriteNames", &Atlas::SpriteNames);
}

std::unordered_map<std::string, Ref<Atlas>>& AtlasManager::AtlasList() {
  static auto* list = new std::unordered_map<std::string, Ref<Atlas>>();
  return *list;
}

Sprite* AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  const std::string name(atlasName);
  auto found = AtlasList().find(name);
  if (found == AtlasList().end()) {
    Ref<Atlas> loaded = Resources::Load<Atlas>("Atlas/" + name);
    if (Atlas* atlas = loaded.Get()) atlas->OnAfterLoad();
    // A null result is stored too, so an absent atlas is not loaded again on each request.
    found = AtlasList().emplace(name, loaded).first;
  }
  Atlas* atlas = found->second.Get();
  if (!atlas) {
    Log::Error("Find Atlas：" + name + "! But it is null!");
    return nullptr;
  }
  if (!atlas->Dics) {
    Log::Error("Atlas:" + name + " dic is null!");
    return nullptr;
  }
  const auto sprite = atlas->Dics->find(std::string(spriteName));
  if (sprite == atlas->Dics->end() || !sprite->second) {
    Log::Error("Sprite is not found：" + name + ", " + std::string(spriteName));
    return nullptr;
  }
  return sprite->second.Get();
}

}  // namespace Zyn::UI::Atlas
