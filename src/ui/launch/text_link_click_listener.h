#pragma once

// Clickable links in a rich-text label: a click on the label finds the link under the pointer and hands its id to
// the callback. The label is the text-mesh label on the same object, taken when the component is created. Main thread
// only.

#include <string>

#include "core/delegate.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/event_data.h"
#include "engine/ui/text_mesh_label.h"

class TextLinkClickListener : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  Core::Ref<Engine::TextMeshLabel> mText;
  /// The camera that sees the label; null for an overlay canvas.
  Core::Ref<Engine::Camera> mCamera;
  Core::ActionOf<std::string> mClickCallback;

  void Init(Core::ActionOf<std::string> action, Engine::Camera* camera);

  void OnCreate() override;
  /// Calls the callback with the id of the link at (x, y), when there is one there and a callback is set.
  void OnPointerClick(Engine::PointerEventData& data) override;

  REFLECT(TextLinkClickListener);
};
