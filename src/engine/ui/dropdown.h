#pragma once

// A dropdown: a button that shows its chosen option's text (and image) and, when clicked, opens a list of its
// options made from `templateRect`.
//
// The template is an inactive object under the dropdown holding the list's look; the first toggle inside it is the
// item, and the item's first label and its image named "Item Image" show each option. Opening copies the template
// (drawn over everything, with a blocker behind it that closes the list when tapped), makes one item per option with
// the chosen one on, and sizes the item's parent to the items. Choosing an option sets `Value`, calls onValueChanged
// (only when it changes) and closes the list.

#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;
class Graphic;
class Image;
class Sprite;

struct DropdownOption {
  std::string text;
  Ref<Sprite> image;
  friend bool operator==(const DropdownOption&, const DropdownOption&) = default;
  REFLECT(DropdownOption);
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  Ref<RectTransform> templateRect;
  /// The label (Text or TextMeshLabel) and image that show the chosen option.
  Ref<Graphic> captionText;
  Ref<Image> captionImage;
  /// Shown, when set, while the chosen option has no text (a hint such as "default" in an empty caption).
  Ref<Graphic> placeholder;
  std::vector<DropdownOption> options;
  UiEventOf<int> onValueChanged;

  int Value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  /// Shows the chosen option in the caption.
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.IsAlive(); }

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnCancel(BaseEventData& data) override;

  REFLECT(Dropdown);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  void Choose(int index);
  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

/// Sets the text of either label kind on `graphic`; does nothing for other graphics.
void SetLabelText(Graphic* graphic, const std::string& text);

}  // namespace Engine
