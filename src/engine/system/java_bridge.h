#pragma once

// The bridge to the phone's Java side: classes found by name, objects made from them, methods and fields reached by
// name, proxies that implement Java interfaces in C++, and runnables posted to the Java side.
//
// On the desktop the Java side is a stand-in inside the process: it registers the classes it offers, each with its
// constructors, methods and fields. A call picks the method of that name whose parameter kinds match the arguments
// one by one (the first declared wins), looking in the class and then in its superclasses; static members are reached
// the same way from any class of the chain. Arguments and results are Any values of these kinds: int32_t, int64_t,
// float, double, bool, std::string, ObjectRef (an object, null for Java's null), ClassRef (a class) and
// std::vector<std::string>. An unknown class, member or overload raises MissingMemberError; what a member itself
// throws passes to the caller unchanged. Registration and calls happen on the main thread.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "engine/fwd.h"

namespace Engine::Java {

class Class;
class Object;
using ClassRef = std::shared_ptr<Class>;
using ObjectRef = std::shared_ptr<Object>;
using Arguments = std::span<const Any>;

class Class : public std::enable_shared_from_this<Class> {
 public:
  /// What a member does: `self` is the object for instance members and null for static ones.
  using Body = std::function<Any(Object* self, Arguments arguments)>;

  explicit Class(std::string name, ClassRef super = nullptr);

  const std::string& Name() const { return name_; }
  const ClassRef& Super() const { return super_; }

  // Declaration, by the stand-in. Parameter kinds are the types of the Any values they take.
  Class& Constructor(std::vector<const Type*> parameters, std::function<void(Object& self, Arguments)> body);
  Class& Method(std::string name, std::vector<const Type*> parameters, Body body);
  Class& StaticMethod(std::string name, std::vector<const Type*> parameters, Body body);
  Class& StaticField(std::string name, Any value);

  /// A new object through the constructor that matches; a class without constructors takes no arguments.
  ObjectRef New(Arguments arguments = {});
  Any CallStatic(std::string_view method, Arguments arguments = {});
  Any GetStatic(std::string_view field) const;
  void SetStatic(std::string_view field, Any value);

  /// The instance method that matches, in this class or a superclass; null when none does.
  const Body* FindMethod(std::string_view name, Arguments arguments, bool isStatic) const;

 private:
  struct Member {
    std::string name;
    std::vector<const Type*> parameters;
    bool isStatic;
    Body body;
  };
  static bool Matches(const std::vector<const Type*>& parameters, Arguments arguments);
  Class* OwnerOfStatic(std::string_view field) const;

  std::string name_;
  ClassRef super_;
  std::vector<Member> members_;
  std::vector<std::pair<std::vector<const Type*>, std::function<void(Object&, Arguments)>>> constructors_;
  std::unordered_map<std::string, Any> statics_;
};

class Object {
 public:
  explicit Object(ClassRef type) : class_(std::move(type)) {}
  virtual ~Object() = default;

  Class& GetClass() const { return *class_; }
  ClassRef GetClassRef() const { return class_; }
  /// Calls an instance method of the object's class (or a superclass).
  virtual Any Call(std::string_view method, Arguments arguments = {});
  /// Instance fields: a field that was never set is unknown.
  Any Get(std::string_view field) const;
  void Set(std::string_view field, Any value);

 private:
  ClassRef class_;
  std::unordered_map<std::string, Any> fields_;
};

namespace Bridge {
/// Offers a class under its name, replacing one of the same name.
void Register(ClassRef type);
/// The class of that fully qualified name ("java.lang.String"); MissingMemberError when none is offered.
ClassRef FindClass(std::string_view name);
/// An object that implements the Java interface `interfaceName`: each call goes to `handler` with the method's name.
ObjectRef NewProxy(std::string interfaceName, std::function<Any(std::string_view method, Arguments)> handler);
/// Posts a runnable to the Java side, through the poster the stand-in installs (it runs at once without one).
void Post(Core::Action runnable);
void SetPoster(std::function<void(Core::Action)> poster);
/// Forgets every class and the poster.
void Reset();

/// Marks a call into the Java side for as long as it lives, the making of its arguments and the reading of its result
/// included: the calls above mark themselves, and a wrapper marks the work around them. Calls may nest.
class CallScope {
 public:
  CallScope();
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
};
/// How many marked calls are in progress on this thread; 0 outside one. A measurement of a frame's own work (what it
/// allocates, say) leaves out what happens inside one.
int CallsInProgress();
}  // namespace Bridge

}  // namespace Engine::Java
