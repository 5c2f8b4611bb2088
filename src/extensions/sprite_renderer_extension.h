#pragma once

// Replacing one channel of a sprite renderer's tint, unclamped. Each returns the sprite renderer. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::SpriteRendererExtension {

SpriteRenderer& SetColorR(SpriteRenderer& spriteRenderer, float red);
SpriteRenderer& SetColorG(SpriteRenderer& spriteRenderer, float green);
SpriteRenderer& SetColorB(SpriteRenderer& spriteRenderer, float blue);
SpriteRenderer& SetColorA(SpriteRenderer& spriteRenderer, float alpha);

}  // namespace Zyn::Extension::SpriteRendererExtension
