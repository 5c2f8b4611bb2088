/*
 * Makes the toolkit's types known to the reflection and component registries, once per process.
 * Value types, enums and events are described through Type::Of, components are entered in
 * ComponentClasses, and RectTransform goes to the content loader as a transform. A new component
 * or event signature needs its own line here.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/assets/content_loader.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_label.h"

namespace Engine {

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call returns at once. The flag is a plain bool without
  // a lock, so calls belong on one thread.
  done = true;
  Type::Of<UIVertex>();
  Type::Of<RectOffset>();
  Type::Of<Touch>();
  Type::Of<KeyCode>();
  Type::Of<TouchPhase>();
  Type::Of<ColorBlock>();
  Type::Of<SpriteState>();
  Type::Of<DropdownOption>();
  Type::Of<Font>();
  // Each argument list of the event template is a separate type, so each signature is described by
  // itself; describing one does not cover another.
  Type::Of<UiEventOf<>>();
  Type::Of<UiEventOf<bool>>();
  Type::Of<UiEventOf<int>>();
  Type::Of<UiEventOf<float>>();
  Type::Of<UiEventOf<std::string>>();
  Type::Of<UiEventOf<Vector2>>();
  ComponentClasses::Register<UiBehaviour>();
  // Registered through the loader instead of ComponentClasses, because it stands in for an
  // object's transform and is not added beside it.
  ContentLoader::RegisterTransform<RectTransform>();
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
  ComponentClasses::Register<Image>();
  ComponentClasses::Register<RawImage>();
  ComponentClasses::Register<EmptyGraphic>();
  ComponentClasses::Register<Text>();
  ComponentClasses::Register<TextMeshLabel>();
  // Listed from base to derived, as Shadow derives from BaseMeshEffect and Outline from Shadow;
  // keep that order when adding an effect.
  ComponentClasses::Register<BaseMeshEffect>();
  ComponentClasses::Register<Shadow>();
  ComponentClasses::Register<Outline>();
  ComponentClasses::Register<Selectable>();
  ComponentClasses::Register<Button>();
  ComponentClasses::Register<Toggle>();
  ComponentClasses::Register<ToggleGroup>();
  ComponentClasses::Register<Slider>();
  ComponentClasses::Register<Scrollbar>();
  ComponentClasses::Register<ScrollRect>();
  ComponentClasses::Register<Dropdown>();
  ComponentClasses::Register<InputField>();
  ComponentClasses::Register<WorldLabel>();
}

}  // namespace Engine
