/*
 * Holds the bus hooks, the conversions between keys and values, and the calling of handlers.
 * CallPlain runs the stored callable or, without one, passes on to InvokeMethod, which fits the
 * dispatched arguments to the parameters of a reflected method. Both catch what the handler
 * throws, pass it to ReportError and return false, so the failure does not travel up to the
 * dispatching code.
 */
#include "runtime/events/event_handler.h"

#include <cstdio>
#include <span>

#include "core/errors.h"
#include "runtime/events/event_bus_callback.h"

namespace Zyn::Events {

namespace EventBusCallback {
namespace {
void WriteToStandardOutput(const EventHandler&, const EventKey&, const EventArgs&, const std::exception& error) {
  std::printf("%s\n", Core::ToString(error).c_str());
  std::fflush(stdout);
}
}  // namespace

ActionOf<const EventHandler&> OnAdded;
ActionOf<const EventHandler&> OnRemoved;
Delegate<void(const EventHandler&, const EventKey&, const EventArgs&)> OnDispatched;
Delegate<void(const EventHandler&, const EventKey&, const EventArgs&, const std::exception&)> OnError =
    &WriteToStandardOutput;
}  // namespace EventBusCallback

// An enumeration value gives the key of that value, a type descriptor the whole key of the type it
// points to, and anything else the whole key of its own type.
EventKey EventKey::From(const Any& key) {
  const Core::Type* type = key.GetType();
  if (!type) throw ArgumentNullError("an event key is missing", "key");
  if (type->IsEnum()) return {type, type->EnumToInteger(key.Data()), false};
  if (const auto* descriptor = key.TryGet<const Core::Type*>()) return Whole(Require(*descriptor));
  return Whole(*type);
}

Any EventKey::Value() const {
  if (whole || !type) return {};
  Any value = Any::Default(*type);
  type->EnumFromInteger(value.Data(), this->value);
  return value;
}

const std::vector<ParameterInfo>& EventHandler::Parameters() const {
  static const std::vector<ParameterInfo> none;
  return Method ? Method->Parameters() : none;
}

void EventHandler::BindMethod(const Object& target, void* instance, const MethodInfo& method) {
  Target = &target;
  // instance_ is a raw pointer that does not keep the target alive; the id lets InvokeMethod find
  // out whether the object still exists before using it.
  targetId_ = target.Id();
  instance_ = instance;
  Method = &method;
}

bool EventHandler::CallPlain(EventHandler& self, const EventKey& eventType, const EventArgs& args) {
  if (!self.Action) return self.InvokeMethod(eventType, args);
  try {
    self.Action();
    return true;
  } catch (...) {
    self.ReportError(eventType, args, std::current_exception());
    return false;
  }
}

bool EventHandler::InvokeMethod(const EventKey& eventType, const EventArgs& args) {
  if (!Method) return false;
  try {
    if (!Object::Find(targetId_)) ThrowNullReference();
    const std::vector<ParameterInfo>& parameters = Method->Parameters();
    std::vector<Any> bound;
    if (!parameters.empty()) {
      const ParameterInfo& first = parameters[0];
      const size_t s = (first.name == "eventType" || &first.type() == Type) ? 1 : 0;
      const Core::Type& arrayType = Core::Type::Of<EventArgs>();
      // Tested before the count: with a single argument, a method that takes just EventArgs would
      // otherwise receive the bare argument instead of the list.
      if (parameters.size() == s + 1 && &parameters[s].type() == &arrayType) {
        if (s == 1) bound.push_back(eventType.Value());
        bound.emplace_back(args);
      } else if (s == 1 && parameters.size() == 1) {
        bound.push_back(eventType.Value());
      } else if (parameters.size() == args.size()) {
        bound = args;
      } else {
        // Extra arguments are dropped and places without one stay empty: parameters (eventType, a,
        // b) with the arguments {3} become the event value, 3 and an empty Any.
        bound.resize(parameters.size());
        size_t place = 0;
        if (s == 1) bound[place++] = eventType.Value();
        for (size_t i = 0; place < bound.size() && i < args.size(); ++i) bound[place++] = args[i];
      }
    }
    Method->Invoke(instance_, std::span<Any>(bound));
    return true;
  } catch (...) {
    ReportError(eventType, args, std::current_exception());
    return false;
  }
}

void EventHandler::ReportError(const EventKey& eventType, const EventArgs& args, std::exception_ptr failure) {
  if (!EventBusCallback::OnError) return;
  // A failing hook must not end the dispatch either.
  try {
    try {
      // Rethrowing recovers the type of the stored exception. What a hook throws inside one of
      // these catch clauses skips its sibling and lands in the outer one.
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      EventBusCallback::OnError(*this, eventType, args, error);
    } catch (...) {
      EventBusCallback::OnError(*this, eventType, args, Error("a handler threw something that is not an error"));
    }
  } catch (...) {
  }
}

void EventHandler::ReportDispatched(const EventKey& eventType, const EventArgs& args) {
  if (EventBusCallback::OnDispatched) EventBusCallback::OnDispatched(*this, eventType, args);
}

}  // namespace Zyn::Events
