#pragma once

// The cosmetic item groups: each item of the group table is one look for every grouped item slot of a level, so that
// selecting an item changes the visuals of all grouped items together (ItemBase::ItemGroupIndex). Selecting raises
// ChangeAvatar like every cosmetic.

#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/store/store_setting.h"

class ItemGroupSetting;

class ItemGroupData : public StoreData {
 public:
  /// One template per item slot of the group.
  std::vector<Core::Ref<Engine::SceneObject>> Templates;

  GameEvent SelectEvent() const override { return GameEvent::ChangeAvatar; }
  /// The template of a slot: nothing without templates, the last one past the end.
  Core::Ref<Engine::SceneObject> Item(int index) const;
  /// The owning table as an item-group table; null for another kind of table.
  ItemGroupSetting* OwnerSetting() const;

  REFLECT(ItemGroupData);
};

class ItemGroupSetting : public StoreSetting<ItemGroupSetting, ItemGroupData> {
 public:
  /// The selected group's template of a slot; nothing when the content has no group table or the group no template.
  static Core::Ref<Engine::SceneObject> SelectedItem(int index);

  REFLECT(ItemGroupSetting);
};
