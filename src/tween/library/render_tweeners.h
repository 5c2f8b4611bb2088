#pragma once

// Tweeners over cameras, lights, the scene's fog and ambient colours, sprite, line and trail renderers and the blend
// shapes of skinned meshes. Each reads its property at that moment and writes it; the fog and ambient tweeners have no
// target and change the whole scene. The one-line classes come from render_tweeners.def.

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tween/library/bound_field.h"

namespace Zyn::Movrakit {

/// The weight of the blend shape at BlendShapeIndex; Reset runs it from 0 to 100 with the index -1, which must be set
/// before the tween plays.
class TweenBlendShapeWeight final : public Fluent<TweenBlendShapeWeight, TweenValueFloat, Engine::SkinnedMeshRenderer> {
 public:
  int BlendShapeIndex = -1;
  float Value() const override { return Target().GetBlendShapeWeight(BlendShapeIndex); }
  void SetValue(const float& value) override { Target().SetBlendShapeWeight(BlendShapeIndex, value); }
  TweenBlendShapeWeight& SetBlendShapeIndex(int index) { return BlendShapeIndex = index, *this; }
  void Reset() override;
  REFLECT(TweenBlendShapeWeight);
};

#include "tween/library/tweener_rows_declare.h"

#include "tween/library/render_tweeners.def"

}  // namespace Zyn::Movrakit
