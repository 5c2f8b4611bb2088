#include "tween/engine/movra_setting.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

namespace Detail {
// The engine loads no resources yet; every setting keeps its defaults until it does.
std::shared_ptr<Object> LoadSettingResource(const std::string&) { return nullptr; }
}  // namespace Detail

void Describe(TypeBuilder<MovraSetting>& type) {
  type.Name("MovraSetting", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("ShowManagerInHierarchy", &MovraSetting::ShowManagerInHierarchy);
}

}  // namespace Zyn::Movrakit
