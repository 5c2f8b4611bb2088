#include "gameplay/player/player_render_base.h"

void PlayerRenderBase::StartLowSpeed() {
  for (const auto& object : LowSpeedState) {
    if (object) object->SetActive(true);
  }
  for (const auto& object : NormalSpeedState) {
    if (object) object->SetActive(false);
  }
}

void PlayerRenderBase::EndLowSpeed() {
  for (const auto& object : LowSpeedState) {
    if (object) object->SetActive(false);
  }
  for (const auto& object : NormalSpeedState) {
    if (object) object->SetActive(true);
  }
  SetLocalPosition(Core::Vector3::zero);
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
      .Field("ActiveWheel", &PlayerRenderBase::ActiveWheel);
}
void Describe(Core::TypeBuilder<Forklift>& type) {
  type.Name("Forklift")
      .Module("Game")
      .Base<PlayerRenderBase>()
      .Field("WheelSpeed", &Forklift::WheelSpeed)
      .Field("Wheels", &Forklift::Wheels);
}
void Describe(Core::TypeBuilder<SweeperMan>& type) { type.Name("SweeperMan").Module("Game").Base<PlayerRenderBase>(); }
