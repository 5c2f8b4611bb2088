#pragma once

// One rubbish spawn area of a level: a mesh whose vertices are the places where pieces appear, the area's rubbish set
// and the values every piece of it takes. An area whose set has no plain looks is a staged area and makes staged
// pieces only. The level numbers its areas (Index) when it is created, and the loader writes the speed pair of areas
// 0 to 3 from the level row.

#include <vector>

#include "core/maths/vector3.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/render/mesh_filter.h"

class GameEntity;

class LevelAreaData {
 public:
  int Index = 0;
  /// The spawn surface.
  Core::Ref<Engine::MeshFilter> AreaMesh;
  /// The area's rubbish set (its plain looks, staged looks and stacked look).
  Core::Ref<Engine::Asset> RubbishSetting;
  /// Pieces the loading steps create in this area.
  int InitCount = 0;
  float Weight = 1;
  float Cost = 1;
  float MoveSpeed = 0;
  float RequireSpeed = 0;
  float LimitedSpeed = 0;

  void Init() {}
  bool IsStepArea() const;
  /// The looks the area draws from: its staged looks in a staged area, else its plain looks.
  int LookCount() const;
  /// Every vertex in world space (rotation, scale and position of the mesh's object) plus a fresh random offset in x
  /// and z of at most the general settings' RubbishSpawnPosRandom, in vertex order.
  std::vector<Core::Vector3> GetPositionList() const;
  /// One vertex chosen uniformly (the origin without vertices), placed as in GetPositionList.
  Core::Vector3 GetRandPosition() const;
  /// A piece of a random look of this area under `parent`, at `position` or a random place.
  GameEntity* CreateRubbish(Engine::Transform* parent, const std::optional<Core::Vector3>& position = {}) const;
  GameEntity* CreateRubbish(int templateIndex, Engine::Transform* parent,
                            const std::optional<Core::Vector3>& position = {}) const;

  REFLECT(LevelAreaData);

 private:
  Core::Vector3 WorldPoint(const Core::Vector3& vertex) const;
};
