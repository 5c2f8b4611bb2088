/*
 * Computes a parabolic arc between two points resolved at each call, for the path base to cache.
 */
#include "tween/library/tween_parabola.h"

namespace Zyn::Movrakit {

Vector3 TweenParabola::GetPositionByFactor(float factor) {
  const Vector3 a = Start.GetPosition(), b = End.GetPosition();
  const float h = Height;
  // With Height 2, factor 0.25 gives 2 - 4 × 2 × 0.0625 = 1.5, and factor 0.5 gives the full 2.
  const float arc = h - 4 * h * (0.5f - factor) * (0.5f - factor);
  return Vector3::Lerp(a, b, factor) + Vector3::up * arc;
}

void TweenParabola::Reset() {
  TweenPathBase::Reset();
  Start.Reset();
  End.Reset();
  Height = 1;
}

void Describe(TypeBuilder<TweenParabola>& type) {
  DescribeTweener<TweenPathBase>(type, "TweenParabola");
  type.Field("Start", &TweenParabola::Start).Field("End", &TweenParabola::End).Field("Height", &TweenParabola::Height);
}

}  // namespace Zyn::Movrakit
