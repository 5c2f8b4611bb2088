/*
 * Each call packs its work into a Java Runnable and hands it to the activity's UI thread.
 * OnUiThread is the common path: it looks up the activity, wraps the work in a proxy and passes
 * that to runOnUiThread. Because the work can run after the caller has returned, it has to own
 * everything it uses.
 */
#include "sdk/platform/native_sample.h"

#include <functional>
#include <vector>

#include "engine/system/java_bridge.h"
#include "sdk/platform/current_activity.h"

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::ObjectRef;

// Runs `call` with the activity on the activity's UI thread.
void OnUiThread(std::function<void(const ObjectRef& activity)> call) {
  // Looked up on the calling thread and captured by the proxy, so the work runs against the
  // activity that was current at the call, even if another has replaced it since.
  const ObjectRef activity = CurrentActivity();
  const ObjectRef runnable =
      Bridge::NewProxy("java.lang.Runnable", [activity, call](std::string_view method, Engine::Java::Arguments) {
        // A proxy receives its calls by method name; anything but "run" is answered with an empty
        // value and does no work.
        if (method == "run") call(activity);
        return Core::Any();
      });
  Core::Require(activity.get()).Call("runOnUiThread", std::vector<Core::Any>{Core::Any(runnable)});
}

}  // namespace

NativeSample& NativeSample::Instance() {
  static NativeSample instance;
  return instance;
}

void NativeSample::showNativeLoading() {
  OnUiThread([](const ObjectRef& activity) { activity->Call("showLoading"); });
}

void NativeSample::dismissNativeLoading() {
  OnUiThread([](const ObjectRef& activity) { activity->Call("hideLoading"); });
}

void NativeSample::showNativeToast(const std::string& msg) {
  // The text is captured by value, since the caller's string may be gone when the toast is made.
  OnUiThread([msg](const ObjectRef& activity) {
    const Engine::Java::ClassRef toast = Bridge::FindClass("android.widget.Toast");
    const std::vector<Core::Any> arguments{Core::Any(activity), Core::Any(msg), toast->GetStatic("LENGTH_SHORT")};
    // makeText only builds the toast and returns it; show is what puts it on screen.
    toast->CallStatic("makeText", arguments).Get<ObjectRef>()->Call("show");
  });
}

void NativeSample::Vibrate(int64_t milliseconds, int32_t amplitude) {
  OnUiThread([milliseconds, amplitude](const ObjectRef& activity) {
    activity->Call("Vibrate", std::vector<Core::Any>{Core::Any(milliseconds), Core::Any(amplitude)});
  });
}
