/*
 * Connects the core's clock and time zone to the engine's environment, then goes through the
 * scene, asset, audio, render, physics and interface types. A static flag lets the work run once
 * per process.
 */
#include "engine/initialize.h"

#include "core/time/clock.h"
#include "core/time/time_zone.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_step.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/event_binding.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/environment.h"
#include "engine/ui/register_ui_types.h"

namespace Engine {

void Initialize() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within it returns at once.
  done = true;
  Clock::SetSource([] { return Environment::UtcNowTicks(); });
  // The offset is asked for a given UTC moment, because a zone's offset can change over the year.
  TimeZone::SetSource([](DateTime utc) { return TimeSpan(Environment::LocalOffsetTicks(utc.Ticks())); });
  Type::Of<SceneObject>();
  Type::Of<Scene>();
  Type::Of<Component>();
  ComponentClasses::Register<Transform>();
  ComponentClasses::Register<Behaviour>();
  Type::Of<EventBinding>();
  Type::Of<Asset>();
  Type::Of<TextAsset>();
  Type::Of<Template>();
  RegisterAudioTypes();
  RegisterRenderTypes();
  RegisterPhysicsTypes();
  InstallPhysicsStep();
  RegisterUiTypes();
}

}  // namespace Engine
