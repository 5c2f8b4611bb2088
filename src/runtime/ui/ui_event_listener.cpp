/*
 * Turns pointer and selection events on an object into callbacks that receive the object and the
 * event. Get finds or adds an object's listener and remembers it in a shared cache. Drag and
 * scroll events go on to the scroll rect given to SetScrollRect, and two quick clicks also raise
 * onDoubleClick. Click times count from the last scene load, which is known only once Init has
 * subscribed to it.
 */
#include "runtime/ui/ui_event_listener.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"

namespace Zyn::UI {

namespace {

// Shared by all listeners. Until a load is reported it is 0, so times count from the start of game
// time.
float sceneLoadedAt = 0;

float TimeSinceSceneLoad() { return Time::GameTime() - sceneLoadedAt; }

}  // namespace

void UIEventListener::Init() {
  SceneManager::SceneLoaded().push_back([](Scene&) { sceneLoadedAt = Time::GameTime(); });
}

std::unordered_map<Ref<SceneObject>, Ref<UIEventListener>>& UIEventListener::UIEventListenerCacheDic() {
  static auto* cache = new std::unordered_map<Ref<SceneObject>, Ref<UIEventListener>>();
  return *cache;
}

UIEventListener& UIEventListener::Get(SceneObject* go) {
  if (!go) throw ArgumentNullError("the object is null", "go");
  // This reference survives insertions made while AddComponent runs, since an unordered_map does
  // not move its elements when it grows.
  Ref<UIEventListener>& cached = UIEventListenerCacheDic()[Ref<SceneObject>(go)];
  if (UIEventListener* listener = cached.Get()) return *listener;
  UIEventListener* listener = go->GetComponent<UIEventListener>();
  if (!listener) listener = &go->AddComponent<UIEventListener>();
  cached = listener;
  return *listener;
}

RectTransform* UIEventListener::Rect() {
  if (!rectLookedUp_) {
    // Null for an object whose transform is not a RectTransform; the flag keeps that answer too,
    // so the cast is not repeated.
    rect_ = dynamic_cast<RectTransform*>(&Owner().GetTransform());
    rectLookedUp_ = true;
  }
  return rect_.Get();
}

void UIEventListener::SetScrollRect(ScrollRect* scrollRect) { scrollRect_ = scrollRect; }

void UIEventListener::OnPointerClick(PointerEventData& eventData) {
  onClick(&Owner(), eventData);
  const float now = TimeSinceSceneLoad();
  // With an interval of 0.3, clicks at 5.0 and 5.2 make a double click. The -1 then keeps a third
  // click at 5.3 from pairing with the second, as 5.3 + 1 exceeds the interval. onClick has run
  // for all three.
  if (now - lastClickTime_ < doubleClickInterval_) {
    onDoubleClick(&Owner(), eventData);
    lastClickTime_ = -1;
  } else {
    lastClickTime_ = now;
  }
}

void UIEventListener::OnPointerDown(PointerEventData& eventData) { onDown(&Owner(), eventData); }
void UIEventListener::OnPointerEnter(PointerEventData& eventData) { onEnter(&Owner(), eventData); }
void UIEventListener::OnPointerExit(PointerEventData& eventData) { onExit(&Owner(), eventData); }
void UIEventListener::OnPointerUp(PointerEventData& eventData) { onUp(&Owner(), eventData); }
void UIEventListener::OnSelect(BaseEventData& eventData) { onSelect(&Owner(), eventData); }
void UIEventListener::OnUpdateSelected(BaseEventData& eventData) { onUpdateSelect(&Owner(), eventData); }
void UIEventListener::OnDeselect(BaseEventData& eventData) { onDeSelect(&Owner(), eventData); }
void UIEventListener::OnDrop(PointerEventData& eventData) { onDrop(&Owner(), eventData); }
void UIEventListener::OnMove(AxisEventData& eventData) { onMove(&Owner(), eventData); }

void UIEventListener::OnBeginDrag(PointerEventData& eventData) {
  onBeginDrag(&Owner(), eventData);
  // The scroll rect is read after the callback, so a callback that calls SetScrollRect decides who
  // gets this same event.
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->OnBeginDrag(eventData);
}
void UIEventListener::OnInitializePotentialDrag(PointerEventData& eventData) {
  onInitializePotentialDrag(&Owner(), eventData);
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->OnInitializePotentialDrag(eventData);
}
void UIEventListener::OnDrag(PointerEventData& eventData) {
  onDrag(&Owner(), eventData);
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->OnDrag(eventData);
}
void UIEventListener::OnEndDrag(PointerEventData& eventData) {
  onEndDrag(&Owner(), eventData);
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->OnEndDrag(eventData);
}
void UIEventListener::OnScroll(PointerEventData& eventData) {
  onScroll(&Owner(), eventData);
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->OnScroll(eventData);
}

void Describe(TypeBuilder<UIEventListener>& type) {
  type.Name("UIEventListener", "Zyn.UI").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::UI
