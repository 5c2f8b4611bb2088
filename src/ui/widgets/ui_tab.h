#pragma once

// A tab control: each page's button switches to its page. A click on a tab button makes that page the active one
// and then dispatches GameEvent::SwitchTab, also when the page was active already. The control starts on page 0.
// Switching runs the old page's OnTabDeselect, shows only the new page's panel, tints the buttons' graphics
// (ActiveColor on the new page's, DeActiveColor on the others) and runs the new page's OnTabSelect.

#include <vector>

#include "core/delegate.h"
#include "core/maths/color.h"
#include "engine/scene/scene_object.h"
#include "game/entity/game_entity.h"

namespace Zyn::UI {

/// One page of a tab control.
struct UITabItem {
  /// The page's position in the control, set when the control is created.
  int Index = 0;
  Core::Ref<Engine::SceneObject> TabButton;
  Core::Ref<Engine::SceneObject> TabPanel;
  Core::Action OnTabSelect;
  Core::Action OnTabDeselect;
  REFLECT(UITabItem);
};

class UITab : public GameEntity {
 public:
  Core::Color ActiveColor = Core::Color::white;
  Core::Color DeActiveColor = Core::Color::gray;
  std::vector<UITabItem> Tabs;
  /// The active page; -1 before the first selection. Writing it switches nothing.
  int Index = 0;

  /// Makes page `index` the active one; nothing for the active page or an index past the pages.
  void ActiveTab(int index);

  void OnCreate() override;

  REFLECT(UITab);
};

}  // namespace Zyn::UI
