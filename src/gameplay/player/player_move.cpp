/*
 * Ties the player's speed to the upgrade stats and to the newest piece in PlayerRender's in-flight
 * list. PlayerRender reruns the speed rule whenever a piece joins or leaves that list, and a
 * failed check only stamps a time. The frame update compares that stamp with the clock to switch
 * the low-speed look on the vehicle and the brush. It also turns an area crossing into an event,
 * which comes back through the listeners registered at the end to switch the camera.
 */
#include "gameplay/player/player_move.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "engine/scene/time.h"
#include "extensions/scene_object_extension.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_settings.h"
#include "gameplay/ab_flag.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/sweeper.h"
#include "gameplay/rubbish/rubbish.h"
#include "runtime/events/listen_attribute.h"

namespace {

// Erases the first equal handler only, so one call undoes one push_back; an absent handler changes
// nothing.
void RemoveHandler(std::vector<Core::Action>& list, const Core::Action& handler) {
  auto found = std::find(list.begin(), list.end(), handler);
  if (found != list.end()) list.erase(found);
}

}  // namespace

void PlayerMove::CacheComponent() {
  PlayerBase::CacheComponent();
  // The lane helpers in the header dereference this pointer unchecked, so it has to be set before
  // any of them is called.
  PathFollower = &Zyn::Extension::SceneObjectExtension::GetOrAddComponent<::PathFollower>(Owner());
}

void PlayerMove::InitComponent() {
  if (PathFollower) PathFollower->Init(Self.Get());
  RefreshActuallyMoveSpeed();
  _inLowSpeed = false;
  // Reset after the refresh above, which may itself stamp the time. With -1 the window is closed
  // even at clock 0, since 0 - (-1) = 1 is more than 0.5.
  _lastEnterLowSpeedTime = -1;
}

void PlayerMove::EnableMove() {
  State->EnableRun = true;
  State->EnableInput = true;
}

void PlayerMove::DisableMove() {
  State->EnableRun = false;
  State->EnableInput = false;
  Play("Idle");
}

Core::Vector3 PlayerMove::MoveDirection(const Core::Vector3& direction, float distance) {
  SetPosition(Position() + direction * distance);
  // At the default RotateSpeed of 10 a 0.02 s frame turns a fifth of the way, and a frame of 0.1 s
  // or longer faces the direction at once instead of overshooting it.
  const float t = std::clamp(RotateSpeed * DeltaTime(), 0.0f, 1.0f);
  SetForward(Core::Vector3::Lerp(Forward(), direction, t));
  return Position();
}

void PlayerMove::RefreshActuallyMoveSpeed() {
  const float v = State->MoveSpeedData ? State->MoveSpeedData->Value : 0;
  const float b = State->BrushData ? State->BrushData->MoveSpeed : 0;
  const float r = State->RotateSpeedData ? State->RotateSpeedData->MoveSpeed : 0;
  // Read once and kept for the life of this object, so a later change of the flag has no effect
  // here.
  if (!_enableRequireSpeed) _enableRequireSpeed = ABFlag(&ABTestSetting::RequireSpeed);
  Rubbish* piece = nullptr;
  if (*_enableRequireSpeed && Render && !Render->CacheRubbishList.empty())
    piece = Render->CacheRubbishList.back().Get();
  // With no piece in flight, or with the rule switched off, only the move-speed stat counts; the
  // brush and rotation bonuses join in below.
  if (!piece) {
    MoveSpeed = v;
    State->AchieveRequireSpeed = true;
    return;
  }
  const float required = (State->BrushData ? State->BrushData->RequireSpeed : 0) +
                         (State->PickupRangeData ? State->PickupRangeData->RequireSpeed : 0) +
                         (State->RotateSpeedData ? State->RotateSpeedData->RequireSpeed : 0);
  // Equality passes: stats of 2 + 1 + 0 meet a piece that requires 3, while one that requires 4
  // slows the player.
  State->AchieveRequireSpeed = piece->RequireSpeed <= required;
  State->RequireSpeed = piece->RequireSpeed;
  if (State->AchieveRequireSpeed) {
    // For example 5 + 1 + 1 with a piece bonus of 0.5 gives 5 + 1 + 1 + 2 * 0.5 = 8.
    MoveSpeed = v + b + r + 2 * piece->MoveSpeed;
  } else {
    // Each failed check restarts the window, so a run of heavy pieces keeps the look on without a
    // flicker.
    _lastEnterLowSpeedTime = Engine::Time::RealtimeSinceStartup();
    MoveSpeed = piece->LimitedSpeed;
  }
}

// Acts only on the change of state. Stamps at 10.0 and 10.3 start the look once and end it on the
// first frame after 10.8. The speed itself is not touched here and may recover earlier, when the
// piece lands.
void PlayerMove::UpdateLowSpeed() {
  const float now = Engine::Time::RealtimeSinceStartup();
  if (now - _lastEnterLowSpeedTime <= _lowSpeedCheckDuration) {
    if (!_inLowSpeed) {
      StartLowSpeed();
      _inLowSpeed = true;
    }
  } else if (_inLowSpeed) {
    EndLowSpeed();
    _inLowSpeed = false;
  }
}

// Either instance can be null, because PlayerRender leaves it so when there is no pool or
// template.
void PlayerMove::StartLowSpeed() {
  if (PlayerRenderBase* visual = Render->RenderInstance.Get()) visual->StartLowSpeed();
  if (Sweeper* brush = Render->SweeperInstance.Get()) brush->StartLowSpeed();
}

void PlayerMove::EndLowSpeed() {
  if (PlayerRenderBase* visual = Render->RenderInstance.Get()) visual->EndLowSpeed();
  if (Sweeper* brush = Render->SweeperInstance.Get()) brush->EndLowSpeed();
}

void PlayerMove::UpdateArea() {
  // A player standing exactly on the edge counts as inside the upgrade area.
  const bool inside = Position().z <= GeneralSetting::Ins().UpgradeAreaPosZ;
  if (inside == State->InUpgradeArea) return;
  // Stored before the dispatch, so a listener that reads the flag finds the new area.
  State->InUpgradeArea = inside;
  Dispatch(inside ? GameEvent::EnterUpgradeArea : GameEvent::EnterGameArea);
}

void PlayerMove::OnEnterGameArea() {
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Game", Trans);
}

void PlayerMove::OnEnterUpgradeArea() {
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("UpgradeArea", Trans);
}

void PlayerMove::OnEnable() {
  PlayerBase::OnEnable();
  SDKUtil::OnAdStart.push_back(Core::Action(this, &PlayerMove::OnAdStart));
  SDKUtil::OnAdEnd.push_back(Core::Action(this, &PlayerMove::OnAdEnd));
}

// Must mirror OnEnable: a handler left in these shared lists would still be called for a disabled
// part.
void PlayerMove::OnDisable() {
  PlayerBase::OnDisable();
  RemoveHandler(SDKUtil::OnAdStart, Core::Action(this, &PlayerMove::OnAdStart));
  RemoveHandler(SDKUtil::OnAdEnd, Core::Action(this, &PlayerMove::OnAdEnd));
}

void PlayerMove::OnFrame() {
  if (!IsGaming()) return;
  UpdateLowSpeed();
  UpdateArea();
}

void PlayerMove::OnAdStart() {
  if (IsGaming()) DisableMove();
}

// The phase is checked again here, so an advertisement that ends after play has stopped does not
// give input back.
void PlayerMove::OnAdEnd() {
  // Another ad that still shows keeps the sweeper still.
  if (IsGaming() && SDKUtil::GameTimeHolds() == 0) EnableMove();
}

void Describe(Core::TypeBuilder<PlayerMove>& type) {
  type.Name("PlayerMove")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("RotateSpeed", &PlayerMove::RotateSpeed)
      .Field("MoveSpeed", &PlayerMove::MoveSpeed)
      .Field("PathFollower", &PlayerMove::PathFollower)
      .Method("RefreshActuallyMoveSpeed", &PlayerMove::RefreshActuallyMoveSpeed)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::Upgrade, 5))
      .Method("OnEnterGameArea", &PlayerMove::OnEnterGameArea)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::EnterGameArea))
      .Method("OnEnterUpgradeArea", &PlayerMove::OnEnterUpgradeArea)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::EnterUpgradeArea));
}
