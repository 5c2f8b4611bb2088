/*
 * Reads and writes a transform's position, rotation and Euler angles in the space the tweener is
 * set to. Value and SetValue test Space in the same way, so a value read can be written back
 * unchanged as long as Space stays the same between them.
 */
#include "tween/library/transform_tweeners.h"

namespace Zyn::Movrakit {

Vector3 TweenPosition::Value() const {
  const Transform& target = Target();
  return Space == SpaceMode::World ? target.Position() : target.LocalPosition();
}

// Any mode other than World takes the local branch, here and in the other accessors.
void TweenPosition::SetValue(const Vector3& value) {
  if (Space == SpaceMode::World) {
    Target().SetPosition(value);
  } else {
    Target().SetLocalPosition(value);
  }
}

Quaternion TweenRotation::Value() const {
  const Transform& target = Target();
  return Space == SpaceMode::World ? target.Rotation() : target.LocalRotation();
}

void TweenRotation::SetValue(const Quaternion& value) {
  if (Space == SpaceMode::World) {
    Target().SetRotation(value);
  } else {
    Target().SetLocalRotation(value);
  }
}

Vector3 TweenEulerAngles::Value() const {
  const Transform& target = Target();
  return Space == SpaceMode::World ? target.EulerAngles() : target.LocalEulerAngles();
}

void TweenEulerAngles::SetValue(const Vector3& value) {
  if (Space == SpaceMode::World) {
    Target().SetEulerAngles(value);
  } else {
    Target().SetLocalEulerAngles(value);
  }
}

void Describe(TypeBuilder<TweenPosition>& type) { DescribeTweener<TweenValueVector3>(type, "TweenPosition"); }
void Describe(TypeBuilder<TweenRotation>& type) { DescribeTweener<TweenValueQuaternion>(type, "TweenRotation"); }
void Describe(TypeBuilder<TweenEulerAngles>& type) { DescribeTweener<TweenValueVector3>(type, "TweenEulerAngles"); }
// Only the description is needed here, since Bound is given the scale's getter and setter as
// template arguments.
void Describe(TypeBuilder<TweenScale>& type) { DescribeTweener<TweenValueVector3>(type, "TweenScale"); }

}  // namespace Zyn::Movrakit
