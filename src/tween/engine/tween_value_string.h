#pragma once

// The text kind: the end text types in at the front while the start text shrinks behind it. At factor f (clamped to
// 0..1) a sample is the end text's prefix showing f of it, followed by the start text's prefix showing 1 - f.

#include <string>
#include <string_view>

#include "tween/engine/tweener_of.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

class TweenValueString : public TweenerOf<std::string> {
 public:
  /// Tags count as no characters and are copied whole.
  bool RichText = true;

  /// One sample's text.
  std::string Evaluate(std::string_view from, std::string_view to, float factor) const;
  void Sample(float factor) override;
  /// The typed layer's reset, then both texts empty and rich text on.
  void Reset() override;
  /// Whether the rich-text switch is offered for setting; a tweener that takes it from its target says false.
  virtual bool ShowRichText() const { return true; }

  REFLECT(TweenValueString);
};

}  // namespace Zyn::Movrakit
