#pragma once

// Bindings of one-line tweeners beside `Bound` (a getter and a setter of the target): a public field of the target, the
// alpha of a colour field, and values without a target (static functions or a static variable).

#include "core/maths/color.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

template <class Self, class Kind, class TTarget, auto Field>
class BoundField : public Fluent<Self, Kind, TTarget> {
 public:
  using ValueType = typename Kind::ValueType;
  ValueType Value() const override { return this->Target().*Field; }
  void SetValue(const ValueType& value) override { this->Target().*Field = value; }
};

/// The alpha of a colour field; a write keeps the colour's red, green and blue as they are at that moment.
template <class Self, class TTarget, auto Field>
class BoundAlpha : public Fluent<Self, TweenValueFloat, TTarget> {
 public:
  float Value() const override { return (this->Target().*Field).a; }
  void SetValue(const float& value) override { (this->Target().*Field).a = value; }
};

/// The same through a getter and a setter of the colour.
template <class Self, class TTarget, auto Getter, auto Setter>
class BoundAlphaAccess : public Fluent<Self, TweenValueFloat, TTarget> {
 public:
  float Value() const override { return std::invoke(Getter, this->Target()).a; }
  void SetValue(const float& value) override {
    Color color = std::invoke(Getter, this->Target());
    color.a = value;
    std::invoke(Setter, this->Target(), color);
  }
};

template <class Self, class Kind, auto Getter, auto Setter>
class BoundGlobal : public Fluent<Self, Kind, void> {
 public:
  using ValueType = typename Kind::ValueType;
  bool SupportTarget() const override { return false; }
  ValueType Value() const override { return Getter(); }
  void SetValue(const ValueType& value) override { Setter(value); }
};

template <class Self, class Kind, auto Variable>
class BoundGlobalField : public Fluent<Self, Kind, void> {
 public:
  using ValueType = typename Kind::ValueType;
  bool SupportTarget() const override { return false; }
  ValueType Value() const override { return *Variable; }
  void SetValue(const ValueType& value) override { *Variable = value; }
};

}  // namespace Zyn::Movrakit

// The declarations and descriptions of the one-line rows (see tweener_rows_declare.h).
#define MOVRA_DECLARE_FIELD(Class, Kind, Target, field, ...)                   \
  class Class final : public BoundField<Class, Kind, Target, &Target::field> { \
    REFLECT(Class);                                                            \
  };
#define MOVRA_DECLARE_ACCESS(Class, Kind, Target, Getter, Setter, ...)                      \
  class Class final : public Bound<Class, Kind, Target, &Target::Getter, &Target::Setter> { \
    REFLECT(Class);                                                                         \
  };
#define MOVRA_DECLARE_ALPHA(Class, Target, field, ...)                   \
  class Class final : public BoundAlpha<Class, Target, &Target::field> { \
    REFLECT(Class);                                                      \
  };
#define MOVRA_DECLARE_ALPHA_ACCESS(Class, Target, Getter, Setter, ...)                           \
  class Class final : public BoundAlphaAccess<Class, Target, &Target::Getter, &Target::Setter> { \
    REFLECT(Class);                                                                              \
  };
#define MOVRA_DECLARE_GLOBAL(Class, Kind, Getter, Setter, ...)          \
  class Class final : public BoundGlobal<Class, Kind, Getter, Setter> { \
    REFLECT(Class);                                                     \
  };
#define MOVRA_DECLARE_GLOBAL_FIELD(Class, Kind, Variable, ...)          \
  class Class final : public BoundGlobalField<Class, Kind, &Variable> { \
    REFLECT(Class);                                                     \
  };
#define MOVRA_DESCRIBE_ONE_LINE(Class, Kind) \
  void Describe(TypeBuilder<Class>& type) { DescribeTweener<Kind>(type, #Class); }
