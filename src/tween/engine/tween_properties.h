/*
 * Lets a tweener animate a component member that is looked up by reflection at run time.
 * PropertyTweener passes the reads and writes of its value kind, with the current target, to its
 * TweenPropertyData. The macro then makes a concrete class per kind, which hands itself to the
 * template so that chained setters return the concrete type.
 */
#pragma once

// Property tweeners: a member of a component named by text (see TweenPropertyData), one tweener per value kind.

#include "engine/scene/component.h"
#include "tween/engine/fluent.h"
#include "tween/engine/tween_property_data.h"
#include "tween/engine/tween_value_string.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

template <class Self, class Kind>
class PropertyTweener : public Fluent<Self, Kind, Component> {
 public:
  using ValueType = typename Kind::ValueType;
  // Mutable because the const Value() may refresh the lookup cached inside.
  mutable TweenPropertyData PropertyData;

  ValueType Value() const override { return PropertyData.GetValue<ValueType>(this->TargetObject()); }
  void SetValue(const ValueType& value) override { PropertyData.SetValue(this->TargetObject(), value); }
  /// The kind's reset, then the member name cleared.
  void Reset() override {
    Kind::Reset();
    // Without this, a tweener used again after Reset would still address the previous member.
    PropertyData.Reset();
  }
  // Looks nothing up: the next read or write notices the changed name, so the name may be set
  // before the target.
  Self& SetProperty(std::string name) {
    PropertyData.Property = std::move(name);
    return this->self();
  }
};

// The closing semicolon is left to each use.
#define MOVRA_PROPERTY_TWEENER(Name, Kind)                \
  class Name final : public PropertyTweener<Name, Kind> { \
    REFLECT(Name);                                        \
  }
MOVRA_PROPERTY_TWEENER(TweenPropertyBoolean, TweenValueBoolean);
MOVRA_PROPERTY_TWEENER(TweenPropertyBounds, TweenValueBounds);
MOVRA_PROPERTY_TWEENER(TweenPropertyBoundsInt, TweenValueBoundsInt);
MOVRA_PROPERTY_TWEENER(TweenPropertyColor, TweenValueColor);
MOVRA_PROPERTY_TWEENER(TweenPropertyFloat, TweenValueFloat);
MOVRA_PROPERTY_TWEENER(TweenPropertyInteger, TweenValueInteger);
MOVRA_PROPERTY_TWEENER(TweenPropertyQuaternion, TweenValueQuaternion);
MOVRA_PROPERTY_TWEENER(TweenPropertyRect, TweenValueRect);
MOVRA_PROPERTY_TWEENER(TweenPropertyRectInt, TweenValueRectInt);
MOVRA_PROPERTY_TWEENER(TweenPropertyString, TweenValueString);
MOVRA_PROPERTY_TWEENER(TweenPropertyVector2, TweenValueVector2);
MOVRA_PROPERTY_TWEENER(TweenPropertyVector2Int, TweenValueVector2Int);
MOVRA_PROPERTY_TWEENER(TweenPropertyVector3, TweenValueVector3);
MOVRA_PROPERTY_TWEENER(TweenPropertyVector3Int, TweenValueVector3Int);
MOVRA_PROPERTY_TWEENER(TweenPropertyVector4, TweenValueVector4);
#undef MOVRA_PROPERTY_TWEENER

}  // namespace Zyn::Movrakit
