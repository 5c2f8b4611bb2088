#pragma once

// Wraps one Java class and the object that a static factory method of it returns, and calls methods and fields of
// them by name over the engine's Java bridge. Static members are reached through the class of the returned object
// (which may be a subclass of the wrapped one), never through the wrapped class itself. The helper catches nothing:
// the bridge's failures (an unknown class, member or overload, or what the Java side throws) reach the caller, and a
// failed construction leaves no helper. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/java_bridge.h"
#include "extensions/zyn.h"

namespace Zyn::Platform {

class AndroidHelper {
 public:
  /// Finds the class `packageName` and calls its static method `staticMethodName` without arguments.
  AndroidHelper(std::string packageName, std::string staticMethodName);

  std::string PackageName;
  std::string StaticMethodName;
  Java::ClassRef JavaClass;
  Java::ObjectRef JavaInstance;

  void Invoke(std::string_view methodName) { Call(methodName, {}); }
  void Invoke(std::string_view methodName, const std::vector<Any>& args) { Call(methodName, args); }
  /// Calls the method with two arguments: the method's own name as a Java string, and `values` as a Java string array.
  void Invoke(std::string_view methodName, const std::vector<std::string>& values);
  template <class T>
  T Invoke(std::string_view methodName, const std::vector<Any>& args = {}) {
    return Call(methodName, args).Get<T>();
  }

  void InvokeStatic(std::string_view methodName, const std::vector<Any>& args = {}) { CallStatic(methodName, args); }
  template <class T>
  T InvokeStatic(std::string_view methodName, const std::vector<Any>& args = {}) {
    return CallStatic(methodName, args).Get<T>();
  }

  template <class T>
  T Get(std::string_view fieldName) const {
    return Require(JavaInstance.get()).Get(fieldName).Get<T>();
  }
  template <class T>
  void Set(std::string_view fieldName, T value) {
    Require(JavaInstance.get()).Set(fieldName, Any(std::move(value)));
  }
  template <class T>
  T GetStatic(std::string_view fieldName) const {
    return Require(JavaInstance.get()).GetClass().GetStatic(fieldName).Get<T>();
  }
  template <class T>
  void SetStatic(std::string_view fieldName, T value) {
    Require(JavaInstance.get()).GetClass().SetStatic(fieldName, Any(std::move(value)));
  }

  /// A new Java string array holding the texts, made through java.lang.reflect.Array.
  static Java::ObjectRef ToJavaStringArray(const std::vector<std::string>& values);

 private:
  Any Call(std::string_view methodName, const std::vector<Any>& args);
  Any CallStatic(std::string_view methodName, const std::vector<Any>& args);
};

}  // namespace Zyn::Platform
