/*
 * Finds the named member on a target's class and keeps the result for later reads and writes.
 */
#include "tween/engine/tween_property_data.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

// `target` must not be null; GetValue and SetValue check that first.
void TweenPropertyData::CacheTargetInfo(Object* target) {
  if (CacheTarget == Ref<Object>(target) && CacheTarget.IsAlive() && Property == CacheProperty) return;
  CacheTarget = target;
  CacheProperty = Property;
  cacheType_ = &target->GetType();
  PropertyInfo = cacheType_->FindProperty(Property, Flags());
  FieldInfo = cacheType_->FindField(Property, Flags());
}

// Needs the cacheType_ that CacheTargetInfo sets, so that must run first.
void* TweenPropertyData::Upcast(void* whole, const Type& declaring) const {
  return cacheType_->Upcast(whole, declaring);
}

void Describe(TypeBuilder<TweenPropertyData>& type) {
  type.Name("TweenPropertyData", "Zyn.Movrakit").Module("Zyn").Field("Property", &TweenPropertyData::Property);
}

}  // namespace Zyn::Movrakit
