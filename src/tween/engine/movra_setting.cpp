#include "tween/engine/movra_setting.h"

#include "core/type_builder.h"
#include "engine/assets/resources.h"

namespace Zyn::Movrakit {

namespace Detail {
std::shared_ptr<Engine::Asset> LoadSettingResource(const std::string& path, const Type& type) {
  Engine::Asset* asset = Engine::Resources::Load(path, type).Get();
  // The cache owns the asset for the life of the process, so the pointer shares no ownership.
  return asset ? std::shared_ptr<Engine::Asset>(std::shared_ptr<void>(), asset) : nullptr;
}
}  // namespace Detail

void Describe(TypeBuilder<MovraSetting>& type) {
  type.Name("MovraSetting", "Zyn.Movrakit")
      .Module("Zyn")
      .Base<Engine::Asset>()
      .Field("ShowManagerInHierarchy", &MovraSetting::ShowManagerInHierarchy);
}

}  // namespace Zyn::Movrakit
