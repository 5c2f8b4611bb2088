#pragma once

// The rating dialog: five stars, a "later" button and a submit button that is usable once a star is lit. Five stars
// open the application's store page and leave the dialog up; fewer hide it, thank the player with a toast and run
// the close action 2 s later. "Later" stores the time and counts; closing on it is the template's (Close). Every
// opening and answer is a "rate_show" usage record.

#include <vector>

#include "core/delegate.h"
#include "core/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"

class RateBehaviour : public Engine::Behaviour {
 public:
  Core::Ref<Engine::TextMeshLabel> usText;
  Core::Ref<Engine::TextMeshLabel> tipText;
  Core::Ref<Engine::TextMeshLabel> submitText;
  /// Five stars, lowest first.
  std::vector<Core::Ref<Engine::Image>> stars;
  Core::Ref<Engine::Sprite> selectSprite;
  Core::Ref<Engine::Sprite> unSelectSprite;
  Core::Ref<Engine::Button> laterButton;
  Core::Ref<Engine::Button> submitButton;
  Core::Ref<Engine::SceneObject> toast;
  Core::Ref<Engine::SceneObject> Panle;
  Core::Ref<Engine::Image> iconImage;
  Core::Ref<Engine::Image> submitImage;
  int starCount = 0;
  Core::Action actionOnClose;

  /// No prompt answered yet: never submitted and never put off.
  static bool IsFirstOpenScoreGuide();
  /// Submits plus "later" presses.
  static int ShowCount();

  void OnOpen(Core::Action onClose);
  void OnLightStar(int count);
  void OnSubmitButton();
  void OnLaterButton();
  /// Runs the close action 2 s (game time) later, on this object.
  void LaterClose();
  /// A negative scale becomes 70% of the screen width over the panel's width.
  void AutoScale(float scale);
  /// The submit button drawn at this alpha.
  void BtnStyle(float alpha);
  void JumpToReview(const std::string& id);
  /// Destroys the dialog and runs the close action.
  void Close();

  REFLECT(RateBehaviour);

 private:
  static void Record(int record, const char* action, int star);
};
