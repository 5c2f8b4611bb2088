#pragma once

// The rows of the brush and car-unlock tracks, whose templates are the player's brush and vehicle visual.

#include <string>

#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/scene/scene_object.h"
#include "game/config/upgrade_data.h"

class BrushData : public CostUpgradeData {
 public:
  float MoveSpeed = 0;
  /// Resource path of the brush template.
  std::string Prefab;
  Core::Color Color;
  float ScaleX = 0;
  float ScaleZ = 0;
  float RequireSpeed = 0;

  Core::Vector3 BrushScale() const { return {ScaleX, 1, ScaleZ}; }
  /// The brush template: "Sweeper/<name of the car-unlock row's Prefab>/<Prefab without "Sweeper/">", else Prefab as
  /// written; null when neither holds one.
  Core::Ref<Engine::SceneObject> GetSweeperTemplate() const;

  REFLECT(BrushData);
};

class CarUnlockData : public CostUpgradeData {
 public:
  std::string Icon;
  /// Resource path of the vehicle visual template.
  std::string Prefab;
  bool EnablePrefab = false;

  /// The template's root; null when the path holds none.
  Core::Ref<Engine::SceneObject> PrefabObject() const;
  /// The brush, pickup-range and rotate-speed tracks have each reached the sum of the values of the rows passed.
  bool NeedUnlock() const;
  bool CanUpgrade() override { return Enough() && NeedUnlock(); }
  /// Pays, then moves the brush, rotate-speed and pickup-range tracks on.
  void Upgrade() override;
  void ForceUpgrade() override;

  REFLECT(CarUnlockData);
};

/// The template at a resource path; null when there is none.
Core::Ref<Engine::SceneObject> LoadTemplateRoot(const std::string& path);
