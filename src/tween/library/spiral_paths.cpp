/*
 * Computes the points of a spiral and of an ellipse by factor. The path base calls these methods
 * while it fills its cache and moves the transform itself, so nothing here writes to the target.
 */
#include "tween/library/spiral_paths.h"

#include <algorithm>
#include <cmath>

#include "tween/engine/internal_extension.h"

namespace Zyn::Movrakit {

namespace {
constexpr float Pi = 3.1415927f;
}

// With Radius 1 and Turn 3, factor 0.5 gives radius 0.5 and angle 3π, so the local point is (0,
// -0.5, 0) before it is turned.
Vector3 TweenSpiral::GetPositionByFactor(float factor) {
  const float t = std::clamp(factor, 0.f, 1.f);
  const float r = Radius * t;
  const float angle = 2 * Pi * t * Turn;
  const Vector3 local{r * std::sin(angle), r * std::cos(angle), 0};
  const Vector3 facing = Quaternion::FromToRotation(Vector3::forward, Direction.GetPosition()).EulerAngles();
  return InternalExtension::Rotate(local, StartPosition, facing) + Start.GetPosition();
}

void TweenSpiral::Reset() {
  TweenPathBase::Reset();
  Start.Reset();
  Direction.Reset();
  Turn = 3;
  Radius = 1;
}

// Factor 0 lies Radius.x along x from the centre; factor 0.25 is 90°, which gives the offset (0,
// Radius.y, Radius.z).
Vector3 TweenRevolution::GetPositionByFactor(float factor) {
  const float a = 360 * factor * (Pi / 180);
  return Center.GetPosition() + Deviation +
         Vector3{std::cos(a) * Radius.x, std::sin(a) * Radius.y, std::sin(a) * Radius.z};
}

void TweenRevolution::Reset() {
  // The base reset also drops the cached points, which were computed from the old shape.
  TweenPathBase::Reset();
  Center.Reset();
  Radius = Vector3::one;
  Deviation = Vector3::zero;
}

void Describe(TypeBuilder<TweenSpiral>& type) {
  DescribeTweener<TweenPathBase>(type, "TweenSpiral");
  type.Field("Start", &TweenSpiral::Start)
      .Field("Direction", &TweenSpiral::Direction)
      .Field("Turn", &TweenSpiral::Turn)
      .Field("Radius", &TweenSpiral::Radius);
}

void Describe(TypeBuilder<TweenRevolution>& type) {
  DescribeTweener<TweenPathBase>(type, "TweenRevolution");
  type.Field("Center", &TweenRevolution::Center)
      .Field("Radius", &TweenRevolution::Radius)
      .Field("Deviation", &TweenRevolution::Deviation);
}

}  // namespace Zyn::Movrakit
