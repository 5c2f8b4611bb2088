/*
 * Keeps a toggle's state, its check graphic and its group in step. Clicks, submits and SetIsOn end
 * in Set, which may refuse a change for the group's sake; switching on makes the group turn its
 * other toggles off. Toggles register when enabled and leave when disabled, so the group searches
 * only its current list.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

// With A on and B clicked, B's state is stored first, then the group turns A off and A's listeners
// get false, and last B's listeners get true.
void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // Switching off the only toggle that is on ends here: no state change, no fade, no event.
    if (!on && !group->AnyTogglesOnExcept(*this) && !group->allowSwitchOff) return;
  }
  isOn_ = on;
  if (group && on && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
  ShowCheck(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheck(bool instant) {
  if (Graphic* check = graphic.Get()) check->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

// A disabled toggle only stores the group, and OnEnable registers it later. An enabled one that is
// on turns the new group's others off, with their callbacks.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowCheck(true);
}

// isOn_ is kept, but the group no longer counts this toggle when it looks for one that is on.
void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnStart() {
  // Calls no listeners. Of two registered toggles that both begin on, the first to start turns the
  // other off, whose own OnStart then finds isOn_ false.
  if (ToggleGroup* group = group_.Get(); group && isOn_) group->NotifyToggleOn(*this, false);
  ShowCheck(true);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const Ref<Toggle>& toggle : toggles_)
    if (toggle && toggle->IsOn()) return true;
  return false;
}

bool ToggleGroup::AnyTogglesOnExcept(const Toggle& except) const {
  for (const Ref<Toggle>& toggle : toggles_)
    if (toggle && toggle.Get() != &except && toggle->IsOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& toggle : toggles_)
    if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
  return on;
}

// allowSwitchOff is raised for the loop because Set could otherwise refuse the last toggle that is
// on. The loop walks a copy, since listeners may register or unregister toggles.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;
  for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(toggles_))
    if (toggle) toggle->Set(false, sendCallback);
  allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* other = toggle.Get();
    if (!other || other == &on || !other->isOn_) continue;
    other->isOn_ = false;
    other->ShowCheck(other->toggleTransition == ToggleTransition::None);
    if (sendCallback) other->onValueChanged.Invoke(false);
  }
}

// OnEnable may bring a toggle that SetGroup has already listed, so duplicates are skipped;
// references that have become null are dropped first.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& entry) { return !entry; });
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry.Get() == &toggle; });
}

// Goes through SetIsOn, so the first toggle's listeners are told.
void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
}

void ToggleGroup::OnStart() { EnsureValidState(); }

void Describe(TypeBuilder<Toggle>& type) {
  type.Name("Toggle", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("toggleTransition", &Toggle::toggleTransition)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Property(
          "group", [](const Toggle& t) { return Ref<ToggleGroup>(t.Group()); },
          [](Toggle& t, Ref<ToggleGroup> group) { t.SetGroup(group.Get()); })
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Describe(TypeBuilder<ToggleGroup>& type) {
  type.Name("ToggleGroup", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn);
}

}  // namespace Engine
