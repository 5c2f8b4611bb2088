/*
 * Each setter writes one component of the renderer's colour in place, leaves the other three as
 * they are, and returns the same reference, so several channels can be set in one expression.
 */
#include "extensions/sprite_renderer_extension.h"

namespace Zyn::Extension::SpriteRendererExtension {

SpriteRenderer& SetColorR(SpriteRenderer& spriteRenderer, float red) {
  spriteRenderer.color.r = red;
  return spriteRenderer;
}
SpriteRenderer& SetColorG(SpriteRenderer& spriteRenderer, float green) {
  spriteRenderer.color.g = green;
  return spriteRenderer;
}
SpriteRenderer& SetColorB(SpriteRenderer& spriteRenderer, float blue) {
  spriteRenderer.color.b = blue;
  return spriteRenderer;
}
SpriteRenderer& SetColorA(SpriteRenderer& spriteRenderer, float alpha) {
  spriteRenderer.color.a = alpha;
  return spriteRenderer;
}

}  // namespace Zyn::Extension::SpriteRendererExtension
