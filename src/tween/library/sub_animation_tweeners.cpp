/*
 * Forwards the steps of a tweener (prepare, write, stop) to the animation held by another player.
 * The busy_ flag is shared by all three, so a call that comes back through a cycle of players
 * returns at once.
 */
#include "tween/library/sub_animation_tweeners.h"

namespace Zyn::Movrakit {

// Gives null for the player that owns this tweener and for a player without an animation. The
// pointer is borrowed: the player keeps ownership.
TweenAnimation* TweenSubAnimation::Nested() const {
  MovraPlayer& player = Target();
  TweenAnimation* own = Animation();
  if (own && own->TweenPlayer.Get() == &player) return nullptr;
  return player.Animation.get();
}

float TweenSubAnimation::Value() const {
  const TweenAnimation* nested = Nested();
  return nested ? nested->NormalizedProgress() : 0.f;
}

void TweenSubAnimation::SetValue(const float& value) {
  TweenAnimation* nested = Nested();
  if (!nested || busy_) return;
  busy_ = true;
  try {
    nested->SetNormalizedProgressValue(value);
    nested->Sample(value);
  } catch (...) {
    // Cleared before the exception travels on; a flag left set would turn each later call into a
    // no-op.
    busy_ = false;
    throw;
  }
  busy_ = false;
}

void TweenSubAnimation::PreSample() {
  TweenValueFloat::PreSample();
  TweenAnimation* nested = Nested();
  if (!nested || busy_) return;
  busy_ = true;
  // Marked before the nested preparation starts, so that it already runs as a sub-animation.
  nested->IsSubAnimation = true;
  try {
    nested->PreSample();
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
}

void TweenSubAnimation::StopSample() {
  // The cast gives null for a missing player, and the ownership test from Nested is repeated on
  // its result.
  auto* player = dynamic_cast<MovraPlayer*>(TargetObject());
  if (!player || busy_) return;
  TweenAnimation* own = Animation();
  if (own && own->TweenPlayer.Get() == player) return;
  if (!player->Animation) return;
  busy_ = true;
  player->Animation->StopSample();
  busy_ = false;
}

void TweenRemark::Reset() {
  TweenValueFloat::Reset();
  Remark.clear();
  StoredValue = 0;
}

void Describe(TypeBuilder<TweenSubAnimation>& type) { DescribeTweener<TweenValueFloat>(type, "TweenSubAnimation"); }

void Describe(TypeBuilder<TweenRemark>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenRemark");
  type.Field("Remark", &TweenRemark::Remark);
}

}  // namespace Zyn::Movrakit
