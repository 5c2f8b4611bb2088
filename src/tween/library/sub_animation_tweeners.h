#pragma once

// Two tweeners that animate no component property. A sub-animation scrubs the animation of another player by
// normalised progress, so that a whole composed animation takes a place on the time line of a larger one: reversing
// the outer animation plays the nested one backward, and the nested tweeners restore what they change when the outer
// animation is dropped. A remark is an inert, labelled entry that takes part in timing and writes nothing.

#include <string>

#include "tween/engine/fluent.h"
#include "tween/engine/movra_player.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

/// Never drives its own animation (a target that is the player owning this tweener's animation), and never re-enters
/// itself when players nest each other in a cycle: the inner pass then leaves the outer animation as it is.
class TweenSubAnimation final : public Fluent<TweenSubAnimation, TweenValueFloat, MovraPlayer> {
 public:
  /// The nested animation's normalised progress.
  float Value() const override;
  void SetValue(const float& value) override;
  /// The float layer's preparation, then the nested animation marked nested and prepared.
  void PreSample() override;
  /// The nested animation's tweeners put back what they changed; nothing when the player is gone.
  void StopSample() override;
  REFLECT(TweenSubAnimation);

 private:
  TweenAnimation* Nested() const;
  bool busy_ = false;
};

class TweenRemark final : public Fluent<TweenRemark, TweenValueFloat> {
 public:
  std::string Remark;
  float StoredValue = 0;

  bool SupportTarget() const override { return false; }
  bool SupportFromTo() const override { return false; }
  bool SupportSetCurrentValue() const override { return false; }
  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override { StoredValue = value; }
  void Sample(float) override {}
  /// The float layer's reset, the note cleared.
  void Reset() override;
  REFLECT(TweenRemark);
};

}  // namespace Zyn::Movrakit
