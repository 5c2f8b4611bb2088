#include "engine/routines/invocations.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/hook_call.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

// As for routine deadlines: hand-stepped time falls a hair short of whole seconds.
constexpr double Slack = 1e-6;

struct Pending {
  Ref<Component> host;
  const MethodInfo* method;
  double due;
  double rate;  // 0: once
  int frame;    // the frame it was scheduled or last made in
  bool ended = false;
};

struct Table {
  std::vector<Pending> calls;  // in the order they were scheduled
  int walking = 0;
  bool hasEnded = false;
};

Table& TheTable() {
  static Table table;
  return table;
}

void Sweep() {
  Table& schedule = TheTable();
  if (schedule.walking > 0 || !schedule.hasEnded) return;
  std::erase_if(schedule.calls, [](const Pending& call) { return call.ended || !call.host; });
  schedule.hasEnded = false;
}

template <class Match>
void CancelWhere(Match match) {
  for (Pending& call : TheTable().calls) {
    if (!call.ended && match(call)) {
      call.ended = true;
      TheTable().hasEnded = true;
    }
  }
  Sweep();
}

template <class Match>
bool AnyPending(Match match) {
  for (const Pending& call : TheTable().calls) {
    if (!call.ended && call.host && match(call)) return true;
  }
  return false;
}

}  // namespace

void Invocations::Schedule(Component& host, const MethodInfo& method, float delay, float rate) {
  if (!(rate >= 0) || !std::isfinite(rate)) {
    throw ArgumentOutOfRangeError("the repeat rate must be a finite number of at least 0", "rate");
  }
  TheTable().calls.push_back(
      Pending{Ref<Component>(host), &method, Time::GameTimeAsDouble() + delay, rate, Time::FrameCount()});
}

void Invocations::Cancel(const Component& host) {
  const ObjectId id = host.Id();
  CancelWhere([id](const Pending& call) { return call.host.Id() == id; });
}

void Invocations::Cancel(const Component& host, std::string_view name) {
  const ObjectId id = host.Id();
  CancelWhere([id, name](const Pending& call) { return call.host.Id() == id && call.method->Name() == name; });
}

bool Invocations::IsPending(const Component& host) {
  const ObjectId id = host.Id();
  return AnyPending([id](const Pending& call) { return call.host.Id() == id; });
}

bool Invocations::IsPending(const Component& host, std::string_view name) {
  const ObjectId id = host.Id();
  return AnyPending([id, name](const Pending& call) { return call.host.Id() == id && call.method->Name() == name; });
}

const MethodInfo* Invocations::FindMethod(const Component& host, std::string_view name) {
  for (const MethodInfo* method :
       host.GetType().Methods(MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic)) {
    if (method->Name() == name && method->Parameters().empty()) return method;
  }
  return nullptr;
}

Any Invocations::Call(Component& host, const MethodInfo& method) {
  // The registry converts from the most derived class, which only the language knows.
  void* instance = host.GetType().Upcast(dynamic_cast<void*>(&host), method.DeclaringType());
  if (!instance) throw ArgumentError("the method " + method.Name() + " is not one of the host's class", "method");
  return method.Invoke(instance, {});
}

void Invocations::Run() {
  Table& schedule = TheTable();
  if (schedule.calls.empty()) return;
  const double now = Time::GameTimeAsDouble();
  const int frame = Time::FrameCount();
  ++schedule.walking;
  const size_t count = schedule.calls.size();
  for (size_t i = 0; i < count; ++i) {
    // By index and copied out: a call may schedule more, which moves the list.
    const Ref<Component> handle = schedule.calls[i].host;
    Component* host = handle.Get();
    if (schedule.calls[i].ended || !host) {
      schedule.hasEnded = true;
      continue;
    }
    if (schedule.calls[i].frame >= frame || now + Slack < schedule.calls[i].due) continue;
    const MethodInfo& method = *schedule.calls[i].method;
    if (schedule.calls[i].rate > 0) {
      schedule.calls[i].due += schedule.calls[i].rate;
      schedule.calls[i].frame = frame;
    } else {
      schedule.calls[i].ended = true;
      schedule.hasEnded = true;
    }
    try {
      Invocations::Call(*host, method);
    } catch (const std::exception& error) {
      ReportHookError(error, handle.Get());  // the call may have destroyed its host
    } catch (...) {
      Log::Error("a method called by name failed with an error that is not an exception");
    }
  }
  --schedule.walking;
  Sweep();
}

}  // namespace Engine
