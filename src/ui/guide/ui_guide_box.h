#pragma once

// The hint box of the heads-up display: it types its text out a character at a time (or shows it at once), and a new
// hint replaces the one being typed. Escapes in a hint's text (a backslash and n from a table) are undone first.

#include <string>

#include "engine/routines/routine_handle.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UIGuideBox : public GameEntity {
 public:
  static constexpr const char* TAG = "UIGuideBox";

  Core::Ref<Engine::TextMeshLabel> txtGuide;
  bool needWordDelay = true;
  /// Seconds of game time after each character.
  float singleWordDelay = 0.5f;
  Engine::RoutineHandle coWordDisplay;

  /// Activates the box; the first argument, as text, becomes the hint.
  void Show(const EventArgs& args);
  void Hide();
  /// An empty goal stops the typing and keeps the text shown.
  void GuideGoal(const std::string& goal);

  REFLECT(UIGuideBox);
};
