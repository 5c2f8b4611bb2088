/*
 * Looks up the template for an item slot in the selected cosmetic group, giving null where there
 * is none.
 */
#include "gameplay/items/item_group.h"

#include "core/type_builder.h"

Core::Ref<Engine::SceneObject> ItemGroupData::Item(int index) const {
  // Negative values must stop here, since the cast to size_t would turn them into huge ones that
  // clamp to the last template.
  if (Templates.empty() || index < 0) return nullptr;
  // With three templates, index 5 gives template 2.
  return Templates[std::min(size_t(index), Templates.size() - 1)];
}

ItemGroupSetting* ItemGroupData::OwnerSetting() const { return dynamic_cast<ItemGroupSetting*>(Setting); }

Core::Ref<Engine::SceneObject> ItemGroupSetting::SelectedItem(int index) {
  try {
    const ItemGroupData* selected = Ins().CurrentSelectData();
    return selected ? selected->Item(index) : nullptr;
  } catch (const Core::InvalidOperationError&) {
    return nullptr;
  }
}

void Describe(Core::TypeBuilder<ItemGroupData>& type) {
  type.Name("ItemGroupData").Module("Game").Base<StoreData>().Field("Templates", &ItemGroupData::Templates);
}
void Describe(Core::TypeBuilder<ItemGroupSetting>& type) {
  type.Name("ItemGroupSetting").Module("Game").Base<Engine::Asset>().Field("DataList", &ItemGroupSetting::DataList);
}
