#include "gameplay/player/player_render_base.h"

#include "game/entity/sub_component_attribute.h"
#include "runtime/pool/entity_pool.h"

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

// The store's selections come with the cosmetics tables; until a table names another item the defaults show.
void Driver::RefreshRender() {
  if (ChangeMatRenderer && DefaultMaterial) ChangeMatRenderer->SetSharedMaterial(DefaultMaterial);
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool && HatInstance) pool->DeSpawn(HatInstance.Get());
  if (pool && GlassInstance) pool->DeSpawn(GlassInstance.Get());
  HatInstance = nullptr;
  GlassInstance = nullptr;
}

void Forklift::Init() {
  PlayerRenderBase::Init();
  DriverInstance = nullptr;
  RefreshRender();
}

void Forklift::RefreshRender() {
  if (ChangeMatRenderer && DefaultMaterial) ChangeMatRenderer->SetSharedMaterial(DefaultMaterial);
  if (Zyn::Pool::EntityPool* pool = GamePool(); pool && DriverInstance) pool->DeSpawn(&DriverInstance->Owner());
  DriverInstance = nullptr;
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
