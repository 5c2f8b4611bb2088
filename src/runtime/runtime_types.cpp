#include "runtime/runtime_types.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "runtime/async/task_queue.h"
#include "runtime/async/vessa_thread.h"
#include "runtime/events/event_manager.h"
#include "runtime/events/mono_listener.h"
#include "runtime/pool/pool_manager.h"
#include "runtime/timers/delay.h"
#include "runtime/timers/timer.h"

namespace Zyn::Runtime {

void RegisterTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  ComponentClasses::Register<Events::EventManager>();
  ComponentClasses::Register<Events::MonoListener>();
  ComponentClasses::Register<Async::VessaThread>();
  ComponentClasses::Register<Async::AsyncTaskManager>();
  ComponentClasses::Register<Pool::PoolManager>();
  ComponentClasses::Register<Timers::Delay>();
  ComponentClasses::Register<Timers::Timer>();
  Startup::Register(Startup::When::BeforeFirstScene, &Events::EventManager::Init);
  Startup::Register(Startup::When::BeforeFirstScene, &Async::VessaThread::Init);
}

}  // namespace Zyn::Runtime
