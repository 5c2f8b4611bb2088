/*
 * Builds a text sample from two complementary prefixes, end text first, and delivers it to the
 * tweener's value.
 */
#include "tween/engine/tween_value_string.h"

#include "core/maths/mathf.h"
#include "tween/engine/string_lerp_util.h"

namespace Zyn::Movrakit {

std::string TweenValueString::Evaluate(std::string_view from, std::string_view to, float factor) const {
  // Clamping keeps an overshooting ease within the texts: 1.2 becomes 1. At 0.25, "ABCD" over
  // "wxyz" gives "A" followed by "wxy".
  const float f = Mathf::Clamp01(factor);
  std::string text = StringLerpUtil::Lerp(to, f, RichText);
  text += StringLerpUtil::Lerp(from, 1 - f, RichText);
  return text;
}

void TweenValueString::Sample(float factor) { Deliver(Evaluate(Start(), End(), factor)); }

void TweenValueString::Reset() {
  // The qualified call runs the base version; an unqualified one would recurse.
  TweenerOf::Reset();
  From.clear();
  To.clear();
  RichText = true;
}

void Describe(TypeBuilder<TweenValueString>& type) {
  type.Name("TweenValueString", "Zyn.Movrakit")
      .Module("Zyn")
      .Base<TweenerOf<std::string>>()
      .Field("RichText", &TweenValueString::RichText);
}

}  // namespace Zyn::Movrakit
