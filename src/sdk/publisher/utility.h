#pragma once

// Conversions from the game's dictionaries and lists to Java maps and lists, and the channel-code query.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/any.h"
#include "core/text/ordered_map.h"
#include "engine/system/java_bridge.h"

namespace Halcy {

/// A dictionary of the game as the SDK takes it: text keys, values of any kind, in insertion order.
using Dictionary = Core::OrderedMap<std::string, Core::Any>;

class Utility {
 public:
  /// A new java.util.HashMap with the entries in the dictionary's order: a nested Dictionary becomes a nested map,
  /// an int32_t a java.lang.Integer, a float a Float, a double a Double, an int64_t a Long and a bool a Boolean (each
  /// made from its text form); text, Java objects and null go in as they are.
  static Engine::Java::ObjectRef Dictionary2Map(const Dictionary& dictionary);
  /// A new java.util.ArrayList of the elements, numbers and flags boxed as in Dictionary2Map.
  template <class T>
  static Engine::Java::ObjectRef ToJavaAnyList(const std::vector<T>& list) {
    std::vector<Core::Any> items;
    items.reserve(list.size());
    for (const T& item : list) items.emplace_back(item);
    return ToJavaList(items);
  }
  /// The SDK's channel code (a new SDK object is made for each call).
  static std::string GetChannelCode();

  /// The Java value of one dictionary or list value, boxed as above.
  static Core::Any ToJavaValue(const Core::Any& value);

 private:
  static Engine::Java::ObjectRef ToJavaList(const std::vector<Core::Any>& items);
};

}  // namespace Halcy
