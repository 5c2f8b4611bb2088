#pragma once

// The scene-wide look written as content: a settings asset with every value of RenderSettings, and the component
// that puts one into effect when its object is enabled (a scene holds one on an object of its own).
//
//   class: RenderSettingsAsset
//   fog: true
//   fogColor: [0.7, 0.85, 0.95]
//   ambientSkyColor: "#8FA6CC"
//   skyTopColor: [0.3, 0.6, 0.95]
//   shadowDistance: 50
//
// Fields left out keep RenderSettings' defaults. Without a `skybox` material the sky is the gradient of the three sky
// colours, drawn with a material the asset owns. Main thread only.

#include <memory>

#include "core/maths/color.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/assets/asset.h"
#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;

class RenderSettingsAsset : public Asset {
 public:
  RenderSettingsAsset();
  ~RenderSettingsAsset() override;

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.72f, 0.88f, 0.96f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 40;
  float fogEndDistance = 160;

  AmbientMode ambientMode = AmbientMode::Trilight;
  /// Flat ambient's colour, and trilight's colour from above.
  Color ambientSkyColor{0.56f, 0.65f, 0.80f, 1};
  Color ambientEquatorColor{0.50f, 0.53f, 0.58f, 1};
  Color ambientGroundColor{0.40f, 0.36f, 0.33f, 1};
  float ambientIntensity = 1;

  /// A sky material of the content's own; null draws the gradient below.
  Ref<Material> skybox;
  Color skyTopColor{0.30f, 0.62f, 0.95f, 1};
  Color skyHorizonColor{0.78f, 0.92f, 1.0f, 1};
  Color skyBottomColor{0.55f, 0.80f, 0.88f, 1};
  /// How sharply the horizon colour gives way to the top and bottom (above 0).
  float skyExponent = 0.6f;

  float shadowDistance = 70;
  /// Kept within 512..4096 when applied.
  int shadowResolution = 2048;

  /// Copies every value into RenderSettings (its `sun` is left alone). The gradient material lives as long as this
  /// asset.
  void Apply();

  REFLECT(RenderSettingsAsset);

 private:
  std::shared_ptr<Material> gradient_;
};

/// Puts `settings` into effect when enabled; `Apply()` does it again (after code changed the asset, say).
class SceneLighting : public Component {
 public:
  Ref<RenderSettingsAsset> settings;

  void Apply();
  void OnEnable() override { Apply(); }

  REFLECT(SceneLighting);
};

}  // namespace Engine
