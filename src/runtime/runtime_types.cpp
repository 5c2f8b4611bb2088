/*
 * Registers the runtime's component classes, then its start-up hooks, in one function guarded by a
 * flag. The headers above are needed because each class is named as a template argument or through
 * its Init function.
 */
#include "runtime/runtime_types.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "runtime/async/task_queue.h"
#include "runtime/async/vessa_thread.h"
#include "runtime/audio/audio_agent.h"
#include "runtime/audio/audio_group.h"
#include "runtime/audio/audio_manager.h"
#include "runtime/audio/audio_player.h"
#include "runtime/audio/audio_volume_slider.h"
#include "runtime/events/event_manager.h"
#include "runtime/events/mono_listener.h"
#include "runtime/particle/particle_spawner.h"
#include "runtime/particle/real_time_particle.h"
#include "runtime/particle/rewind_particle.h"
#include "runtime/physical/collider_listener.h"
#include "runtime/physical/collision_listener.h"
#include "runtime/physical/revolution.h"
#include "runtime/pool/pool_manager.h"
#include "runtime/timers/delay.h"
#include "runtime/timers/timer.h"
#include "runtime/ui/atlas.h"
#include "runtime/ui/click_on_listener.h"
#include "runtime/ui/empty_4_raycast.h"
#include "runtime/ui/text_bold.h"
#include "runtime/ui/text_spacing.h"
#include "runtime/ui/type_writer_effect.h"
#include "runtime/ui/ui_event_listener.h"
#include "runtime/ui/ui_gradient.h"
#include "runtime/ui/ui_grey.h"

namespace Zyn::Runtime {

void RegisterTypes() {
  // The flag lasts for the whole process and is a plain bool without a lock, so calls from several
  // threads must not overlap.
  static bool registered = false;
  if (registered) return;
  // Set before the work, not after it: a nested call returns at once, and a call that leaves by an
  // exception is not repeated by the next one.
  registered = true;
  // The list is written by hand, so a new component class needs its own line here as well as its
  // header above.
  ComponentClasses::Register<Events::EventManager>();
  ComponentClasses::Register<Events::MonoListener>();
  ComponentClasses::Register<Async::VessaThread>();
  ComponentClasses::Register<Async::AsyncTaskManager>();
  // Registering the class makes no pool manager, and no hook below does so for it.
  ComponentClasses::Register<Pool::PoolManager>();
  ComponentClasses::Register<Timers::Delay>();
  ComponentClasses::Register<Media::Audio::AudioManager>();
  ComponentClasses::Register<Media::Audio::AudioGroup>();
  ComponentClasses::Register<Media::Audio::AudioAgent>();
  ComponentClasses::Register<Media::Audio::AudioPlayer>();
  ComponentClasses::Register<Media::Audio::AudioVolumeSlider>();
  ComponentClasses::Register<Physical::Revolution>();
  ComponentClasses::Register<Physical::ColliderListener>();
  ComponentClasses::Register<Physical::ColliderListener2D>();
  ComponentClasses::Register<Physical::CollisionListener>();
  ComponentClasses::Register<Physical::CollisionListener2D>();
  ComponentClasses::Register<Particle::ParticleSpawner>();
  ComponentClasses::Register<Particle::ParticleScaler>();
  ComponentClasses::Register<Particle::RealTimeParticle>();
  ComponentClasses::Register<Particle::RewindParticle>();
  ComponentClasses::Register<Timers::Timer>();
  ComponentClasses::Register<UI::UIEventListener>();
  ComponentClasses::Register<UI::ClickOnListener>();
  ComponentClasses::Register<UI::Empty4Raycast>();
  ComponentClasses::Register<UI::UIGradient>();
  ComponentClasses::Register<UI::TextBold>();
  ComponentClasses::Register<UI::TextSpacing>();
  ComponentClasses::Register<UI::TypeWriterEffect>();
  // The atlas type goes through Type::Of, not the component list, and the returned value is
  // dropped: the call is made only for its effect.
  Type::Of<UI::Atlas::Atlas>();
  // The hooks are passed as function addresses, so no Init runs during this call. That is why
  // RegisterTypes has to come before the engine reaches these start-up phases.
  Startup::Register(Startup::When::BeforeFirstScene, &Events::EventManager::Init);
  Startup::Register(Startup::When::BeforeFirstScene, &Async::VessaThread::Init);
  Startup::Register(Startup::When::BeforeFirstScene, &Media::Audio::AudioManager::Init);
  Startup::Register(Startup::When::BeforeFirstScene, &UI::UIEventListener::Init);
  // The one hook here for the phase after the first scene; the four above are for the phase before
  // it.
  Startup::Register(Startup::When::AfterFirstScene, &UI::UIGrey::Init);
}

}  // namespace Zyn::Runtime
