/*
 * Computes the texture offset afresh each frame from the elapsed game time, and does nothing while
 * there is no renderer or material.
 */
#include "ui/widgets/scroll.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void Scroll::OnFrame() {
  auto* renderer = Owner().GetComponent<Engine::Renderer>();
  if (!renderer) return;
  const Core::Ref<Engine::Material> material = renderer->Material();
  if (!material) return;
  // A scrolled texture tiles: past its edge it starts again.
  if (const Core::Ref<Engine::Texture> texture = material->MainTexture())
    texture->wrapMode = Engine::TextureWrapMode::Repeat;
  // Nothing is accumulated, so the frame rate cannot make the scroll drift. At 3 seconds a speed
  // of 0.5 gives 1.5, which looks like 0.5 on a tiling texture.
  const float t = Engine::Time::GameTime();
  material->SetMainTextureOffset({t * ScrollX, t * ScrollY});
}

void Describe(Core::TypeBuilder<Scroll>& type) {
  type.Name("Scroll")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("ScrollX", &Scroll::ScrollX)
      .Field("ScrollY", &Scroll::ScrollY);
}
