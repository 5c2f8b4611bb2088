/*
 * Models Java classes in C++: chained calls describe a class, the registry finds it by name, and
 * objects are built and called with argument lists checked at run time. Methods and static fields
 * are searched from the class up through its superclasses, and a name or argument list that fits
 * nothing ends in a MissingMemberError. Operations on Class and on plain objects open a CallScope,
 * which lets code ask whether it runs inside such a call.
 */
#include "engine/system/java_bridge.h"

#include "core/errors.h"

namespace Engine::Java {
namespace {

struct Registry {
  std::unordered_map<std::string, ClassRef> classes;
  std::function<void(Core::Action)> poster;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

[[noreturn]] void Missing(const std::string& what) { throw MissingMemberError(what); }

// A proxy's class takes every method name.
class ProxyObject final : public Object {
 public:
  ProxyObject(ClassRef type, std::function<Any(std::string_view, Arguments)> handler)
      : Object(std::move(type)), handler_(std::move(handler)) {}
  // Passes every call straight to the handler, without a method lookup. It opens no CallScope, so
  // a proxy call does not itself raise CallsInProgress.
  Any Call(std::string_view method, Arguments arguments) override { return handler_(method, arguments); }

 private:
  std::function<Any(std::string_view, Arguments)> handler_;
};

}  // namespace

Class::Class(std::string name, ClassRef super) : name_(std::move(name)), super_(std::move(super)) {}

Class& Class::Constructor(std::vector<const Type*> parameters, std::function<void(Object&, Arguments)> body) {
  constructors_.emplace_back(std::move(parameters), std::move(body));
  return *this;
}

Class& Class::Method(std::string name, std::vector<const Type*> parameters, Body body) {
  // Static and instance methods share this list and differ only in the flag, so both kinds may use
  // the same name.
  members_.push_back({std::move(name), std::move(parameters), false, std::move(body)});
  return *this;
}

Class& Class::StaticMethod(std::string name, std::vector<const Type*> parameters, Body body) {
  members_.push_back({std::move(name), std::move(parameters), true, std::move(body)});
  return *this;
}

Class& Class::StaticField(std::string name, Any value) {
  // Creates the field on this class or overwrites it, and hides a superclass field of the same
  // name from lookups that start here.
  statics_[std::move(name)] = std::move(value);
  return *this;
}

// Types must be identical, with no widening: an int argument does not fit a long parameter.
bool Class::Matches(const std::vector<const Type*>& parameters, Arguments arguments) {
  if (parameters.size() != arguments.size()) return false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const Type* given = arguments[i].GetType();
    // An empty value is Java's null, which an object or text parameter takes.
    if (!given) {
      if (parameters[i] != &Type::Of<ObjectRef>() && parameters[i] != &Type::Of<std::string>()) return false;
    } else if (given != parameters[i]) {
      return false;
    }
  }
  return true;
}

// The nearest class wins, so a subclass method hides a superclass one with fitting parameters.
// Within a class the first registered match is taken, which decides between a text and an object
// overload when the argument is null.
const Class::Body* Class::FindMethod(std::string_view name, Arguments arguments, bool isStatic) const {
  for (const Class* type = this; type; type = type->super_.get()) {
    for (const Member& member : type->members_) {
      if (member.isStatic == isStatic && member.name == name && Matches(member.parameters, arguments)) {
        return &member.body;
      }
    }
  }
  return nullptr;
}

ObjectRef Class::New(Arguments arguments) {
  const Bridge::CallScope call;
  // shared_from_this requires that a shared pointer already owns the class.
  auto made = std::make_shared<Object>(shared_from_this());
  // A class without constructors can be made with no arguments, like Java's default constructor.
  // Once one is registered, even an empty argument list has to match; superclass constructors are
  // not tried.
  if (constructors_.empty() && arguments.empty()) return made;
  for (const auto& [parameters, body] : constructors_) {
    if (Matches(parameters, arguments)) {
      body(*made, arguments);
      return made;
    }
  }
  Missing("the class " + name_ + " has no constructor for these arguments");
}

Any Class::CallStatic(std::string_view method, Arguments arguments) {
  const Bridge::CallScope call;
  const Body* body = FindMethod(method, arguments, true);
  if (!body) Missing("the class " + name_ + " has no static method " + std::string(method) + " for these arguments");
  // A static body gets null in place of the object.
  return (*body)(nullptr, arguments);
}

// Finds the nearest class that holds the field, so reads and writes through a subclass reach the
// one value kept by its superclass. The const_cast lets GetStatic and SetStatic share this search.
Class* Class::OwnerOfStatic(std::string_view field) const {
  for (const Class* type = this; type; type = type->super_.get()) {
    if (type->statics_.contains(std::string(field))) return const_cast<Class*>(type);
  }
  return nullptr;
}

Any Class::GetStatic(std::string_view field) const {
  const Bridge::CallScope call;
  const Class* owner = OwnerOfStatic(field);
  if (!owner) Missing("the class " + name_ + " has no static field " + std::string(field));
  return owner->statics_.at(std::string(field));
}

void Class::SetStatic(std::string_view field, Any value) {
  const Bridge::CallScope call;
  Class* owner = OwnerOfStatic(field);
  // Unlike Object::Set, which creates a field on first use, a static field must have been
  // registered.
  if (!owner) Missing("the class " + name_ + " has no static field " + std::string(field));
  owner->statics_[std::string(field)] = std::move(value);
}

Any Object::Call(std::string_view method, Arguments arguments) {
  const Bridge::CallScope call;
  const Class::Body* body = class_->FindMethod(method, arguments, false);
  if (!body) {
    Missing("the class " + class_->Name() + " has no method " + std::string(method) + " for these arguments");
  }
  return (*body)(this, arguments);
}

Any Object::Get(std::string_view field) const {
  const Bridge::CallScope call;
  const auto found = fields_.find(std::string(field));
  if (found == fields_.end()) Missing("the object of " + class_->Name() + " has no field " + std::string(field));
  return found->second;
}

void Object::Set(std::string_view field, Any value) {
  const Bridge::CallScope call;
  fields_[std::string(field)] = std::move(value);
}

namespace {
// Counted per thread, so a call on one thread does not show on another.
thread_local int callsInProgress = 0;
}  // namespace

// Nested calls add up, and the destructor lowers the count even when a body throws.
Bridge::CallScope::CallScope() { ++callsInProgress; }
Bridge::CallScope::~CallScope() { --callsInProgress; }
int Bridge::CallsInProgress() { return callsInProgress; }

void Bridge::Register(ClassRef type) {
  Require(type.get());
  // A second class of the same name replaces the first in later lookups.
  TheRegistry().classes[type->Name()] = std::move(type);
}

ClassRef Bridge::FindClass(std::string_view name) {
  const auto& classes = TheRegistry().classes;
  const auto found = classes.find(std::string(name));
  if (found == classes.end()) Missing("no Java class is named " + std::string(name));
  return found->second;
}

// The class made here only carries the interface's name: it has no methods and is not registered,
// so FindClass does not find it through this call.
ObjectRef Bridge::NewProxy(std::string interfaceName, std::function<Any(std::string_view, Arguments)> handler) {
  return std::make_shared<ProxyObject>(std::make_shared<Class>(std::move(interfaceName)), std::move(handler));
}

void Bridge::Post(Core::Action runnable) {
  auto& poster = TheRegistry().poster;
  if (poster) {
    poster(std::move(runnable));
  } else {
    // Without a poster the action runs at once on the calling thread and is finished before Post
    // returns.
    runnable();
  }
}

void Bridge::SetPoster(std::function<void(Core::Action)> poster) { TheRegistry().poster = std::move(poster); }

// Forgets the classes and the poster, so FindClass fails until classes are registered again and
// Post runs actions directly.
void Bridge::Reset() {
  TheRegistry().classes.clear();
  TheRegistry().poster = nullptr;
}

}  // namespace Engine::Java
