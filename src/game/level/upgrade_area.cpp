/*
 * Drives the water's texture and sets up which upgrade area objects are visible. SetWaterSpeed
 * only stores a speed in the water component, whose frame hook then turns it into texture
 * movement.
 */
#include "game/level/upgrade_area.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"

void WaterScroll::OnFrame() {
  if (ScrollX == 0 && ScrollY == 0) return;
  Engine::Renderer* renderer = Renderer.Get();
  if (!renderer) return;
  Core::Ref<Engine::Material> material = renderer->Material();
  if (!material) return;
  const float dt = DeltaTime();
  // Scaling by the frame time keeps the speed independent of the frame rate: ScrollX 0.5 over a
  // frame of 0.02 seconds adds 0.01.
  material->SetMainTextureOffset(material->MainTextureOffset() + Core::Vector2{ScrollX * dt, ScrollY * dt});
}

void UpgradeArea::Init() {
  if (Engine::SceneObject* money = ItemMoney.Get()) money->SetActive(true);
  const ::Level* level = LevelManager::Ins ? LevelManager::Ins->Level.Get() : nullptr;
  // With no running level the gate is shown, just as in a normal level.
  if (Engine::SceneObject* gate = ItemBonusLevel.Get()) gate->SetActive(!(level && level->IsBonusLevel));
}

void UpgradeArea::SetWaterSpeed(float speed) {
  // ScrollY is left alone, so a vertical scroll set on the component goes on.
  if (::WaterScroll* water = WaterScroll.Get()) water->ScrollX = speed;
}

void Describe(Core::TypeBuilder<WaterScroll>& type) {
  type.Name("WaterScroll")
      .Module("Game")
      .Base<GameEntity>()
      .Field("ScrollX", &WaterScroll::ScrollX)
      .Field("ScrollY", &WaterScroll::ScrollY);
}

void Describe(Core::TypeBuilder<UpgradeArea>& type) {
  type.Name("UpgradeArea")
      .Module("Game")
      .Base<GameEntity>()
      .Field("ItemRecycleBin", &UpgradeArea::ItemRecycleBin)
      .Field("ItemMoney", &UpgradeArea::ItemMoney)
      .Field("ItemUpgrade", &UpgradeArea::ItemUpgrade)
      .Field("ItemStoreBox", &UpgradeArea::ItemStoreBox)
      .Field("ItemBonusLevel", &UpgradeArea::ItemBonusLevel)
      .Field("ItemFinishGame", &UpgradeArea::ItemFinishGame)
      .Field("WaterScroll", &UpgradeArea::WaterScroll)
      .Field("WaterNormalSpeed", &UpgradeArea::WaterNormalSpeed)
      .Field("WaterLoadingSpeed", &UpgradeArea::WaterLoadingSpeed);
}
