/*
 * Holds the one set of scene-wide look values as static members and puts their defaults back on
 * request. Code reads and writes the members directly, so a new value is neither checked nor
 * clamped here.
 */
#include "engine/render/render_settings.h"

#include "engine/render/material.h"

namespace Engine {

bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::Linear;
Color RenderSettings::fogColor{0.72f, 0.88f, 0.96f, 1};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 40;
float RenderSettings::fogEndDistance = 160;
AmbientMode RenderSettings::ambientMode = AmbientMode::Trilight;
Color RenderSettings::ambientLight{0.56f, 0.65f, 0.80f, 1};
Color RenderSettings::ambientEquatorColor{0.50f, 0.53f, 0.58f, 1};
Color RenderSettings::ambientGroundColor{0.40f, 0.36f, 0.33f, 1};
float RenderSettings::ambientIntensity = 1;
Ref<Material> RenderSettings::skybox;
Ref<Light> RenderSettings::sun;
float RenderSettings::shadowDistance = 70;
int RenderSettings::shadowResolution = 2048;

// Repeats the initialisers above by hand: a default changed there must change here too, and in the
// fields of RenderSettingsAsset, which carry the same numbers. A setting missing here would keep
// its last value across a reset.
void RenderSettings::Reset() {
  fog = false;
  fogMode = FogMode::Linear;
  fogColor = {0.72f, 0.88f, 0.96f, 1};
  fogDensity = 0.01f;
  fogStartDistance = 40;
  fogEndDistance = 160;
  ambientMode = AmbientMode::Trilight;
  ambientLight = {0.56f, 0.65f, 0.80f, 1};
  ambientEquatorColor = {0.50f, 0.53f, 0.58f, 1};
  ambientGroundColor = {0.40f, 0.36f, 0.33f, 1};
  ambientIntensity = 1;
  skybox = nullptr;
  sun = nullptr;
  shadowDistance = 70;
  shadowResolution = 2048;
}

}  // namespace Engine
