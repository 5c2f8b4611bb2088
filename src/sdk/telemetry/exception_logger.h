#pragma once

// Turns every exception in the engine's log (an exception a hook threw, or one logged) into an exception record for
// the publisher SDK: it writes "VessaException: " + message + "\n" + stack trace to the log as a plain message and
// raises TrackingPointUtil::RecordException. Other kinds of entry are left alone.
//
// It listens from its creation to its destruction and keeps its object across scene loads; a scene places it. An
// exception may be logged on any thread: the record is made on the main thread, at the next frame. A record that
// fails is logged as an error, which is no exception entry, and what is logged while a record is made is not recorded
// again, so the logger never feeds itself.

#include "engine/scene/behaviour.h"
#include "engine/system/log.h"

class ExceptionLogger final : public Engine::Behaviour {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  REFLECT(ExceptionLogger);

 private:
  Engine::Log::HookToken hook_;
};
