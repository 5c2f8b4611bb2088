/*
 * Turns an eased factor into a concrete value for each value type. A `Sample` here typically reads
 * its ends through `Start()` and `End()`, interpolates them, mixes in `Current()` if the axis mask
 * is on, and finishes in `Deliver`; the transform kind instead writes straight to the transform it
 * moves. Each `Reset` runs the typed base reset and then puts the kind's own default range in
 * place. The explicit instantiations at the top and the type descriptions at the end serve the
 * same set of kinds.
 */
#include "tween/engine/value_kinds.h"

#include <cmath>
#include <limits>

#include "core/maths/mathf.h"
#include "tween/engine/internal_extension.h"

namespace Zyn::Movrakit {

// These pair with the `extern template` lines in the header, which stop other units from
// instantiating the members implicitly. A value type added there needs its line here too, or its
// non-inline members are missing at link time.
template class TweenerOf<bool>;
template class TweenerOf<int32_t>;
template class TweenerOf<int64_t>;
template class TweenerOf<float>;
template class TweenerOf<double>;
template class TweenerOf<std::string>;
template class TweenerOf<Vector2>;
template class TweenerOf<Vector3>;
template class TweenerOf<Vector4>;
template class TweenerOf<Vector2Int>;
template class TweenerOf<Vector3Int>;
template class TweenerOf<Color>;
template class TweenerOf<Quaternion>;
template class TweenerOf<Rect>;
template class TweenerOf<RectInt>;
template class TweenerOf<Bounds>;
template class TweenerOf<BoundsInt>;
template class TweenerOf<std::shared_ptr<RectOffset>>;
template class TweenerOf<Ref<Transform>>;

namespace {

// Not clamped: from 0 to 10 at factor 1.2 this gives 12, so easing can overshoot. At t = 1 the
// result is a + (b - a), which in float can differ from b in the last digits.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
int Nearest(float value) { return Mathf::RoundToInt(value); }
// Both ends pass through float, which holds whole numbers exactly only up to 2^24 (16777216) in
// magnitude; beyond that even factor 0 may give a neighbouring integer.
int LerpInt(int a, int b, float t) { return Nearest(Lerp(float(a), float(b), t)); }
Vector3 LerpVector(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Vector3Int LerpVector(Vector3Int a, Vector3Int b, float t) {
  return {LerpInt(a.x, b.x, t), LerpInt(a.y, b.y, t), LerpInt(a.z, b.z, t)};
}

// The nearest 64-bit integer, ties to even, saturating at the ends of the range; NaN gives 0.
int64_t NearestLong(float value) {
  // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // `nearbyint` follows the current rounding mode; in the default one 2.5 becomes 2 and 3.5
  // becomes 4.
  const double rounded = std::nearbyint(double(value));
  // The literal is 2^63, one more than the largest int64, which a double cannot hold exactly.
  // Hence `>=`: 2^63 itself must be caught before the cast, where it would be out of range.
  if (rounded >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (rounded <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

}  // namespace

// Exactly 0.5 counts as false in both directions: false to true switches on just after the
// midpoint, while true to false (1 - factor) switches off right at it. Equal ends give the same
// value at every factor.
void TweenValueBoolean::Sample(float factor) { Deliver(Lerp(Start() ? 1.f : 0.f, End() ? 1.f : 0.f, factor) > 0.5f); }
void TweenValueBoolean::Reset() {
  // The base reset comes first because it sets From and To to the type's default; run last, it
  // would wipe the range set below. The same order holds in the other kinds.
  TweenerOf::Reset();
  From = false;
  To = true;
}

void TweenValueInteger::Sample(float factor) { Deliver(LerpInt(Start(), End(), factor)); }
void TweenValueInteger::Reset() {
  TweenerOf::Reset();
  From = 0;
  To = 1;
}

void TweenValueLong::Sample(float factor) {
  const int64_t start = Start();
  // The difference wraps as a 64-bit integer rather than overflow.
  const int64_t difference = static_cast<int64_t>(static_cast<uint64_t>(End()) - static_cast<uint64_t>(start));
  // From 10 to 20 at factor 0.25 the sum is 12.5, delivered as 12. Start and difference are
  // rounded to float separately, so large values move in coarse steps.
  Deliver(NearestLong(float(start) + float(difference) * factor));
}
void TweenValueLong::Reset() {
  TweenerOf::Reset();
  From = 0;
  To = 1;
}

void TweenValueFloat::Sample(float factor) { Deliver(Lerp(Start(), End(), factor)); }
void TweenValueFloat::Reset() {
  TweenerOf::Reset();
  From = 0;
  To = 1;
}

void TweenValueDouble::Sample(float factor) {
  const double start = Start();
  // Only the factor has float precision; the ends and the arithmetic stay in double.
  Deliver(start + (End() - start) * double(factor));
}
void TweenValueDouble::Reset() {
  TweenerOf::Reset();
  From = 0;
  To = 1;
}

void TweenValueVector2::Sample(float factor) {
  const Vector2 a = Start(), b = End();
  Vector2 value{Lerp(a.x, b.x, factor), Lerp(a.y, b.y, factor)};
  // The current value is read only with the mask on, so an unmasked sample never calls ValueGetter
  // or `Value()`. With Y alone animated from 0 to 10, factor 0.5 and a current value of (3, 7),
  // the result is (3, 5).
  if (EnableAxis) {
    const Vector2 current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
  }
  Deliver(value);
}
void TweenValueVector2::Reset() {
  TweenerOf::Reset();
  From = {0, 0};
  To = {1, 1};
}

void TweenValueVector3::Sample(float factor) {
  // As both are arguments of one call, the order in which `Start()` and `End()` run is
  // unspecified; the getters must not depend on each other's side effects.
  Vector3 value = LerpVector(Start(), End(), factor);
  if (EnableAxis) {
    const Vector3 current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
    if (!AxisZ()) value.z = current.z;
  }
  Deliver(value);
}
void TweenValueVector3::Reset() {
  TweenerOf::Reset();
  From = {0, 0, 0};
  To = {1, 1, 1};
}

void TweenValueVector4::Sample(float factor) {
  const Vector4 a = Start(), b = End();
  Vector4 value{Lerp(a.x, b.x, factor), Lerp(a.y, b.y, factor), Lerp(a.z, b.z, factor), Lerp(a.w, b.w, factor)};
  if (EnableAxis) {
    const Vector4 current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
    if (!AxisZ()) value.z = current.z;
    if (!AxisW()) value.w = current.w;
  }
  Deliver(value);
}
void TweenValueVector4::Reset() {
  TweenerOf::Reset();
  From = {0, 0, 0, 0};
  To = {1, 1, 1, 1};
}

void TweenValueVector2Int::Sample(float factor) {
  const Vector2Int a = Start(), b = End();
  // Each component is rounded on its own, so the point steps along the grid and may leave the
  // straight line slightly.
  Vector2Int value{LerpInt(a.x, b.x, factor), LerpInt(a.y, b.y, factor)};
  if (EnableAxis) {
    const Vector2Int current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
  }
  Deliver(value);
}
void TweenValueVector2Int::Reset() {
  TweenerOf::Reset();
  From = {0, 0};
  To = {1, 1};
}

void TweenValueVector3Int::Sample(float factor) {
  Vector3Int value = LerpVector(Start(), End(), factor);
  if (EnableAxis) {
    const Vector3Int current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
    if (!AxisZ()) value.z = current.z;
  }
  Deliver(value);
}
void TweenValueVector3Int::Reset() {
  TweenerOf::Reset();
  From = {0, 0, 0};
  To = {1, 1, 1};
}

void TweenValueQuaternion::Sample(float factor) {
  Quaternion value = Quaternion::LerpUnclamped(Start(), End(), factor);
  if (EnableAxis) {
    // A masked quaternion is left as the mask makes it, not normalised again.
    const Quaternion current = Current();
    if (!AxisX()) value.x = current.x;
    if (!AxisY()) value.y = current.y;
    if (!AxisZ()) value.z = current.z;
    if (!AxisW()) value.w = current.w;
  }
  Deliver(value);
}
void TweenValueQuaternion::Reset() {
  TweenerOf::Reset();
  // Both ends are the identity, so a freshly reset tweener holds that rotation until an end or a
  // getter is set.
  From = Quaternion::identity;
  To = Quaternion::identity;
}

void TweenValueRect::Sample(float factor) {
  const Rect a = Start(), b = End();
  const Rect value{Lerp(a.x, b.x, factor), Lerp(a.y, b.y, factor), Lerp(a.width, b.width, factor),
                   Lerp(a.height, b.height, factor)};
  if (!EnableAxis) return Deliver(value);
  // Built the other way round from the vector kinds: it starts as the current rectangle and takes
  // over the animated parts. Z stands for width and W for height.
  Rect masked = Current();
  if (AxisX()) masked.x = value.x;
  if (AxisY()) masked.y = value.y;
  if (AxisZ()) masked.width = value.width;
  if (AxisW()) masked.height = value.height;
  Deliver(masked);
}
void TweenValueRect::Reset() {
  TweenerOf::Reset();
  From = {};
  To = {};
}

void TweenValueRectInt::Sample(float factor) {
  const RectInt a = Start(), b = End();
  const RectInt value{LerpInt(a.x, b.x, factor), LerpInt(a.y, b.y, factor), LerpInt(a.width, b.width, factor),
                      LerpInt(a.height, b.height, factor)};
  if (!EnableAxis) return Deliver(value);
  RectInt masked = Current();
  if (AxisX()) masked.x = value.x;
  if (AxisY()) masked.y = value.y;
  if (AxisZ()) masked.width = value.width;
  if (AxisW()) masked.height = value.height;
  Deliver(masked);
}
void TweenValueRectInt::Reset() {
  TweenerOf::Reset();
  From = {};
  To = {};
}

void TweenValueBounds::Sample(float factor) {
  const Bounds a = Start(), b = End();
  const Vector3 center = LerpVector(a.center, b.center, factor);
  // Bounds keep half sizes in `extents`, while `FromCenterSize` takes full ones, hence the
  // doubling. Extents of 1 and 3 at factor 0.5 give a size of 4.
  const Vector3 size = LerpVector(a.extents * 2.f, b.extents * 2.f, factor);
  if (!EnableAxis) return Deliver(Bounds::FromCenterSize(center, size));
  const Bounds current = Current();
  // The mask works on whole vectors here: X switches the entire centre and Y the entire size, not
  // single coordinates.
  Deliver(Bounds::FromCenterSize(AxisX() ? center : current.center, AxisY() ? size : current.extents * 2.f));
}
void TweenValueBounds::Reset() {
  TweenerOf::Reset();
  From = Bounds::FromCenterSize({0, 0, 0}, {0, 0, 0});
  To = Bounds::FromCenterSize({0, 0, 0}, {1, 1, 1});
}

void TweenValueBoundsInt::Sample(float factor) {
  const BoundsInt a = Start(), b = End();
  BoundsInt value{LerpVector(a.position, b.position, factor), LerpVector(a.size, b.size, factor)};
  if (EnableAxis) {
    const BoundsInt current = Current();
    // As with Bounds, one axis bit covers all three components of a part.
    if (!AxisX()) value.position = current.position;
    if (!AxisY()) value.size = current.size;
  }
  Deliver(value);
}
void TweenValueBoundsInt::Reset() {
  TweenerOf::Reset();
  From = {{0, 0, 0}, {0, 0, 0}};
  To = {{0, 0, 0}, {1, 1, 1}};
}

void TweenValueRectOffset::Sample(float factor) {
  // A null end raises an error through `Require` before anything is delivered.
  const RectOffset& a = Require(Start().get());
  const RectOffset& b = Require(End().get());
  // All four edges are computed before the masked path writes any, since the current object may be
  // the same one that an end refers to.
  const int left = LerpInt(a.left, b.left, factor), right = LerpInt(a.right, b.right, factor);
  const int top = LerpInt(a.top, b.top, factor), bottom = LerpInt(a.bottom, b.bottom, factor);
  // A new object per sample lets a receiver keep the one it got without seeing it change on the
  // next unmasked sample. The constructor takes left, right, top, bottom.
  if (!EnableAxis) return Deliver(std::make_shared<RectOffset>(left, right, top, bottom));
  // A masked sample edits the current object itself and delivers it.
  std::shared_ptr<RectOffset> current = Current();
  RectOffset& edges = Require(current.get());
  if (AxisX()) edges.left = left;
  if (AxisY()) edges.right = right;
  if (AxisZ()) edges.top = top;
  if (AxisW()) edges.bottom = bottom;
  Deliver(current);
}
void TweenValueRectOffset::Reset() {
  TweenerOf::Reset();
  // Replaces the null pointers left by the base reset, which `Sample` would reject. Each reset
  // makes its own pair, so no two tweeners share these edges.
  From = std::make_shared<RectOffset>(0, 0, 0, 0);
  To = std::make_shared<RectOffset>(1, 1, 1, 1);
}

void TweenValueColor::Sample(float factor) {
  Color value;
  if (ColorMode == Movrakit::ColorMode::Gradient) {
    // From, To and their getters are not consulted in this mode; a null gradient raises an error.
    value = Require(Gradient.get()).Evaluate(factor);
  } else {
    value = Color::LerpUnclamped(Start(), End(), factor);
  }
  // The channels r, g, b, a answer to X, Y, Z, W. With only W on, the colour fades in alpha and
  // keeps its current red, green and blue.
  if (EnableAxis) {
    const Color current = Current();
    if (!AxisX()) value.r = current.r;
    if (!AxisY()) value.g = current.g;
    if (!AxisZ()) value.b = current.b;
    if (!AxisW()) value.a = current.a;
  }
  Deliver(value);
}
void TweenValueColor::Reset() {
  TweenerOf::Reset();
  From = Color::black;
  To = Color::white;
  ColorMode = Movrakit::ColorMode::FromTo;
  // Built once and only ever copied from. Handing out this object itself would let
  // `ReverseFromTo`, which edits a gradient in place, turn the default around for later resets.
  static const Core::Gradient blackToWhite({{Color::black, 0}, {Color::white, 1}}, {{1, 0}, {1, 1}});
  // A gradient of its own is reused in place; one shared with a caller is let go.
  if (Gradient && Gradient.use_count() == 1) {
    *Gradient = blackToWhite;
  } else {
    // Also taken when there is no gradient yet. Assigning through a shared pointer would overwrite
    // the gradient of its other holders.
    Gradient = std::make_shared<Core::Gradient>(blackToWhite);
  }
}
void TweenValueColor::ReverseFromTo() {
  TweenerOf::ReverseFromTo();
  // Done whatever the colour mode is, so that a later switch between the modes still finds both
  // sources reversed.
  if (Gradient) InternalExtension::Reverse(*Gradient);
}

void TweenValueTransform::Sample(float factor) {
  Transform& from = *Start();
  Transform& to = *End();
  Transform& moved = *Current();
  if (Space == SpaceMode::World) {
    // The axis tests are true while the mask is off, so one path serves masked and unmasked
    // samples. All reading is done before the first write, because moving the target could shift a
    // reference transform that is the target itself or its child.
    Vector3 position = moved.Position(), angles = moved.EulerAngles(), scale = moved.LocalScale();
    if (AxisX()) position = LerpVector(from.Position(), to.Position(), factor);
    // Angles are interpolated as plain numbers, not along the shortest turn: 350 to 10 passes
    // through 180 at the midpoint.
    if (AxisY()) angles = LerpVector(from.EulerAngles(), to.EulerAngles(), factor);
    if (AxisZ()) scale = LerpVector(from.LocalScale(), to.LocalScale(), factor);
    // All three parts are written back even if switched off; those get the value read above.
    moved.SetPosition(position);
    moved.SetEulerAngles(angles);
    moved.SetLocalScale(scale);
  } else {
    // An ease that overshoots to 1.1 therefore stops at the end pose in this branch.
    const float t = Mathf::Clamp01(factor);
    Vector3 position = moved.LocalPosition(), angles = moved.LocalEulerAngles(), scale = moved.LocalScale();
    if (AxisX()) position = LerpVector(from.LocalPosition(), to.LocalPosition(), t);
    if (AxisY()) angles = LerpVector(from.LocalEulerAngles(), to.LocalEulerAngles(), t);
    if (AxisZ()) scale = LerpVector(from.LocalScale(), to.LocalScale(), t);
    moved.SetLocalPosition(position);
    moved.SetLocalEulerAngles(angles);
    moved.SetLocalScale(scale);
  }
}
void TweenValueTransform::Reset() {
  TweenerOf::Reset();
  // There is no default pose: both references, or getters for them, must be supplied before
  // sampling.
  From = nullptr;
  To = nullptr;
}

// `#Kind` makes the class name the registered name, so renaming a class renames its type as well.
// From, To and the axis fields come with the `TweenerOf<V>` base. A value type with a bare comma
// in its name would split into two macro arguments.
#define MOVRA_DESCRIBE_KIND(Kind, V) \
  void Describe(TypeBuilder<Kind>& type) { type.Name(#Kind, "Zyn.Movrakit").Module("Zyn").Base<TweenerOf<V>>(); }
MOVRA_DESCRIBE_KIND(TweenValueBoolean, bool)
MOVRA_DESCRIBE_KIND(TweenValueInteger, int32_t)
MOVRA_DESCRIBE_KIND(TweenValueLong, int64_t)
MOVRA_DESCRIBE_KIND(TweenValueFloat, float)
MOVRA_DESCRIBE_KIND(TweenValueDouble, double)
MOVRA_DESCRIBE_KIND(TweenValueVector2, Vector2)
MOVRA_DESCRIBE_KIND(TweenValueVector3, Vector3)
MOVRA_DESCRIBE_KIND(TweenValueVector4, Vector4)
MOVRA_DESCRIBE_KIND(TweenValueVector2Int, Vector2Int)
MOVRA_DESCRIBE_KIND(TweenValueVector3Int, Vector3Int)
MOVRA_DESCRIBE_KIND(TweenValueQuaternion, Quaternion)
MOVRA_DESCRIBE_KIND(TweenValueRect, Rect)
MOVRA_DESCRIBE_KIND(TweenValueRectInt, RectInt)
MOVRA_DESCRIBE_KIND(TweenValueBounds, Bounds)
MOVRA_DESCRIBE_KIND(TweenValueBoundsInt, BoundsInt)
MOVRA_DESCRIBE_KIND(TweenValueRectOffset, std::shared_ptr<RectOffset>)
MOVRA_DESCRIBE_KIND(TweenValueTransform, Ref<Transform>)
#undef MOVRA_DESCRIBE_KIND

void Describe(TypeBuilder<TweenValueColor>& type) {
  // Written out rather than through the macro because this kind adds two fields of its own.
  type.Name("TweenValueColor", "Zyn.Movrakit")
      .Module("Zyn")
      .Base<TweenerOf<Color>>()
      .Field("ColorMode", &TweenValueColor::ColorMode)
      .Field("Gradient", &TweenValueColor::Gradient);
}

void Describe(TypeBuilder<RectOffset>& type) {
  type.Name("RectOffset", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

}  // namespace Zyn::Movrakit
