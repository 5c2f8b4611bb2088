#include "ui/widgets/scroll.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void Scroll::OnFrame() {
  auto* renderer = Owner().GetComponent<Engine::Renderer>();
  if (!renderer) return;
  const Core::Ref<Engine::Material> material = renderer->Material();
  if (!material) return;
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
