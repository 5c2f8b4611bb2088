/*
 * Turns game values into Java objects through the bridge and reads the channel code. ToJavaValue
 * and Dictionary2Map call each other, so dictionaries nested in dictionaries are converted to
 * their full depth, and list elements pass through the same ToJavaValue.
 */
#include "sdk/publisher/utility.h"

#include "core/text/number_text.h"
#include "sdk/publisher/java_names.h"

namespace Halcy {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::ObjectRef;

// Calls the wrapper class's constructor that takes text: an int32_t 42 becomes new
// java.lang.Integer("42"). The Java type is thus named outright and not left to the bridge.
Core::Any Boxed(const char* javaClass, std::string text) {
  const std::vector<Core::Any> arguments{Core::Any(std::move(text))};
  return Core::Any(Bridge::FindClass(javaClass)->New(arguments));
}

}  // namespace

Core::Any Utility::ToJavaValue(const Core::Any& value) {
  if (const auto* nested = value.TryGet<Dictionary>()) return Core::Any(Dictionary2Map(*nested));
  if (const auto* number = value.TryGet<int32_t>()) return Boxed("java.lang.Integer", std::to_string(*number));
  if (const auto* number = value.TryGet<float>()) return Boxed("java.lang.Float", Core::FloatToString(*number));
  if (const auto* number = value.TryGet<double>()) return Boxed("java.lang.Double", Core::DoubleToString(*number));
  if (const auto* number = value.TryGet<int64_t>()) return Boxed("java.lang.Long", std::to_string(*number));
  // java.lang.Boolean's text constructor ignores case, so "True" reads as true; text other than
  // that word gives false.
  if (const auto* flag = value.TryGet<bool>()) return Boxed("java.lang.Boolean", *flag ? "True" : "False");
  return value;
}

ObjectRef Utility::Dictionary2Map(const Dictionary& dictionary) {
  const ObjectRef map = Bridge::FindClass("java.util.HashMap")->New();
  for (const auto& [key, value] : dictionary) {
    // The entries are put in the dictionary's order, but a java.util.HashMap does not keep it, so
    // the Java side cannot rely on it.
    const std::vector<Core::Any> pair{Core::Any(key), ToJavaValue(value)};
    map->Call("put", pair);
  }
  return map;
}

ObjectRef Utility::ToJavaList(const std::vector<Core::Any>& items) {
  const ObjectRef list = Bridge::FindClass("java.util.ArrayList")->New();
  for (const Core::Any& item : items) {
    const std::vector<Core::Any> element{ToJavaValue(item)};
    list->Call("add", element);
  }
  return list;
}

std::string Utility::GetChannelCode() {
  const ObjectRef sdk = Bridge::FindClass(JavaNames::Hadro)->New();
  const Core::Any code = sdk->GetClass().CallStatic("getChannelCode");
  const std::string* text = code.TryGet<std::string>();
  return text ? *text : std::string();
}

}  // namespace Halcy
