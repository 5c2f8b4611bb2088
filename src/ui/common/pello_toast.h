#pragma once

// A short message over everything else: a copy of the toast template made at the root of the scene, destroyed after
// its time (game time). Several can be up at once.

#include <string>

#include "core/type_builder.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text_mesh_label.h"

class PelloToast : public Engine::Behaviour {
 public:
  Core::Ref<Engine::TextMeshLabel> textLab;

  /// Sets the label and destroys the toast `seconds` later.
  void Show(const std::string& text, float seconds);
  /// Destroys the toast now (at the end of the frame).
  void Close();

  REFLECT(PelloToast);
};
