#pragma once

// A light. The renderer lights the scene with directional lights: the sun (RenderSettings::sun, or the brightest
// enabled directional light) casts the shadows, and up to three more directional lights add their colour. Point and
// spot lights keep their settings but add nothing yet.

#include <cstdint>
#include <vector>

#include "core/maths/color.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightType : uint8_t { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : uint8_t { None = 0, Hard = 1, Soft = 2 };
REFLECT_ENUM(LightType, Spot, Directional, Point);
REFLECT_ENUM(LightShadows, None, Hard, Soft);

class Light : public Component {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  LightShadows shadows = LightShadows::Soft;
  /// How dark shadows are: 0 none, 1 only ambient light in the shadow.
  float shadowStrength = 0.75f;
  /// Pushes shadow tests away from surfaces, in shadow-map texels, against acne.
  float shadowBias = 1;
  float shadowNormalBias = 1;
  int cullingMask = -1;

  /// Every enabled light in a live object, in the order they were enabled.
  static std::vector<Light*> All();
  /// The light that casts the shadows this frame; null when there is no enabled directional light.
  static Light* Sun();

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Light);

 private:
  int listIndex_ = -1;
};

}  // namespace Engine
