/*
 * Wires each page's button to a listener when the control is created, then selects the first page.
 * Clicks and direct calls both go through ActiveTab, which compares the wanted page with Index and
 * updates Index at the end; only the click path dispatches the game event.
 */
#include "ui/widgets/ui_tab.h"

#include "engine/ui/graphic.h"
#include "game/flow/game_event.h"
#include "runtime/ui/ui_event_listener.h"

namespace Zyn::UI {

void UITab::OnCreate() {
  GameEntity::OnCreate();
  for (size_t i = 0; i < Tabs.size(); ++i) {
    Tabs[i].Index = int(i);
    Engine::SceneObject* button = Tabs[i].TabButton.Get();
    if (!button) continue;
    // The listener holds a Ref and checks it, because it is stored on the button and may be called
    // after this control is gone.
    const Core::Ref<UITab> self(this);
    const int index = int(i);
    UIEventListener::Get(button).onClick += Core::ActionOf<Engine::SceneObject*, Engine::PointerEventData&>(
        [self, index](Engine::SceneObject*, Engine::PointerEventData&) {
          if (!self) return;
          self->ActiveTab(index);
          Dispatch(GameEvent::SwitchTab);
        });
  }
  if (Index == 0) {
    // ActiveTab ignores a request for the page already in Index, so 0 is replaced by -1 to let the
    // first selection set the panels and tints. No deselect callback runs for -1.
    Index = -1;
    ActiveTab(0);
  }
}

void UITab::ActiveTab(int index) {
  const int count = int(Tabs.size());
  if (index == Index || index < 0 || index >= count) return;
  // Index is a public field that can be written freely, so its range is checked before it picks
  // the page to leave.
  if (Index >= 0 && Index < count && Tabs[size_t(Index)].OnTabDeselect) Tabs[size_t(Index)].OnTabDeselect();
  for (int i = 0; i < count; ++i) {
    const UITabItem& tab = Tabs[size_t(i)];
    if (Engine::SceneObject* panel = tab.TabPanel.Get()) panel->SetActive(i == index);
    if (Engine::SceneObject* button = tab.TabButton.Get()) {
      if (auto* graphic = button->GetComponent<Engine::Graphic>()) {
        graphic->SetColor(i == index ? ActiveColor : DeActiveColor);
      }
    }
  }
  if (Tabs[size_t(index)].OnTabSelect) Tabs[size_t(index)].OnTabSelect();
  // Written last, so the deselect and select callbacks both still read the previous page from
  // Index.
  Index = index;
}

void Describe(Core::TypeBuilder<UITabItem>& type) {
  type.Name("UITabItem", "Zyn.UI")
      .Module("Zyn")
      .Field("Index", &UITabItem::Index)
      .Field("TabButton", &UITabItem::TabButton)
      .Field("TabPanel", &UITabItem::TabPanel);
}

void Describe(Core::TypeBuilder<UITab>& type) {
  type.Name("UITab", "Zyn.UI")
      .Module("Zyn")
      .Base<GameEntity>()
      .Field("ActiveColor", &UITab::ActiveColor)
      .Field("DeActiveColor", &UITab::DeActiveColor)
      .Field("Tabs", &UITab::Tabs)
      .Field("Index", &UITab::Index)
      .Method("ActiveTab", &UITab::ActiveTab, {"index"});
}

}  // namespace Zyn::UI
