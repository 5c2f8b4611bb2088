#pragma once

// One lane of a course block: a straight line between two scene points, or the spline on the lane's own object. A
// lane's length is fixed by Init. A lane without its points or spline gives the origin (and forward (0, 0, 1)).

#include "engine/render/spline.h"
#include "game/entity/game_entity.h"

/// Where a distance along a lane ends: past the end (`Overflow`, at the end point with `Rest` left over) or on it.
struct LanePoint {
  bool Overflow = false;
  Core::Vector3 Position;
  float Rest = 0;
};

class LevelPath : public GameEntity {
 public:
  float Width = 0;
  float Length = 0;
  Core::Vector3 CurrentPosition;

  float HalfWidth() const { return Width * 0.5f; }
  Core::Vector2 TurnRange() const { return {-Width * 0.5f, Width * 0.5f}; }

  virtual Core::Vector3 StartPosition() const { return startPosition_; }
  virtual void SetStartPosition(const Core::Vector3& value) { startPosition_ = value; }
  virtual Core::Vector3 EndPosition() const { return endPosition_; }
  virtual void SetEndPosition(const Core::Vector3& value) { endPosition_ = value; }
  virtual Core::Vector3 StartForward() const { return startForward_; }
  virtual void SetStartForward(const Core::Vector3& value) { startForward_ = value; }
  virtual Core::Vector3 EndForward() const { return endForward_; }
  virtual void SetEndForward(const Core::Vector3& value) { endForward_ = value; }

  virtual void Init() { CurrentPosition = GetPositionByFactor(0); }
  /// A world point.
  virtual Core::Vector3 GetPositionByFactor(float factor) const = 0;
  virtual LanePoint GetPositionByDistance(float distance) const = 0;

  REFLECT(LevelPath);

 private:
  Core::Vector3 startPosition_, endPosition_, startForward_, endForward_;
};

/// A straight lane. Both forwards are End - Start, not normalised. A distance equal to the length overflows with rest
/// 0; a lane of no length overflows at any distance.
class LevelPathLine : public LevelPath {
 public:
  Core::Ref<Engine::Transform> Start;
  Core::Ref<Engine::Transform> End;

  Core::Vector3 StartPosition() const override { return GetPositionByFactor(0); }
  Core::Vector3 EndPosition() const override { return GetPositionByFactor(1); }
  Core::Vector3 StartForward() const override { return EndPosition() - StartPosition(); }
  Core::Vector3 EndForward() const override { return EndPosition() - StartPosition(); }
  void Init() override;
  Core::Vector3 GetPositionByFactor(float factor) const override;
  LanePoint GetPositionByDistance(float distance) const override;

  REFLECT(LevelPathLine);
};

/// A lane along the spline on its own object. A distance equal to the length stays on the lane.
class LevelPathSpline : public LevelPath {
 public:
  Core::Ref<Engine::Spline> Path;

  Core::Vector3 StartPosition() const override { return GetPositionByFactor(0); }
  Core::Vector3 EndPosition() const override { return GetPositionByFactor(1); }
  Core::Vector3 StartForward() const override { return GetForward(0); }
  Core::Vector3 EndForward() const override { return GetForward(1); }
  /// Finds and rebuilds the spline and measures it; CurrentPosition is left as it is.
  void Init() override;
  Core::Vector3 GetPositionByFactor(float factor) const override;
  LanePoint GetPositionByDistance(float distance) const override;
  virtual Core::Vector3 GetForward(float factor) const;

  REFLECT(LevelPathSpline);
};
