/*
 * Dresses and animates the pooled vehicle visuals. Init works from the outside in: a forklift
 * stops its wheels, applies its paint and spawns a driver, and the driver then applies its own
 * paint and spawns hat and glasses. All of these choices come from the store's selected items,
 * with a fallback where a table or item is missing. The low-speed look is a plain switch between
 * two sets of objects, thrown by PlayerMove.
 */
#include "gameplay/player/player_render_base.h"

#include "game/entity/sub_component_attribute.h"
#include "runtime/pool/entity_pool.h"
#include "ui/store/store_tables.h"

// The two lists are exact opposites, and EndLowSpeed must undo every change made here. Empty
// entries are skipped.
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
  // Comes after the animations stop, because a tween halted midway can leave the visual off its
  // origin.
  SetLocalPosition(Core::Vector3::zero);
}

// References are dropped without a despawn: in a reused driver they may date from an earlier use,
// and RefreshRender would hand those objects back to the pool.
void Driver::Init() {
  HatInstance = nullptr;
  GlassInstance = nullptr;
  RefreshRender();
}

namespace {

// The selected item of a store table; null when the content has no such table.
template <class TSetting>
auto* Selected() {
  try {
    return TSetting::Ins().CurrentSelectData();
  } catch (const Core::InvalidOperationError&) {
    // The cast gives the null the same pointer type as the other return, which the deduced return
    // type requires.
    return static_cast<decltype(TSetting::Ins().CurrentSelectData())>(nullptr);
  }
}

// The default item shows the renderer's own default material; any other item its own material.
template <class TSetting>
Core::Ref<Engine::Material> SelectedMaterial(const Core::Ref<Engine::Material>& fallback) {
  const auto* selected = Selected<TSetting>();
  // A missing table, the default item and an item without a material all end in the fallback. If
  // that is empty too, the callers leave the renderer as it is.
  if (!selected || selected->IsDefault() || !selected->Material) return fallback;
  return selected->Material;
}

// Unlike the material lookup, this has no default case: the default item's own prefab is used, and
// an empty one means nothing is spawned.
template <class TSetting>
Core::Ref<Engine::SceneObject> SelectedPrefab() {
  const auto* selected = Selected<TSetting>();
  return selected ? selected->Prefab : nullptr;
}

}  // namespace

void Driver::RefreshRender() {
  // Paint needs no pool, so it is applied before the pool check below can return.
  if (ChangeMatRenderer) {
    if (const auto material = SelectedMaterial<DriverMaterialSetting>(DefaultMaterial))
      ChangeMatRenderer->SetSharedMaterial(material);
  }
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool && HatInstance) pool->DeSpawn(HatInstance.Get());
  if (pool && GlassInstance) pool->DeSpawn(GlassInstance.Get());
  // Cleared even when nothing new follows, so an item that was deselected leaves no stale
  // reference.
  HatInstance = nullptr;
  GlassInstance = nullptr;
  if (!pool) return;
  if (const auto hat = SelectedPrefab<DriverHatSetting>(); hat && HatTrans)
    HatInstance = &pool->Spawn(hat, HatTrans.Get());
  if (const auto glass = SelectedPrefab<DriverGlassSetting>(); glass && GlassTrans)
    GlassInstance = &pool->Spawn(glass, GlassTrans.Get());
}

void Forklift::Init() {
  // The base Init calls DisableMove, so a forklift taken from the pool starts with its wheels
  // still.
  PlayerRenderBase::Init();
  DriverInstance = nullptr;
  RefreshRender();
}

void Forklift::RefreshRender() {
  if (ChangeMatRenderer) {
    if (const auto material = SelectedMaterial<CarMaterialSetting>(DefaultMaterial))
      ChangeMatRenderer->SetSharedMaterial(material);
  }
  Zyn::Pool::EntityPool* pool = GamePool();
  // DriverInstance refers to a component, so its owner object is what goes back to the pool; the
  // hat and glasses are held as objects directly.
  if (pool && DriverInstance) pool->DeSpawn(&DriverInstance->Owner());
  DriverInstance = nullptr;
  if (!pool || !DriverTrans) return;
  if (const auto driver = SelectedPrefab<DriverModelSetting>()) {
    DriverInstance = pool->Spawn<Driver>(driver, DriverTrans.Get());
    if (Driver* instance = DriverInstance.Get()) instance->Init();
  }
}

void Forklift::OnFrame() {
  if (ActiveWheel) {
    // At the default 360 degrees a second, a 0.02 s frame turns each wheel by 7.2 degrees.
    const float angle = WheelSpeed * DeltaTime();
    for (const auto& wheel : Wheels) {
      if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Core::Quaternion::Euler(angle, 0, 0));
    }
  }
  // Written on every frame, also while standing, since a track would otherwise keep the last speed
  // it was given.
  const Core::Vector2 speed = ActiveWheel ? TrackSpeed : Core::Vector2{};
  for (const auto& track : Tracks) {
    if (!track) continue;
    track->ScrollX = speed.x;
    track->ScrollY = speed.y;
  }
}

// The figure has no wheels to turn, so the clip shows the movement in their place.
void SweeperMan::EnableMove() {
  PlayerRenderBase::EnableMove();
  Play("Run");
}

// Also reached through the base Init, so a newly spawned figure starts in its idle clip.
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
// The driver reference is marked as a pooled sub-instance, in line with SupportSubPoolInstance
// returning true for this class.
void Describe(Core::TypeBuilder<Forklift>& type) {
  type.Name("Forklift")
      .Module("Game")
      .Base<PlayerRenderBase>()
      .Field("WheelSpeed", &Forklift::WheelSpeed)
      .Field("Wheels", &Forklift::Wheels)
      .Field("TrackSpeed", &Forklift::TrackSpeed)
      .Field("Tracks", &Forklift::Tracks)
      .Field("ChangeMatRenderer", &Forklift::ChangeMatRenderer)
      .Field("DefaultMaterial", &Forklift::DefaultMaterial)
      .Field("DriverTrans", &Forklift::DriverTrans)
      .Field("DriverInstance", &Forklift::DriverInstance)
      .Mark(SubPoolInstanceAttribute{});
}
// Hat and glasses each carry the mark, as both are spawned by the driver itself.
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
