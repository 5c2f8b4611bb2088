#pragma once

// The offer of the hauling truck, opened when the player drives onto the truck's spot without one. Until level 3 the
// truck is free; from level 3 on it costs a video or CostDiamond diamonds. Taking it starts the land area's truck
// for the rest of the level and closes the window.

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "ui/framework/ui_window.h"

class UITrashTruck : public UiWindowOf<UITrashTruck> {
 public:
  Core::Ref<Engine::Button> BtnGet;
  Core::Ref<Engine::Button> BtnRv;
  Core::Ref<Engine::Button> BtnDiamond;
  Core::Ref<Engine::TextMeshLabel> TextDiamond;
  int CostDiamond = 20;
  std::string RvKey = "hauler";

  void Show(const EventArgs& args) override;
  void Refresh() override;
  void RvGetTrashTruck();
  void GetTrashTruckFree();
  void GetTrashTruckWithDiamond();
  /// Starts the land area's truck and closes; nothing when the player has one already.
  void GetTrashTruck();

  REFLECT(UITrashTruck);
};
