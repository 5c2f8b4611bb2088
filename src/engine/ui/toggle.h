#pragma once

// A toggle: a click flips `isOn`, which shows or hides its check graphic (faded over 0.1 s unless the transition is
// None) and calls `onValueChanged` with the new state. In a toggle group at most one toggle is on; with
// `allowSwitchOff` false the group keeps one on, so clicking the toggle that is on changes nothing. Setting the state
// calls onValueChanged only when it changes (`SetIsOnWithoutNotify` calls nothing).

#include <cstdint>
#include <vector>

#include "core/type_builder.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

enum class ToggleTransition : uint8_t { None, Fade };
REFLECT_ENUM(ToggleTransition, None, Fade);

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  /// The check mark shown while on.
  Ref<Graphic> graphic;
  UiEventOf<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

  REFLECT(Toggle);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheck(bool instant);
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public UiBehaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  bool AnyTogglesOnExcept(const Toggle& toggle) const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns the first toggle on when none is and switching all off is not allowed.
  void EnsureValidState();

  REFLECT(ToggleGroup);

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
