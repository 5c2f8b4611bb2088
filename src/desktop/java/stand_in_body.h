#pragma once

// The body of a Java method of the stand-in: it journals the call and throws what the fault plan asks for before it
// runs. Internal to the stand-in's files.

#include <memory>
#include <optional>
#include <string>

#include "core/errors.h"
#include "desktop/java/stand_in.h"

namespace Desktop::Java {

template <class F>
Engine::Java::Class::Body StandIn::Body(std::string name, F body) {
  std::weak_ptr<StandIn> weak = weak_from_this();
  return [weak, name = std::move(name), body = std::move(body)](Engine::Java::Object* self,
                                                                Engine::Java::Arguments args) -> Core::Any {
    const std::shared_ptr<StandIn> standIn = weak.lock();
    if (!standIn) throw Core::JavaError("java.lang.IllegalStateException: the Java side has stopped");
    standIn->Note(name, args);
    if (std::optional<std::string> message = standIn->faults_.ThrowFor(name)) throw Core::JavaError(*message);
    return body(*standIn, self, args);
  };
}

}  // namespace Desktop::Java
