#pragma once

// Small operations that tweeners share.

#include "core/maths/curve.h"
#include "core/maths/gradient.h"
#include "core/maths/rect.h"
#include "core/maths/vector3.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit::InternalExtension {

/// Mirrors a gradient in time: each key keeps its colour or alpha and moves from t to 1 - t.
void Reverse(Gradient& gradient);
/// Mirrors a curve in time: a key (t, v, in a, out b) becomes (1 - t, v, in -b, out -a), with default weights.
AnimationCurve& Reverse(AnimationCurve& curve);
/// `center` plus the rotation of the Euler angles `rotation` (degrees) applied to `point - center`.
Vector3 Rotate(Vector3 point, Vector3 center, Vector3 rotation);
/// The renderer's shared material at `materialIndex`; null outside 0 .. count - 1.
Ref<Material> GetMaterial(const Renderer& renderer, int materialIndex);
/// The rectangle shrunk (grown) by `size` on every side.
Rect Reduce(Rect rect, float size);
Rect Expand(Rect rect, float size);

}  // namespace Zyn::Movrakit::InternalExtension
