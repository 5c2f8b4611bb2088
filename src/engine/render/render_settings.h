#pragma once

// The scene-wide look: ambient light, fog, the sky and shadow quality. One set for the whole game; a scene's content
// sets it when it loads. Main thread only.

#include <memory>

#include "core/maths/color.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/fwd.h"

namespace Engine {

class Material;
class Light;

enum class FogMode : uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
/// Flat: `ambientLight` everywhere. Trilight: `ambientSkyColor` from above, `ambientEquatorColor` from the side and
/// `ambientGroundColor` from below, blended by the surface's normal.
enum class AmbientMode : uint8_t { Trilight = 1, Flat = 3 };
REFLECT_ENUM(FogMode, Linear, Exponential, ExponentialSquared);
REFLECT_ENUM(AmbientMode, Trilight, Flat);

class RenderSettings {
 public:
  static bool fog;
  static FogMode fogMode;
  static Color fogColor;
  static float fogDensity;
  /// Linear fog, in world units from the camera.
  static float fogStartDistance;
  static float fogEndDistance;

  static AmbientMode ambientMode;
  static Color ambientLight;  // also the sky colour of trilight ambient
  static Color ambientEquatorColor;
  static Color ambientGroundColor;
  static float ambientIntensity;

  /// The sky material ("Skybox/Gradient"), drawn by cameras that clear to the sky; null draws the default gradient.
  static Ref<Material> skybox;
  /// The light that casts the shadows; null takes the brightest enabled directional light.
  static Ref<Light> sun;

  /// Shadows reach this far from the camera (world units); the shadow map's side in texels (512 to 4096).
  static float shadowDistance;
  static int shadowResolution;

  /// Trilight ambient's sky colour: the same as `ambientLight`.
  static Color AmbientSkyColor() { return ambientLight; }
  static void SetAmbientSkyColor(const Color& color) { ambientLight = color; }
  /// Back to the defaults: a bright daylight look with light fog.
  static void Reset();
};

}  // namespace Engine
