/*
 * Obtains a Java object from a static factory method at construction and forwards later calls to
 * it by name. Instance calls go to the object and static calls to its class, with arguments boxed
 * as Any.
 */
#include "util/android_helper.h"

namespace Zyn::Platform {

AndroidHelper::AndroidHelper(std::string packageName, std::string staticMethodName)
    : PackageName(std::move(packageName)), StaticMethodName(std::move(staticMethodName)) {
  // The class must be found first, since the factory method is called on it.
  JavaClass = Java::Bridge::FindClass(PackageName);
  JavaInstance = JavaClass->CallStatic(StaticMethodName).Get<Java::ObjectRef>();
}

Any AndroidHelper::Call(std::string_view methodName, const std::vector<Any>& args) {
  return Require(JavaInstance.get()).Call(methodName, args);
}

Any AndroidHelper::CallStatic(std::string_view methodName, const std::vector<Any>& args) {
  return Require(JavaInstance.get()).GetClass().CallStatic(methodName, args);
}

void AndroidHelper::Invoke(std::string_view methodName, const std::vector<std::string>& values) {
  // For example, Invoke("log", {"a", "b"}) calls log("log", ["a", "b"]) on the Java object.
  Call(methodName, {Any(std::string(methodName)), Any(ToJavaStringArray(values))});
}

Java::ObjectRef AndroidHelper::ToJavaStringArray(const std::vector<std::string>& values) {
  const Java::ClassRef array = Java::Bridge::FindClass("java.lang.reflect.Array");
  const Java::ClassRef string = Java::Bridge::FindClass("java.lang.String");
  // Array.newInstance takes a Java int, hence the cast to 32 bits. The new array holds nulls until
  // the loop fills it; an empty list gives an array of length zero.
  const std::vector<Any> made{Any(string), Any(static_cast<int32_t>(values.size()))};
  Java::ObjectRef result = array->CallStatic("newInstance", made).Get<Java::ObjectRef>();
  for (size_t i = 0; i < values.size(); ++i) {
    const std::vector<Any> text{Any(values[i])};
    // Each text is made into a java.lang.String object, because Array.set stores an object
    // reference.
    const Java::ObjectRef element = string->New(text);
    const std::vector<Any> set{Any(result), Any(static_cast<int32_t>(i)), Any(element)};
    array->CallStatic("set", set);
  }
  return result;
}

}  // namespace Zyn::Platform
