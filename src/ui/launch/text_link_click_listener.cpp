/*
 * Turns a click on a label into the id of the link under the pointer; without a label, a link or a
 * callback the click has no effect.
 */
#include "ui/launch/text_link_click_listener.h"

#include "engine/scene/scene_object.h"

void TextLinkClickListener::Init(Core::ActionOf<std::string> action, Engine::Camera* camera) {
  mClickCallback = std::move(action);
  mCamera = Core::Ref<Engine::Camera>(camera);
}

void TextLinkClickListener::OnCreate() {
  mText = Core::Ref<Engine::TextMeshLabel>(GetComponent<Engine::TextMeshLabel>());
}

void TextLinkClickListener::OnPointerClick(Engine::PointerEventData& data) {
  if (!mText) return;
  const int link = mText->FindIntersectingLink(data.position, mCamera.Get());
  // A negative index means that no link was hit, and it must not reach the lookup below.
  if (link < 0) return;
  // The id is copied out first, so a callback that changes the label's text does not affect it.
  const std::string id = mText->TextInfo().linkInfo.at(size_t(link)).GetLinkID();
  if (mClickCallback) mClickCallback(id);
}

void Describe(Core::TypeBuilder<TextLinkClickListener>& type) {
  type.Name("TextLinkClickListener")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("mCamera", &TextLinkClickListener::mCamera);
}
