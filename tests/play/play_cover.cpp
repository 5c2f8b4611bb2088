/*
 * Answers what a touch at a screen point meets and which button would clear it away. The queries
 * rest on the event system's raycast: TopAt takes its first hit, and the others climb from there
 * through the parents. CloseOver searches the subtree of each ancestor for a usable button, and
 * PanelAt climbs again from that button to the panel's root. Nothing is cached, so an answer holds
 * only until the interface changes.
 */
#include "play/play_cover.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_window.h"

namespace Play {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

}  // namespace

const Engine::SceneObject* TopAt(Core::Vector2 at) {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!events) return nullptr;
  std::vector<Engine::RaycastResult> hits;
  events->RaycastAll(at, hits);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool Reaches(const Engine::SceneObject& object, Core::Vector2 at) {
  // With no event system there is nothing to raycast, so any object counts as reached, though
  // TopAt gives null.
  if (!Engine::EventSystem::Current()) return true;
  const Engine::SceneObject* top = TopAt(at);
  for (const Engine::Transform* step = top ? &top->GetTransform() : nullptr; step; step = step->Parent()) {
    if (&step->Owner() == &object) return true;
  }
  return false;
}

Engine::Button* CloseOver(Core::Vector2 at) {
  const Engine::SceneObject* top = TopAt(at);
  if (!top) return nullptr;
  for (const Engine::Transform* step = &top->GetTransform(); step; step = step->Parent()) {
    const Engine::SceneObject& panel = step->Owner();
    // The test comes before the search, so a window's subtree is not searched as a whole; a button
    // in a smaller part below it can still be found on the way up.
    if (panel.GetComponent<UIWindow>() || panel.GetComponent<UIController>()) return nullptr;
    // Word order outranks tree order: within one subtree a "close" button wins over an earlier
    // "back" one.
    for (std::string_view part : {"close", "cancel", "back", "exit"}) {
      for (Engine::Button* button : panel.GetComponentsInChildren<Engine::Button>()) {
        if (!button->IsInteractable() || !Contains(button->Owner().name, part)) continue;
        if (Reaches(button->Owner(), Centre(button->Owner()))) return button;
      }
    }
  }
  return nullptr;
}

const Engine::SceneObject* PanelAt(Core::Vector2 at) {
  Engine::Button* close = CloseOver(at);
  if (!close) return nullptr;
  // The climb starts above the button, so the button itself is not taken for the panel.
  const Engine::Transform* panel = close->GetTransform().Parent();
  for (const Engine::Transform* step = panel; step; step = step->Parent()) {
    const Engine::Transform* above = step->Parent();
    if (above && step->Owner().GetComponent<Engine::Canvas>()) return &step->Owner();
    if (!above || above->Owner().GetComponent<UIController>() || above->Owner().GetComponent<UIWindow>())
      return &step->Owner();
    if (const auto* canvas = above->Owner().GetComponent<Engine::Canvas>(); canvas && canvas->IsRootCanvas())
      return &step->Owner();
  }
  return panel ? &panel->Owner() : nullptr;
}

Core::Vector2 Centre(const Engine::SceneObject& object) {
  // A rectangle at (100, 40) of 200 x 80 gives (200, 80).
  if (auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform())) {
    const Core::Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
  }
  return {};
}

}  // namespace Play
