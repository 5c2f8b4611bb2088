/*
 * Keeps one material for the whole process and recognises grey graphics by comparing pointers with
 * it, so no state per graphic is needed.
 */
#include "runtime/ui/ui_grey.h"

namespace Zyn::UI {

std::shared_ptr<Material>& UIGrey::GrayMaterial() {
  // Never deleted, so it outlives the destruction of other statics at exit.
  static auto* material = new std::shared_ptr<Material>();
  return *material;
}

void UIGrey::Init() {
  if (GrayMaterial()) return;
  auto material = std::make_shared<Material>("UI/Default-Grey");
  material->name = "UIGrey";
  GrayMaterial() = std::move(material);
}

void UIGrey::SetGreyMaterial(Graphic& image, bool grey, std::shared_ptr<Material> originMaterial) {
  image.SetMaterial(grey ? GrayMaterial() : std::move(originMaterial));
}

// Without the null test, a graphic with no material would count as grey before Init.
bool UIGrey::IsGrey(const Graphic& image) { return GrayMaterial() && image.Material() == GrayMaterial(); }

}  // namespace Zyn::UI
