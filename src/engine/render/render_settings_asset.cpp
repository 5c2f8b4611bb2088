/*
 * Puts a settings asset into effect by copying it over the global RenderSettings, and describes
 * the asset and its component for reflection. Enabling a SceneLighting leads to the asset's Apply;
 * as every Apply writes the same statics, the last one to run wins.
 */
#include "engine/render/render_settings_asset.h"

#include <algorithm>

#include "engine/render/material.h"

namespace Engine {

RenderSettingsAsset::RenderSettingsAsset() = default;
RenderSettingsAsset::~RenderSettingsAsset() = default;

void RenderSettingsAsset::Apply() {
  RenderSettings::fog = fog;
  RenderSettings::fogMode = fogMode;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogDensity = fogDensity;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
  RenderSettings::ambientMode = ambientMode;
  RenderSettings::ambientLight = ambientSkyColor;
  RenderSettings::ambientEquatorColor = ambientEquatorColor;
  RenderSettings::ambientGroundColor = ambientGroundColor;
  RenderSettings::ambientIntensity = ambientIntensity;
  RenderSettings::shadowDistance = shadowDistance;
  // Clamps only the copy: 300 takes effect as 512 and 8000 as 4096, while the asset's own field
  // keeps what was written.
  RenderSettings::shadowResolution = std::clamp(shadowResolution, 512, 4096);
  // The content's own material wins; the early return leaves the sky colours and exponent unused
  // and makes no gradient.
  if (skybox) {
    RenderSettings::skybox = skybox;
    return;
  }
  // Made on the first Apply that needs it and reused after that, so applying again recolours the
  // same material. The asset keeps ownership and RenderSettings is handed the bare pointer.
  if (!gradient_) gradient_ = std::make_shared<Material>("Skybox/Gradient");
  gradient_->SetColor("_TopColor", skyTopColor);
  gradient_->SetColor("_HorizonColor", skyHorizonColor);
  gradient_->SetColor("_BottomColor", skyBottomColor);
  gradient_->SetFloat("_Exponent", skyExponent);
  RenderSettings::skybox = gradient_.get();
}

void SceneLighting::Apply() {
  // With no asset set, RenderSettings stays as it was.
  if (RenderSettingsAsset* asset = settings.Get()) asset->Apply();
}

// gradient_ is left out, being rebuilt from the sky fields by Apply.
void Describe(TypeBuilder<RenderSettingsAsset>& type) {
  using A = RenderSettingsAsset;
  type.Name("RenderSettingsAsset", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Field("fog", &A::fog)
      .Field("fogMode", &A::fogMode)
      .Field("fogColor", &A::fogColor)
      .Field("fogDensity", &A::fogDensity)
      .Field("fogStartDistance", &A::fogStartDistance)
      .Field("fogEndDistance", &A::fogEndDistance)
      .Field("ambientMode", &A::ambientMode)
      .Field("ambientSkyColor", &A::ambientSkyColor)
      .Field("ambientEquatorColor", &A::ambientEquatorColor)
      .Field("ambientGroundColor", &A::ambientGroundColor)
      .Field("ambientIntensity", &A::ambientIntensity)
      .Field("skybox", &A::skybox)
      .Field("skyTopColor", &A::skyTopColor)
      .Field("skyHorizonColor", &A::skyHorizonColor)
      .Field("skyBottomColor", &A::skyBottomColor)
      .Field("skyExponent", &A::skyExponent)
      .Field("shadowDistance", &A::shadowDistance)
      .Field("shadowResolution", &A::shadowResolution)
      .Method("Apply", &A::Apply);
}

void Describe(TypeBuilder<SceneLighting>& type) {
  type.Name("SceneLighting", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("settings", &SceneLighting::settings)
      .Method("Apply", &SceneLighting::Apply);
}

}  // namespace Engine
