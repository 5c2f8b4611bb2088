/*
 * Derives a location's kind from its first ready source, giving None when no source is ready, and
 * describes ADLocationParam for reflection.
 */
#include "ads/framework/ad_location.h"

#include "core/type_builder.h"

namespace Zyn::AD {

ADLocationType ADLocationBase::Type() const {
  const ADSourceBase* current = CurrentSource();
  return current ? current->Type() : ADLocationType::None;
}

void Describe(Core::TypeBuilder<ADLocationParam>& type) {
  type.Name("ADLocationParam").Field("Key", &ADLocationParam::Key).Field("IDs", &ADLocationParam::IDs);
}

}  // namespace Zyn::AD
