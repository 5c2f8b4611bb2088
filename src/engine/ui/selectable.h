#pragma once

// A widget that takes input: it shows its state (normal, highlighted, pressed, selected, disabled) on its target
// graphic by tinting it with the colour block (cross-faded over `fadeDuration`, times `colorMultiplier`) or by
// swapping its image's sprite. It is interactable when its own flag is set and every canvas group above it allows.
// Setters refresh the state shown only when the value changes.

#include <cstdint>
#include <vector>

#include "core/maths/color.h"
#include "core/type_builder.h"
#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Graphic;
class Image;
class Sprite;

enum class SelectableTransition : uint8_t { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
REFLECT_ENUM(SelectableTransition, None, ColorTint, SpriteSwap, Animation);
REFLECT_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

struct ColorBlock {
  Core::Color normalColor{1, 1, 1, 1};
  Core::Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Core::Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Core::Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Core::Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  static ColorBlock DefaultColorBlock() { return {}; }
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
  REFLECT(ColorBlock);
};

struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;
  friend bool operator==(const SpriteState&, const SpriteState&) = default;
  REFLECT(SpriteState);
};

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Selectable();
  ~Selectable() override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Interactable, and allowed by the canvas groups above.
  bool IsInteractable() const;

  SelectableTransition transition = SelectableTransition::ColorTint;
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  SpriteState spriteState;
  /// The graphic that shows the state; by default the object's own graphic.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  /// The target graphic as an image, or null.
  Image* GetImage() const;

  SelectionState CurrentSelectionState() const;
  /// Selects this widget with the event system.
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

  /// Every enabled selectable, in the order enabled.
  static std::vector<Selectable*> AllSelectables();

  REFLECT(Selectable);

 public:
  /// Per-frame hooks are public so that the engine can see them.
  void OnFrame() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCreate() override;
  /// Shows `state` on the target graphic; `instant` skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void RefreshState(bool instant = false);
  bool IsPressed() const { return pointerDown_ && pointerInside_; }

 private:
  bool interactable_ = true;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  bool targetSet_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool lastInteractable_ = true;
  SelectionState shown_ = SelectionState::Normal;
};

/// A button: a click (press and release on it, with no drag in between) or Return while selected calls `onClick`.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UiEvent onClick;

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  /// Calls onClick when the button is active and interactable, as a click would.
  void Press();

  REFLECT(Button);
};

}  // namespace Engine
