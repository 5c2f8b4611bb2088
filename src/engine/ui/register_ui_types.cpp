#include "engine/ui/register_ui_types.h"

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Type::Of<UIVertex>();
  Type::Of<RectOffset>();
  Type::Of<Touch>();
  Type::Of<KeyCode>();
  Type::Of<TouchPhase>();
  ComponentClasses::Register<UiBehaviour>();
  ComponentClasses::Register<RectTransform>();
  ComponentClasses::Register<Canvas>();
  ComponentClasses::Register<CanvasScaler>();
  ComponentClasses::Register<CanvasGroup>();
  ComponentClasses::Register<GraphicRaycaster>();
  ComponentClasses::Register<EventSystem>();
  ComponentClasses::Register<Graphic>();
  ComponentClasses::Register<RectMask2D>();
  ComponentClasses::Register<Mask>();
  ComponentClasses::Register<LayoutGroup>();
  ComponentClasses::Register<HorizontalOrVerticalLayoutGroup>();
  ComponentClasses::Register<HorizontalLayoutGroup>();
  ComponentClasses::Register<VerticalLayoutGroup>();
  ComponentClasses::Register<GridLayoutGroup>();
  ComponentClasses::Register<LayoutElement>();
  ComponentClasses::Register<ContentSizeFitter>();
  ComponentClasses::Register<AspectRatioFitter>();
}

}  // namespace Engine
