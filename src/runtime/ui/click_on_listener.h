#pragma once

// A light pointer listener: a click, a press and a release run `ActClick`, `ActPress` and `ActRelease`. Each starts
// as an action that does nothing; after `Clear` the handlers do nothing. Main thread only.

#include "engine/scene/behaviour.h"
#include "engine/ui/event_data.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

class ClickOnListener : public Behaviour,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
 public:
  Action ActClick{Nothing};
  Action ActPress{Nothing};
  Action ActRelease{Nothing};

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Clear();

  /// Hands `target` a click with an empty pointer event, as if tapped: every enabled click handler of its active
  /// object receives it. A target without one logs an error.
  static void SendOnClick(SceneObject* target);

  REFLECT(ClickOnListener);

 private:
  static void Nothing() {}
};

}  // namespace Zyn::UI
