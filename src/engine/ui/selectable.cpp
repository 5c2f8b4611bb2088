/*
 * Turns pointer, selection and interactable changes into one visible state on a widget's target
 * graphic. Event handlers update flags and call RefreshState, which derives the state from them
 * and passes it to DoStateTransition when it differs from the one shown or when an instant redraw
 * is asked for. While enabled, a widget sits in one list shared by the whole process, and OnFrame
 * polls for changes in the canvas groups above it. Button adds a click event that pointer clicks
 * and submits reach through the same check.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// Allocated once and never freed, so widgets disabled during static destruction still find a live
// list. Entries may have become empty references, which readers must skip.
std::vector<Ref<Selectable>>& EnabledSelectables() {
  static auto* list = new std::vector<Ref<Selectable>>;
  return *list;
}

// Alpha is scaled too and nothing is clamped here: a multiplier of 0.5 also makes an opaque colour
// half transparent.
Core::Color Scaled(const Core::Color& color, float multiplier) {
  return {color.r * multiplier, color.g * multiplier, color.b * multiplier, color.a * multiplier};
}

}  // namespace

Selectable::Selectable() = default;
Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) {
    // Only this object's own selection is cleared; another widget's stays. The flag is already
    // off, so a refresh during this call sees Disabled.
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &Owner())
      system->SetSelectedGameObject(nullptr);
  }
  RefreshState();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Without an owner there are no groups to ask, so the widget's own flag decides.
  return !IsAttached() || CanvasGroup::At(GetTransform()).interactable;
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (colors == colors_) return;
  colors_ = colors;
  // Instant, because the state itself has not changed and a plain refresh would return without
  // redrawing.
  RefreshState(true);
}

Graphic* Selectable::TargetGraphic() const {
  // Once a target has been set, even to null, the object's own graphic is no longer used as a
  // fallback.
  if (targetSet_) return targetGraphic_.Get();
  return IsAttached() ? Owner().GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Set before the comparison, so that assigning null to a fresh widget still turns the fallback
  // off.
  targetSet_ = true;
  if (graphic == targetGraphic_.Get()) return;
  targetGraphic_ = graphic;
  RefreshState(true);
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

// The order of the tests is the priority: a disabled widget under a held pointer is Disabled.
// Pressed needs the pointer both down and inside, so sliding off while holding leaves that state
// and sliding back restores it.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // A request made while the event system is already changing the selection is dropped, not
  // queued.
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(&Owner());
}

void Selectable::RefreshState(bool instant) {
  // Changes made while inactive are not drawn; the instant refresh in OnEnable catches up.
  if (!IsAttached() || !IsActiveAndEnabled()) return;
  const SelectionState state = CurrentSelectionState();
  lastInteractable_ = state != SelectionState::Disabled;
  if (state == shown_ && !instant) return;
  // Stored before the virtual call, so a plain refresh from inside the transition finds this state
  // already shown and stops.
  shown_ = state;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition == SelectableTransition::ColorTint) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    Core::Color color = colors_.normalColor;
    switch (state) {
      case SelectionState::Highlighted: color = colors_.highlightedColor; break;
      case SelectionState::Pressed: color = colors_.pressedColor; break;
      case SelectionState::Selected: color = colors_.selectedColor; break;
      case SelectionState::Disabled: color = colors_.disabledColor; break;
      case SelectionState::Normal: break;
    }
    graphic->CrossFadeColor(Scaled(color, colors_.colorMultiplier), instant ? 0.f : colors_.fadeDuration, true, true);
  } else if (transition == SelectableTransition::SpriteSwap) {
    Image* image = GetImage();
    if (!image) return;
    Ref<Sprite> sprite;
    switch (state) {
      case SelectionState::Highlighted: sprite = spriteState.highlightedSprite; break;
      case SelectionState::Pressed: sprite = spriteState.pressedSprite; break;
      case SelectionState::Selected: sprite = spriteState.selectedSprite; break;
      case SelectionState::Disabled: sprite = spriteState.disabledSprite; break;
      // Normal leaves the reference empty, which clears the override just as OnDisable does.
      case SelectionState::Normal: break;
    }
    image->SetOverrideSprite(sprite);
  }
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (IsInteractable() && !hasSelection_) Select();
  // Recorded even when not interactable: the state stays Disabled, but becomes Pressed if the
  // widget turns interactable under a pointer still held inside.
  pointerDown_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState();
}

// A touch screen leaves nothing highlighted after a tap: selection is kept for keys and input fields, but shown as
// normal unless a subclass shows it.
void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = false;
  RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  RefreshState();
}

void Selectable::OnCreate() { shown_ = CurrentSelectionState(); }

void Selectable::OnEnable() {
  EnabledSelectables().emplace_back(this);
  pointerInside_ = pointerDown_ = false;
  RefreshState(true);
}

void Selectable::OnDisable() {
  // Empty entries are swept out along with this widget's own.
  std::erase_if(EnabledSelectables(), [this](const Ref<Selectable>& entry) { return !entry || entry.Get() == this; });
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  // Drawn directly, since RefreshState ignores an inactive widget. The normal look is restored
  // even if the widget is not interactable.
  if (Graphic* graphic = TargetGraphic(); graphic && transition == SelectableTransition::ColorTint)
    graphic->CrossFadeColor(Scaled(colors_.normalColor, colors_.colorMultiplier), 0, true, true);
  if (Image* image = GetImage(); image && transition == SelectableTransition::SpriteSwap)
    image->SetOverrideSprite(nullptr);
  shown_ = SelectionState::Normal;
}

void Selectable::OnFrame() {
  // Canvas groups change without telling: follow their interactable flag.
  if (IsInteractable() != lastInteractable_) RefreshState();
}

std::vector<Selectable*> Selectable::AllSelectables() {
  // A separate list, so callers may enable or disable widgets while walking it.
  std::vector<Selectable*> all;
  for (const Ref<Selectable>& entry : EnabledSelectables())
    if (Selectable* selectable = entry.Get()) all.push_back(selectable);
  return all;
}

void Button::Press() {
  // Asked at the moment of the click, so a canvas group that has just been blocked stops it even
  // before OnFrame has redrawn the widget.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Describe(TypeBuilder<ColorBlock>& type) {
  type.Name("ColorBlock", "Engine")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Describe(TypeBuilder<SpriteState>& type) {
  type.Name("SpriteState", "Engine")
      .Field("highlightedSprite", &SpriteState::highlightedSprite)
      .Field("pressedSprite", &SpriteState::pressedSprite)
      .Field("selectedSprite", &SpriteState::selectedSprite)
      .Field("disabledSprite", &SpriteState::disabledSprite);
}

// `transition` and `spriteState` are plain fields, so writing them redraws nothing until the next
// transition, while the properties go through setters that refresh.
void Describe(TypeBuilder<Selectable>& type) {
  type.Name("Selectable", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
      .Field("transition", &Selectable::transition)
      .Property("colors", &Selectable::Colors, &Selectable::SetColors)
      .Field("spriteState", &Selectable::spriteState)
      .Property(
          "targetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.TargetGraphic()); },
          [](Selectable& s, Ref<Graphic> graphic) { s.SetTargetGraphic(graphic.Get()); })
      .Method("Select", &Selectable::Select)
      .Method("IsInteractable", &Selectable::IsInteractable);
}

void Describe(TypeBuilder<Button>& type) {
  type.Name("Button", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);
}

}  // namespace Engine
