/*
 * Turns a held pointer into movement of the vehicle, with the work split over two clocks. The
 * frame step records presses and releases, sets the anchor and sends the move events; the physics
 * step reads that state and moves the vehicle through the Move part. IsMouseDown and the anchor
 * are what the two steps share.
 */
#include "gameplay/player/player_control.h"

#include "ads/sdk_util.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/game_event.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"

void PlayerControl::OnFrame() {
  if (IsGaming() && State->EnableInput) UpdateImpl(DeltaTime());
}

void PlayerControlOmnidirectional::InitComponent() {
  IsMouseDown = false;
  FirstMoved = false;
}

// Replaces the base version without calling it; otherwise UpdateImpl would run in the frame step
// as well as the physics step and move the vehicle twice.
void PlayerControlOmnidirectional::OnFrame() {
  if (!IsGaming()) return;
  if (!State->EnableInput) {
    // Switching input off forgets the press, so a pointer still held when input returns does
    // nothing until it is pressed again.
    IsMouseDown = false;
    return;
  }
  if (Engine::Input::GetMouseButtonDown(0)) {
    IsMouseDown = true;
    const Core::Vector3 pointer = Engine::Input::MousePosition();
    _lastMousePosition = {pointer.x, pointer.y, 0};
    if (PlayerRenderBase* visual = Render->RenderInstance.Get()) visual->EnableMove();
    Dispatch(GameEvent::MoveStart);
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    IsMouseDown = false;
    if (PlayerRenderBase* visual = Render->RenderInstance.Get()) visual->DisableMove();
    Dispatch(GameEvent::MoveEnd);
  }
}

void PlayerControlOmnidirectional::OnFixedStep() {
  if (IsPhaseGaming() && State->EnableInput) UpdateImpl(FixedDeltaTime());
}

void PlayerControlOmnidirectional::UpdateImpl(float deltaTime) {
  if (!State->EnableInput) return;
  if (!IsMouseDown) {
    // Clears what the body still carries, so the vehicle stands still without a press instead of
    // drifting on.
    if (auto* body = Owner().GetComponent<Engine::Rigidbody>()) {
      body->SetVelocity(Core::Vector3::zero);
      body->SetAngularVelocity(Core::Vector3::zero);
    }
    return;
  }
  // Reported on the first step with the pointer held, even if it has not left the anchor yet, and
  // once until InitComponent clears the flag.
  if (!FirstMoved) {
    SDKUtil::Event("level_start");
    FirstMoved = true;
  }
  const Core::Vector3 pointer = Engine::Input::MousePosition();
  const Core::Vector3 offset(pointer.x - _lastMousePosition.x, pointer.y - _lastMousePosition.y, 0);
  // With a check distance of 100, an anchor at x 0 and the pointer at x 150, the anchor moves to x
  // 50. Pulling back to x 40 then already steers the other way, instead of needing to pass x 0.
  if (offset.Magnitude() > _checkDistance) {
    _lastMousePosition = Core::Vector3(pointer.x, pointer.y, 0) - offset.Normalized() * _checkDistance;
  }
  // Normalizing drops the length of the offset: 10 pixels and 100 pixels from the anchor give the
  // same speed. A pointer exactly on the anchor gives no direction and no move.
  const Core::Vector3 direction = Core::Vector3(offset.x, 0, offset.y).Normalized();
  if (direction == Core::Vector3::zero) return;
  Move->MoveDirection(direction, Move->MoveSpeed * deltaTime);
}

void Describe(Core::TypeBuilder<PlayerControl>& type) {
  type.Name("PlayerControl")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("IsMouseDown", &PlayerControl::IsMouseDown)
      .Field("FirstMoved", &PlayerControl::FirstMoved);
}
void Describe(Core::TypeBuilder<PlayerControlOmnidirectional>& type) {
  type.Name("PlayerControlOmnidirectional")
      .Module("Game")
      .Base<PlayerControl>()
      .Field("_checkDistance", &PlayerControlOmnidirectional::_checkDistance);
}
