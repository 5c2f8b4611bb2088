/*
 * Keeps one process-wide list of enabled lights and picks the one that casts shadows. OnEnable and
 * OnDisable add to and remove from the list, with each light carrying its own place in listIndex_;
 * All and Sun read the list back. Describe registers the settings but not listIndex_, which is
 * run-time state.
 */
#include "engine/render/light.h"

#include "engine/render/enabled_list.h"
#include "engine/render/render_settings.h"

namespace Engine {

namespace {

EnabledList<Light>& Lights() {
  // Never destroyed, so a light that dies during program exit still finds the list.
  static auto* list = new EnabledList<Light>;
  return *list;
}

}  // namespace

Light::Light() = default;
Light::~Light() { Lights().Remove(listIndex_); }

void Light::OnEnable() { Lights().Add(this, listIndex_); }
void Light::OnDisable() { Lights().Remove(listIndex_); }

std::vector<Light*> Light::All() {
  return Lights().Items([](Light& light) -> int& { return light.listIndex_; });
}

Light* Light::Sun() {
  if (Light* chosen = RenderSettings::sun.Get(); chosen && chosen->IsActiveAndEnabled()) return chosen;
  Light* best = nullptr;
  for (Light* light : All()) {
    if (light->type != LightType::Directional) continue;
    // Strictly greater, so the earlier of two equal lights stays. White at intensity 1 beats a
    // grayscale of 0.4 at intensity 2 (0.8).
    if (!best || light->intensity * light->color.Grayscale() > best->intensity * best->color.Grayscale()) best = light;
  }
  return best;
}

void Describe(TypeBuilder<Light>& type) {
  type.Name("Light", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("shadowBias", &Light::shadowBias)
      .Field("shadowNormalBias", &Light::shadowNormalBias)
      .Field("cullingMask", &Light::cullingMask);
}

}  // namespace Engine
