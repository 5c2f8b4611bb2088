/*
 * Keeps one chosen index into a list of options and mirrors it into the caption, while an open
 * list exists only as two temporary objects: a copy of the template and a blocker behind it.
 * Clicks and submits lead to Show, which builds both and wires each item to Choose; Choose stores
 * the index through Set and then closes the list through Hide. Every path that changes the index
 * or the options here ends in RefreshShownValue. Code that edits the public options directly has
 * to call it too.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"

namespace Engine {

// The two label kinds are tried in turn. A null graphic fails both casts, so callers may pass an
// unset caption.
void SetLabelText(Graphic* graphic, const std::string& text) {
  if (auto* label = dynamic_cast<Text*>(graphic)) label->SetText(text);
  if (auto* label = dynamic_cast<TextMeshLabel*>(graphic)) label->SetText(text);
}

void Dropdown::Set(int value, bool notify) {
  // Out-of-range values are pulled to the nearest option: with three options, 7 becomes 2 and -1
  // becomes 0. The empty case is handled apart because clamp needs a lower bound no greater than
  // the upper one.
  value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
  if (value == value_) {
    // An unchanged index still redraws the caption, since the option behind it may have new text
    // or a new image. No event is sent.
    RefreshShownValue();
    return;
  }
  value_ = value;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The index is reset directly, so listeners are not told.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The index is checked again because options is public and can shrink without value_ being
  // adjusted. Without a valid option the caption goes blank, its image is disabled and the
  // placeholder shows.
  const DropdownOption* option = value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
  SetLabelText(captionText.Get(), option ? option->text : std::string());
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(!option || option->text.empty());
  if (Image* image = captionImage.Get()) {
    image->SetSprite(option ? option->image : Ref<Sprite>());
    image->SetEnabled(option && option->image);
  }
}

// The value is set first, so onValueChanged listeners run while the list still counts as expanded.
// Choosing the current option sends no event but still closes the list.
void Dropdown::Choose(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::Show() {
  RectTransform* source = templateRect.Get();
  // An open list is left as it is, so a second Show cannot stack another list and blocker on top
  // of the first.
  if (IsExpanded() || !source || !IsActiveAndEnabled() || !IsInteractable()) return;
  Canvas* canvas = GetCanvas();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;

  // The blocker: a full-screen catcher just under the list that closes it.
  if (root) {
    SceneObject& blocker = SceneObject::CreateWith<RectTransform>("Blocker");
    auto& rect = static_cast<RectTransform&>(blocker.GetTransform());
    rect.SetParent(&root->GetTransform(), false);
    // Anchors at opposite corners with a zero size delta make the blocker match the root canvas's
    // size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    Canvas& layer = blocker.AddComponent<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = 29999;
    blocker.AddComponent<EmptyGraphic>();
    Button& close = blocker.AddComponent<Button>();
    close.transition = SelectableTransition::None;
    // The listener holds a handle and not a raw this, so a click that arrives after the dropdown
    // is gone does nothing.
    Ref<Dropdown> self(this);
    close.onClick.AddListener([self] {
      if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
    blocker_ = &blocker;
  }

  SceneObject& list = Instantiate(source->Owner(), source->Parent());
  list.name = "Dropdown List";
  list.SetActive(true);
  Canvas* layer = list.GetComponent<Canvas>();
  if (!layer) layer = &list.AddComponent<Canvas>();
  layer->overrideSorting = true;
  // One above the blocker's 29999, so the items lie over it and get the pointer first.
  layer->sortingOrder = 30000;
  list_ = &list;

  Toggle* item = list.GetComponentInChildren<Toggle>(true);
  if (!item) return;
  auto* itemRect = dynamic_cast<RectTransform*>(&item->GetTransform());
  RectTransform* content = itemRect ? itemRect->ParentRect() : nullptr;
  const float itemHeight = itemRect ? itemRect->Rect().height : 0.f;
  // This hides the copied list's own item, not the template's. It serves as the pattern for the
  // rows, and its copies are activated one by one below.
  item->Owner().SetActive(false);
  Ref<Dropdown> self(this);
  for (int i = 0; i < int(options.size()); ++i) {
    SceneObject& copy = Instantiate(item->Owner(), item->GetTransform().Parent());
    copy.name = "Item " + std::to_string(i) + ": " + options[size_t(i)].text;
    copy.SetActive(true);
    if (auto* rect = dynamic_cast<RectTransform*>(&copy.GetTransform())) {
      Vector2 position = itemRect->AnchoredPosition();
      // Rows go downwards because y points up: with the first item at y -14 and a height of 20,
      // the rows sit at -14, -34 and -54.
      position.y -= float(i) * itemHeight;
      rect->SetAnchoredPosition(position);
    }
    Graphic* label = copy.GetComponentInChildren<Text>(true);
    if (!label) label = copy.GetComponentInChildren<TextMeshLabel>(true);
    SetLabelText(label, options[size_t(i)].text);
    for (Image* image : copy.GetComponentsInChildren<Image>(true)) {
      if (image->Owner().name != "Item Image") continue;
      image->SetSprite(options[size_t(i)].image);
      image->SetEnabled(options[size_t(i)].image.IsAlive());
    }
    Toggle* toggle = copy.GetComponent<Toggle>();
    // Set silently and before the listener is added, so building the list never counts as a
    // choice.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The new toggle state is ignored: tapping the chosen item, which may switch it off, also
    // picks it and closes the list.
    toggle->onValueChanged.AddListener([self, i](bool) {
      if (Dropdown* dropdown = self.Get()) dropdown->Choose(i);
    });
  }
  if (content && itemRect) {
    // The gap above the first item, taking its anchor to be at the parent's top edge, is repeated
    // below the last. At y -14, height 20 and pivot 0.5 the gap is 14 - 10 = 4, so three options
    // give 8 + 60 = 68.
    const float top = -itemRect->AnchoredPosition().y - itemHeight * (1 - itemRect->Pivot().y);
    content->SetSizeWithCurrentAnchors(RectAxis::Vertical, top * 2 + itemHeight * float(options.size()));
  }
}

// Works on a closed dropdown too, as both handles are then null. Clearing them makes IsExpanded
// false as soon as this returns.
void Dropdown::Hide() {
  if (SceneObject* list = list_.Get()) Destroy(*list);
  if (SceneObject* blocker = blocker_.Get()) Destroy(*blocker);
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas and not under the dropdown, so it would stay and catch
  // input if it were not removed here.
  Hide();
  Selectable::OnDisable();
}

void Describe(TypeBuilder<DropdownOption>& type) {
  type.Name("DropdownOption", "Engine").Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
}

// Writing the described value goes through SetValue, so it is clamped and notifies listeners,
// while writing options is a plain field store that leaves the caption as it was.
void Describe(TypeBuilder<Dropdown>& type) {
  type.Name("Dropdown", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("template", &Dropdown::templateRect)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("placeholder", &Dropdown::placeholder)
      .Field("options", &Dropdown::options)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Property("value", &Dropdown::Value, &Dropdown::SetValue)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Method("RefreshShownValue", &Dropdown::RefreshShownValue);
}

}  // namespace Engine
