#pragma once

// Answers a tap on a selectable that does not take it (one that is not interactable, such as a price the player
// cannot pay): the object shakes sideways, the graphic flashes red, the click sound plays and Message shows as a
// toast. A tap that the selectable takes is left to it. The shake and the flash run in real time.

#include <string>

#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

class UIRefusedTap : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  /// The selectable on the same object when not set.
  Core::Ref<Engine::Selectable> Target;
  /// The graphic that flashes; the selectable's target graphic when not set.
  Core::Ref<Engine::Graphic> Flash;
  /// The toast shown on a refusal; none when empty.
  std::string Message;
  /// Canvas units of the shake to each side, and its length in seconds.
  float ShakeWidth = 14;
  float ShakeDuration = 0.35f;

  /// Whether a refusal is being shown.
  bool Refusing() const { return left_ > 0; }
  /// Shows a refusal now.
  void Refuse();

  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  REFLECT(UIRefusedTap);

 private:
  void Settle();

  Core::Vector3 rest_;
  float left_ = 0;
};
