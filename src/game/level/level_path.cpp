/*
 * Turns a share or a distance along a lane into a world point, for straight lanes and for spline
 * lanes. Init measures the length, and the distance lookups compare against that stored value, so
 * Init has to run first and again after the lane's shape changes.
 */
#include "game/level/level_path.h"

#include <algorithm>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

void LevelPathLine::Init() {
  CurrentPosition = GetPositionByFactor(0);
  Length = Core::Vector3::Distance(StartPosition(), EndPosition());
}

Core::Vector3 LevelPathLine::GetPositionByFactor(float factor) const {
  if (!Start || !End) return {};
  // The clamp keeps points between Start and End: a factor of 1.2 gives End.
  return Core::Vector3::Lerp(Start->Position(), End->Position(), std::clamp(factor, 0.0f, 1.0f));
}

LanePoint LevelPathLine::GetPositionByDistance(float distance) const {
  // A lane whose points coincide holds no distance: it is passed at once.
  const float factor = Length > 0 ? distance / Length : 1.0f;
  // On a lane of length 10, distance 12 gives the end point with rest 2, and distance 10 gives
  // rest 0.
  if (factor >= 1) return {true, GetPositionByFactor(1), distance - Length};
  return {false, GetPositionByFactor(factor), 0};
}

void LevelPathSpline::Init() {
  Path = Core::Ref<Engine::Spline>(Owner().GetComponent<Engine::Spline>());
  // Without a spline Length keeps its earlier value.
  if (Engine::Spline* spline = Path.Get()) {
    spline->Rebuild();
    Length = spline->Length(0, 1);
  }
}

Core::Vector3 LevelPathSpline::GetPositionByFactor(float factor) const {
  const Engine::Spline* spline = Path.Get();
  return spline ? spline->EvaluatePosition(factor) : Core::Vector3{};
}

Core::Vector3 LevelPathSpline::GetForward(float factor) const {
  const Engine::Spline* spline = Path.Get();
  return spline ? spline->EvaluateForward(factor) : Core::Vector3{0, 0, 1};
}

LanePoint LevelPathSpline::GetPositionByDistance(float distance) const {
  if (distance > Length) return {true, GetPositionByFactor(1), distance - Length};
  const Engine::Spline* spline = Path.Get();
  // Travel turns the distance from the start into the factor that EvaluatePosition takes.
  return {false, spline ? spline->EvaluatePosition(spline->Travel(0, distance)) : Core::Vector3{}, 0};
}

void Describe(Core::TypeBuilder<LevelPath>& type) {
  type.Name("LevelPath").Module("Game").Base<GameEntity>().Field("Width", &LevelPath::Width);
}
void Describe(Core::TypeBuilder<LevelPathLine>& type) {
  type.Name("LevelPathLine")
      .Module("Game")
      .Base<LevelPath>()
      .Field("Start", &LevelPathLine::Start)
      .Field("End", &LevelPathLine::End);
}
void Describe(Core::TypeBuilder<LevelPathSpline>& type) {
  type.Name("LevelPathSpline").Module("Game").Base<LevelPath>();
}
