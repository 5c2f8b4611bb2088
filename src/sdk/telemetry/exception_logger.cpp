#include "sdk/telemetry/exception_logger.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/worker_tasks.h"
#include "sdk/telemetry/tracking_point_util.h"

namespace {

// Set on the main thread while a record is being made.
thread_local bool recording = false;

void Report(const Core::Ref<ExceptionLogger>& logger, const std::string& message, const Engine::StackTrace& trace) {
  if (!logger.Get() || Engine::IsDestroyed(*logger.Get())) return;
  const std::string stackTrace = trace.Text();
  Engine::Log::Message("VessaException: " + message + "\n" + stackTrace);
  recording = true;
  try {
    TrackingPointUtil::RecordException(message, stackTrace);
  } catch (const std::exception& error) {
    Engine::Log::Error("ExceptionLogger: the exception record could not be made: " + Core::ToString(error));
  }
  recording = false;
}

}  // namespace

void ExceptionLogger::OnCreate() {
  if (!GetTransform().Parent()) Engine::KeepAcrossScenes(Owner());
  const Core::Ref<ExceptionLogger> self(this);
  hook_ = Engine::Log::AddHook([self](const Engine::LogEntry& entry) {
    if (entry.kind != Engine::LogKind::Exception || recording) return;
    Engine::Tasks::Post([self, message = entry.message, trace = entry.trace] { Report(self, message, trace); });
  });
}

void ExceptionLogger::OnDestroy() { Engine::Log::RemoveHook(hook_); }

void Describe(Core::TypeBuilder<ExceptionLogger>& type) {
  type.Name("ExceptionLogger").Module("Game").Base<Engine::Behaviour>();
}
