#pragma once

// One shared grey material for interface graphics, made once after the first scene has loaded; swapping it onto a
// graphic draws that graphic in grey, swapping the original back undoes it. Main thread only.

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "extensions/zyn.h"

namespace Zyn::UI::UIGrey {

/// Null until `Init` has run.
std::shared_ptr<Material>& GrayMaterial();
/// Makes the grey material; the framework calls it once the first scene has loaded.
void Init();
/// Puts the grey material on `image` when `grey`, else `originMaterial`.
void SetGreyMaterial(Graphic& image, bool grey, std::shared_ptr<Material> originMaterial);
bool IsGrey(const Graphic& image);

}  // namespace Zyn::UI::UIGrey
