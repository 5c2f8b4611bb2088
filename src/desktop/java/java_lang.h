#pragma once

// The plain Java classes that the game reaches through the bridge: java.lang.String, the boxed numbers and flags
// (Integer, Long, Float, Double, Boolean, each made from its text), java.lang.reflect.Array for string arrays,
// java.util.HashMap and java.util.ArrayList (both keep insertion order here), and
// java.util.concurrent.Executors, whose single-thread executors all run on the stand-in's one work thread.
//
// A Java object made here is used by one thread at a time: it is built on the thread that makes it and handed on
// through a queue, never shared while it changes.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/any.h"
#include "engine/system/java_bridge.h"

namespace Desktop::Java {

using Engine::Java::ClassRef;
using Engine::Java::ObjectRef;

/// Registers the classes above with the bridge. `execute` takes each runnable that an executor is given.
void RegisterJavaLang(std::function<void(ObjectRef runnable)> execute);

/// The entries of a java.util.HashMap made here, in the order their keys were first put.
std::vector<std::pair<std::string, Core::Any>> MapEntries(const ObjectRef& map);
/// The elements of a java.util.ArrayList made here, in order.
std::vector<Core::Any> ListItems(const ObjectRef& list);
/// The value inside a boxed Integer, Long, Float, Double, Boolean or String object (int32_t, int64_t, float, double,
/// bool, std::string); any other value as it is.
Core::Any Unboxed(const Core::Any& value);
/// The fully qualified Java class name of an object, or "null".
std::string ClassNameOf(const ObjectRef& object);

/// A runnable (a java.lang.Runnable proxy) that runs `action`.
ObjectRef NewRunnable(std::function<void()> action);

/// A short text of a bridge value for the stand-in's call journal: numbers in their shortest form, texts quoted,
/// flags as true or false, maps as {key=value, ...}, lists as [a, b], other objects by class name.
std::string DescribeValue(const Core::Any& value);

}  // namespace Desktop::Java
