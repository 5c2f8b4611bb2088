#pragma once

// Binding marks, put on fields and properties in a class's description:
//
//   type.Field("Coins", &Hud::Coins).Mark(BindValueSourceAttribute("coins"))
//       .Field("Stats", &Hud::Stats).Mark(BindTypeTargetAttribute("Ui", "stats"));
//
// A value mark binds the member's own value under Key. A type mark binds every member of the object that the marked
// member holds, each under "<short type name>.<member>.<Key>". The plain BindAttribute is recognised but binds
// nothing. A member carries at most one binding mark; BindMap reads them (see "binding/bind_map.h").

#include <string>

#include "binding/data_context.h"
#include "binding/data_direction.h"

namespace Zyn::DataBinding {

struct BindAttribute {
  enum class Kind { Plain, Value, Type };

  std::string Context = DataContext::Default;
  std::string Key;
  DataDirection Direction = DataDirection::Target;
  Kind kind = Kind::Plain;

  BindAttribute(std::string dataKey, DataDirection direction) : Key(std::move(dataKey)), Direction(direction) {}
  BindAttribute(std::string contextKey, std::string dataKey, DataDirection direction)
      : Context(std::move(contextKey)), Key(std::move(dataKey)), Direction(direction) {}
};

struct BindValueAttribute : BindAttribute {
  BindValueAttribute(std::string dataKey, DataDirection direction) : BindAttribute(std::move(dataKey), direction) {
    kind = Kind::Value;
  }
  BindValueAttribute(std::string contextKey, std::string dataKey, DataDirection direction)
      : BindAttribute(std::move(contextKey), std::move(dataKey), direction) {
    kind = Kind::Value;
  }
};

struct BindTypeAttribute : BindAttribute {
  BindTypeAttribute(std::string dataKey, DataDirection direction) : BindAttribute(std::move(dataKey), direction) {
    kind = Kind::Type;
  }
  BindTypeAttribute(std::string contextKey, std::string dataKey, DataDirection direction)
      : BindAttribute(std::move(contextKey), std::move(dataKey), direction) {
    kind = Kind::Type;
  }
};

// The six marks of a fixed direction, from one pattern so that their names stay greppable.
#define SWEEP_BIND_MARK(Name, BaseMark, direction)                                  \
  struct Name : BaseMark {                                                          \
    explicit Name(std::string dataKey) : BaseMark(std::move(dataKey), direction) {} \
    Name(std::string contextKey, std::string dataKey)                               \
        : BaseMark(std::move(contextKey), std::move(dataKey), direction) {}         \
  };
SWEEP_BIND_MARK(BindValueSourceAttribute, BindValueAttribute, DataDirection::Source)
SWEEP_BIND_MARK(BindValueTargetAttribute, BindValueAttribute, DataDirection::Target)
SWEEP_BIND_MARK(BindValueBothAttribute, BindValueAttribute, DataDirection::Both)
SWEEP_BIND_MARK(BindTypeSourceAttribute, BindTypeAttribute, DataDirection::Source)
SWEEP_BIND_MARK(BindTypeTargetAttribute, BindTypeAttribute, DataDirection::Target)
SWEEP_BIND_MARK(BindTypeBothAttribute, BindTypeAttribute, DataDirection::Both)
#undef SWEEP_BIND_MARK

}  // namespace Zyn::DataBinding
