#pragma once

// The root scene object of the game's SDK facade. The first one created becomes the instance and is kept across
// scenes, hands its object to the facade (PelloSDK's root), sets up the facade's log, reports itself and starts the
// language tables; later ones destroy their objects. It must sit at the root
// of the scene hierarchy (InvalidOperationError otherwise). Main thread only.

#include "core/type.h"
#include "engine/scene/behaviour.h"

namespace Pellovant {

class PelloBehaviour : public Engine::Behaviour {
 public:
  static constexpr const char* TAG = "Pello";
  static inline Core::Ref<PelloBehaviour> _instance;

  /// The engine's time scale: 1 while the game is shown, 0 while it is hidden.
  void OnHideVessa(bool isGameShown);

  void OnCreate() override;

  REFLECT(PelloBehaviour);
};

}  // namespace Pellovant
