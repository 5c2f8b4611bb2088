#pragma once

// Movement: the transform is moved directly (walls push the dynamic body out), the vehicle turns toward the input,
// and the speed rule ties the speed to the upgrades and to the piece last taken. The low-speed look holds for 0.5 s
// of real time after the rule last found the vehicle too slow. Movement stops while a fullscreen advertisement
// shows during play.

#include <optional>

#include "core/maths/vector3.h"
#include "game/level/path_follower.h"
#include "gameplay/player/player_base.h"

class PlayerMove : public PlayerBase {
 public:
  float RotateSpeed = 10;
  /// World units a second.
  float MoveSpeed = 0;
  float _lastEnterLowSpeedTime = -1;
  float _lowSpeedCheckDuration = 0.5f;
  bool _inLowSpeed = false;
  std::optional<bool> _enableRequireSpeed;
  /// The course follower on the player object, added when the parts are cached if the object has none.
  Core::Ref<::PathFollower> PathFollower;

  /// The follower's current block and lane.
  LevelBlock& CurrentBlock() const { return PathFollower->CurrentBlock(); }
  LevelPath& CurrentPath() const { return PathFollower->CurrentPath(); }

  /// Starts the follower on the running level's course for this player.
  void InitComponent() override;
  void EnableMove();
  void DisableMove();
  /// Moves by direction × distance and turns toward direction; returns the new world position.
  Core::Vector3 MoveDirection(const Core::Vector3& direction, float distance);
  void RefreshActuallyMoveSpeed();
  void UpdateLowSpeed();
  void StartLowSpeed();
  void EndLowSpeed();
  /// Dispatches EnterUpgradeArea or EnterGameArea when the player crosses the upgrade area's edge.
  void UpdateArea();
  /// The cameras follow the player into each area.
  void OnEnterGameArea();
  void OnEnterUpgradeArea();

  // Lane steps, handed to the follower.
  Core::Vector3 MovePath(float distance) { return PathFollower->Move(distance); }
  bool EnterBlock(int index) { return PathFollower->EnterBlock(index, 0); }
  void EnterPath(int index) { PathFollower->EnterPath(float(index)); }
  void SwitchPath(int blockIndex, int pathIndex) { PathFollower->SwitchPath(blockIndex, pathIndex); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  REFLECT(PlayerMove);

 protected:
  void CacheComponent() override;

 private:
  void OnAdStart();
  void OnAdEnd();
};
