#include "gameplay/player/player_render_base.h"

#include "game/entity/sub_component_attribute.h"
#include "runtime/pool/entity_pool.h"
#include "ui/store/store_tables.h"

void PlayerRenderBase::StartLowSpeed() {
  for (const auto& object : LowSpeedState) {
    if (object) object->SetActive(true);
  }
  for (const auto& object : NormalSpeedState) {
    if (object) object->SetActive(false);
  }
  for (const auto& player : LowSpeedAnimation) Zyn::Movrakit::TweenPlayerExtension::Play(player.Get(), true);
}

void PlayerRenderBase::EndLowSpeed() {
  for (const auto& object : LowSpeedState) {
    if (object) object->SetActive(false);
  }
  for (const auto& object : NormalSpeedState) {
    if (object) object->SetActive(true);
  }
  for (const auto& player : LowSpeedAnimation) Zyn::Movrakit::TweenPlayerExtension::Stop(player.Get());
  SetLocalPosition(Core::Vector3::zero);
}

void Driver::Init() {
  HatInstance = nullptr;
  GlassInstance = nullptr;
  RefreshRender();
}

namespace {

// The paint of a selection: the visual's own default while the table's default item is selected.
template <class TSetting>
Core::Ref<Engine::Material> SelectedMaterial(const Core::Ref<Engine::Material>& fallback) {
  TSetting* table = TSetting::Loaded();
  const auto* item = table ? table->CurrentSelectData() : nullptr;
  if (!item || item->IsDefault() || !item->Material) return fallback;
  return item->Material;
}

template <class TSetting>
Core::Ref<Engine::SceneObject> SelectedPrefab() {
  TSetting* table = TSetting::Loaded();
  const auto* item = table ? table->CurrentSelectData() : nullptr;
  return item ? item->Prefab : Core::Ref<Engine::SceneObject>();
}

void SetPaint(Engine::Renderer* renderer, const Core::Ref<Engine::Material>& material) {
  if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

void Driver::RefreshRender() {
  SetPaint(ChangeMatRenderer.Get(), SelectedMaterial<DriverMaterialSetting>(DefaultMaterial));
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool && HatInstance) pool->DeSpawn(HatInstance.Get());
  if (pool && GlassInstance) pool->DeSpawn(GlassInstance.Get());
  HatInstance = nullptr;
  GlassInstance = nullptr;
  if (!pool) return;
  if (const Core::Ref<Engine::SceneObject> hat = SelectedPrefab<DriverHatSetting>(); hat && HatTrans) {
    HatInstance = Core::Ref<Engine::SceneObject>(&pool->Spawn(hat, HatTrans.Get()));
  }
  if (const Core::Ref<Engine::SceneObject> glass = SelectedPrefab<DriverGlassSetting>(); glass && GlassTrans) {
    GlassInstance = Core::Ref<Engine::SceneObject>(&pool->Spawn(glass, GlassTrans.Get()));
  }
}

void Forklift::Init() {
  PlayerRenderBase::Init();
  RefreshRender();
}

void Forklift::RefreshRender() {
  SetPaint(ChangeMatRenderer.Get(), SelectedMaterial<CarMaterialSetting>(DefaultMaterial));
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool && DriverInstance) pool->DeSpawn(&DriverInstance->Owner());
  DriverInstance = nullptr;
  if (!pool || !DriverTrans) return;
  if (const Core::Ref<Engine::SceneObject> driver = SelectedPrefab<DriverModelSetting>()) {
    DriverInstance = pool->Spawn<Driver>(driver, DriverTrans.Get());
    if (Driver* instance = DriverInstance.Get()) instance->Init();
  }
}

void Forklift::OnFrame() {
  if (!ActiveWheel) return;
  const float angle = WheelSpeed * DeltaTime();
  for (const auto& wheel : Wheels) {
    if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Core::Quaternion::Euler(angle, 0, 0));
  }
}

void SweeperMan::EnableMove() {
  PlayerRenderBase::EnableMove();
  Play("Run");
}

void SweeperMan::DisableMove() {
  PlayerRenderBase::DisableMove();
  Play("Idle");
}

void Describe(Core::TypeBuilder<PlayerRenderBase>& type) {
  type.Name("PlayerRenderBase")
      .Module("Game")
      .Base<GameEntity>()
      .Field("StackListPos", &PlayerRenderBase::StackListPos)
      .Field("SweeperPos", &PlayerRenderBase::SweeperPos)
      .Field("LowSpeedState", &PlayerRenderBase::LowSpeedState)
      .Field("NormalSpeedState", &PlayerRenderBase::NormalSpeedState)
      .Field("LowSpeedAnimation", &PlayerRenderBase::LowSpeedAnimation)
      .Field("ActiveWheel", &PlayerRenderBase::ActiveWheel);
}
void Describe(Core::TypeBuilder<Forklift>& type) {
  type.Name("Forklift")
      .Module("Game")
      .Base<PlayerRenderBase>()
      .Field("WheelSpeed", &Forklift::WheelSpeed)
      .Field("Wheels", &Forklift::Wheels)
      .Field("TrackSpeed", &Forklift::TrackSpeed)
      .Field("ChangeMatRenderer", &Forklift::ChangeMatRenderer)
      .Field("DefaultMaterial", &Forklift::DefaultMaterial)
      .Field("DriverTrans", &Forklift::DriverTrans)
      .Field("DriverInstance", &Forklift::DriverInstance)
      .Mark(SubPoolInstanceAttribute{});
}
void Describe(Core::TypeBuilder<Driver>& type) {
  type.Name("Driver")
      .Module("Game")
      .Base<GameEntity>()
      .Field("ChangeMatRenderer", &Driver::ChangeMatRenderer)
      .Field("DefaultMaterial", &Driver::DefaultMaterial)
      .Field("HatTrans", &Driver::HatTrans)
      .Field("GlassTrans", &Driver::GlassTrans)
      .Field("HatInstance", &Driver::HatInstance)
      .Mark(SubPoolInstanceAttribute{})
      .Field("GlassInstance", &Driver::GlassInstance)
      .Mark(SubPoolInstanceAttribute{});
}
void Describe(Core::TypeBuilder<SweeperMan>& type) { type.Name("SweeperMan").Module("Game").Base<PlayerRenderBase>(); }
