/*
 * Gives a reset blend-shape tween its weight range and registers its shape index.
 */
#include "tween/library/render_tweeners.h"

namespace Zyn::Movrakit {

void TweenBlendShapeWeight::Reset() {
  TweenValueFloat::Reset();
  // Set after the base reset, so these ends replace whatever it left there.
  From = 0;
  To = 100;
  BlendShapeIndex = -1;
}

void Describe(TypeBuilder<TweenBlendShapeWeight>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenBlendShapeWeight");
  type.Field("BlendShapeIndex", &TweenBlendShapeWeight::BlendShapeIndex);
}

#include "tween/library/tweener_rows_describe.h"

#include "tween/library/render_tweeners.def"

}  // namespace Zyn::Movrakit
