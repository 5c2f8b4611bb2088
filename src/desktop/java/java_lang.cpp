#include "desktop/java/java_lang.h"

#include <memory>

#include "core/errors.h"
#include "core/text/number_text.h"

namespace Desktop::Java {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::Arguments;
using Engine::Java::Class;
using Engine::Java::Object;

struct MapData {
  std::vector<std::pair<std::string, Core::Any>> entries;
};
struct ListData {
  std::vector<Core::Any> items;
};

template <class T>
const Core::Type* Kind() {
  return &Core::Type::Of<T>();
}

[[noreturn]] void NumberFormatError(const std::string& text) {
  throw Core::JavaError("java.lang.NumberFormatException: For input string: \"" + text + "\"");
}

// A boxed class made from text: `parse` turns the text into the value the object holds.
template <class T>
ClassRef Boxed(const std::string& name, std::function<T(const std::string&)> parse, const std::string& getter) {
  auto type = std::make_shared<Class>(name);
  type->Constructor({Kind<std::string>()}, [parse](Object& self, Arguments args) {
    self.Set("value", Core::Any(parse(args[0].Get<std::string>())));
  });
  type->Method(getter, {}, [](Object* self, Arguments) { return self->Get("value"); });
  type->Method("toString", {}, [](Object* self, Arguments) { return Core::Any(DescribeValue(self->Get("value"))); });
  return type;
}

// Java reads a sign, digits, a point and an exponent; no group separators.
constexpr Core::NumberStyles DecimalStyle =
    Core::NumberStyles::Integer | Core::NumberStyles::DecimalPoint | Core::NumberStyles::Exponent;

template <class T>
T ParseWhole(const std::string& text) {
  const std::optional<T> value = Core::TryParseInt<T>(text, Core::NumberStyles::LeadingSign);
  if (!value) NumberFormatError(text);
  return *value;
}

MapData& MapOf(Object& map) { return *map.Get("entries").Get<std::shared_ptr<MapData>>(); }
ListData& ListOf(Object& list) { return *list.Get("items").Get<std::shared_ptr<ListData>>(); }

ClassRef HashMapClass() {
  auto type = std::make_shared<Class>("java.util.HashMap");
  type->Constructor({}, [](Object& self, Arguments) { self.Set("entries", Core::Any(std::make_shared<MapData>())); });
  // put(Object, Object) takes objects, texts and null as the value; it answers the value it replaced, or null.
  auto put = [](Object* self, Arguments args) {
    auto& entries = MapOf(*self).entries;
    const std::string& key = args[0].Get<std::string>();
    for (auto& [name, value] : entries) {
      if (name == key) return std::exchange(value, args[1]);
    }
    entries.emplace_back(key, args[1]);
    return Core::Any();
  };
  type->Method("put", {Kind<std::string>(), Kind<ObjectRef>()}, put);
  type->Method("put", {Kind<std::string>(), Kind<std::string>()}, put);
  type->Method("get", {Kind<std::string>()}, [](Object* self, Arguments args) {
    for (const auto& [name, value] : MapOf(*self).entries) {
      if (name == args[0].Get<std::string>()) return value;
    }
    return Core::Any();
  });
  type->Method("size", {},
               [](Object* self, Arguments) { return Core::Any(static_cast<int32_t>(MapOf(*self).entries.size())); });
  return type;
}

ClassRef ArrayListClass() {
  auto type = std::make_shared<Class>("java.util.ArrayList");
  type->Constructor({}, [](Object& self, Arguments) { self.Set("items", Core::Any(std::make_shared<ListData>())); });
  auto add = [](Object* self, Arguments args) {
    ListOf(*self).items.push_back(args[0]);
    return Core::Any(true);
  };
  type->Method("add", {Kind<ObjectRef>()}, add);
  type->Method("add", {Kind<std::string>()}, add);
  type->Method("size", {},
               [](Object* self, Arguments) { return Core::Any(static_cast<int32_t>(ListOf(*self).items.size())); });
  type->Method("get", {Kind<int32_t>()}, [](Object* self, Arguments args) {
    const auto& items = ListOf(*self).items;
    const int32_t index = args[0].Get<int32_t>();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
      throw Core::JavaError("java.lang.IndexOutOfBoundsException: Index " + std::to_string(index) + " out of bounds");
    }
    return items[static_cast<size_t>(index)];
  });
  return type;
}

ClassRef StringClass() {
  auto type = std::make_shared<Class>("java.lang.String");
  type->Constructor({Kind<std::string>()}, [](Object& self, Arguments args) { self.Set("value", args[0]); });
  type->Method("toString", {}, [](Object* self, Arguments) { return self->Get("value"); });
  return type;
}

// Only arrays of strings: java.lang.reflect.Array.newInstance(String.class, n), set(array, i, string).
ClassRef ReflectArrayClass() {
  auto type = std::make_shared<Class>("java.lang.reflect.Array");
  auto arrayClass = std::make_shared<Class>("[Ljava.lang.String;");
  type->StaticMethod("newInstance", {Kind<ClassRef>(), Kind<int32_t>()}, [arrayClass](Object*, Arguments args) {
    const int32_t length = args[1].Get<int32_t>();
    if (length < 0) throw Core::JavaError("java.lang.NegativeArraySizeException: " + std::to_string(length));
    auto made = std::make_shared<Object>(arrayClass);
    made->Set("items", Core::Any(std::vector<std::string>(static_cast<size_t>(length))));
    return Core::Any(ObjectRef(made));
  });
  type->StaticMethod("set", {Kind<ObjectRef>(), Kind<int32_t>(), Kind<ObjectRef>()}, [](Object*, Arguments args) {
    const ObjectRef& array = args[0].Get<ObjectRef>();
    if (!array) throw Core::JavaError("java.lang.NullPointerException");
    auto items = array->Get("items").Get<std::vector<std::string>>();
    const int32_t index = args[1].Get<int32_t>();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
      throw Core::JavaError("java.lang.ArrayIndexOutOfBoundsException: " + std::to_string(index));
    }
    const ObjectRef& text = args[2].Get<ObjectRef>();
    items[static_cast<size_t>(index)] = text ? Unboxed(Core::Any(text)).Get<std::string>() : std::string();
    array->Set("items", Core::Any(std::move(items)));
    return Core::Any();
  });
  return type;
}

ClassRef ExecutorsClass(std::function<void(ObjectRef)> execute) {
  auto executor = std::make_shared<Class>("java.util.concurrent.ThreadPoolExecutor");
  executor->Method("execute", {Kind<ObjectRef>()}, [execute](Object*, Arguments args) {
    const ObjectRef& runnable = args[0].Get<ObjectRef>();
    if (!runnable) throw Core::JavaError("java.lang.NullPointerException: the runnable is null");
    execute(runnable);
    return Core::Any();
  });
  auto type = std::make_shared<Class>("java.util.concurrent.Executors");
  type->StaticMethod("newSingleThreadExecutor", {},
                     [executor](Object*, Arguments) { return Core::Any(ObjectRef(executor->New())); });
  return type;
}

}  // namespace

void RegisterJavaLang(std::function<void(ObjectRef)> execute) {
  Bridge::Register(StringClass());
  Bridge::Register(ReflectArrayClass());
  Bridge::Register(Boxed<int32_t>("java.lang.Integer", ParseWhole<int32_t>, "intValue"));
  Bridge::Register(Boxed<int64_t>("java.lang.Long", ParseWhole<int64_t>, "longValue"));
  Bridge::Register(Boxed<float>(
      "java.lang.Float",
      [](const std::string& text) {
        const std::optional<float> value = Core::TryParseFloat(text, DecimalStyle);
        if (!value) NumberFormatError(text);
        return *value;
      },
      "floatValue"));
  Bridge::Register(Boxed<double>(
      "java.lang.Double",
      [](const std::string& text) {
        const std::optional<double> value = Core::TryParseDouble(text, DecimalStyle);
        if (!value) NumberFormatError(text);
        return *value;
      },
      "doubleValue"));
  // Java's Boolean(String) is true for "true" in any letter case and false for every other text.
  Bridge::Register(Boxed<bool>(
      "java.lang.Boolean", [](const std::string& text) { return Core::TryParseBool(text).value_or(false); },
      "booleanValue"));
  Bridge::Register(HashMapClass());
  Bridge::Register(ArrayListClass());
  Bridge::Register(ExecutorsClass(std::move(execute)));
}

std::vector<std::pair<std::string, Core::Any>> MapEntries(const ObjectRef& map) {
  if (!map) return {};
  return MapOf(*map).entries;
}

std::vector<Core::Any> ListItems(const ObjectRef& list) {
  if (!list) return {};
  return ListOf(*list).items;
}

Core::Any Unboxed(const Core::Any& value) {
  const ObjectRef* object = value.TryGet<ObjectRef>();
  if (!object || !*object) return value;
  const std::string& name = (*object)->GetClass().Name();
  if (name == "java.lang.Integer" || name == "java.lang.Long" || name == "java.lang.Float" ||
      name == "java.lang.Double" || name == "java.lang.Boolean" || name == "java.lang.String") {
    return (*object)->Get("value");
  }
  return value;
}

std::string ClassNameOf(const ObjectRef& object) { return object ? object->GetClass().Name() : "null"; }

ObjectRef NewRunnable(std::function<void()> action) {
  return Bridge::NewProxy("java.lang.Runnable",
                          [action = std::move(action)](std::string_view method, Arguments) -> Core::Any {
                            if (method == "run") action();
                            return {};
                          });
}

std::string DescribeValue(const Core::Any& value) {
  if (!value.HasValue()) return "null";
  if (const auto* number = value.TryGet<int32_t>()) return std::to_string(*number);
  if (const auto* number = value.TryGet<int64_t>()) return std::to_string(*number);
  if (const auto* number = value.TryGet<float>()) return Core::FloatToString(*number);
  if (const auto* number = value.TryGet<double>()) return Core::DoubleToString(*number);
  if (const auto* flag = value.TryGet<bool>()) return *flag ? "true" : "false";
  if (const auto* text = value.TryGet<std::string>()) return "\"" + *text + "\"";
  if (const auto* type = value.TryGet<ClassRef>()) return *type ? (*type)->Name() + ".class" : "null";
  if (const auto* texts = value.TryGet<std::vector<std::string>>()) {
    std::string joined = "[";
    for (const std::string& text : *texts) joined += (joined.size() > 1 ? ", \"" : "\"") + text + "\"";
    return joined + "]";
  }
  if (const auto* object = value.TryGet<ObjectRef>()) {
    if (!*object) return "null";
    const std::string& name = (*object)->GetClass().Name();
    if (name == "java.util.HashMap") {
      std::string joined = "{";
      for (const auto& [key, item] : MapEntries(*object)) {
        joined += (joined.size() > 1 ? ", " : "") + key + "=" + DescribeValue(Unboxed(item));
      }
      return joined + "}";
    }
    if (name == "java.util.ArrayList") {
      std::string joined = "[";
      for (const Core::Any& item : ListItems(*object)) {
        joined += (joined.size() > 1 ? ", " : "") + DescribeValue(Unboxed(item));
      }
      return joined + "]";
    }
    const Core::Any inner = Unboxed(value);
    if (!inner.Is<ObjectRef>()) return DescribeValue(inner);
    return name;
  }
  return "<" + value.GetType()->Name() + ">";
}

}  // namespace Desktop::Java
