#include "game/level/level_area_data.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/level_hooks.h"
#include "game/save/save_manager.h"
#include "util/rand_util.h"

namespace {
using namespace Zyn::Util::RandUtil;
}

bool LevelAreaData::IsStepArea() const {
  const auto& count = LevelHooks::Current().RubbishLookCount;
  return !count || count(*this) == 0;
}

Core::Vector3 LevelAreaData::WorldPoint(const Core::Vector3& vertex) const {
  const float spread = GeneralSetting::Ins().RubbishSpawnPosRandom;
  const Core::Vector3 offset = RandVector3(-spread, spread);
  Core::Vector3 point = vertex;
  if (const Engine::MeshFilter* mesh = AreaMesh.Get()) {
    const Engine::Transform& trans = mesh->Owner().GetTransform();
    point = trans.TransformVector(vertex) + trans.Position();
  }
  return point + Core::Vector3{offset.x, 0, offset.z};
}

std::vector<Core::Vector3> LevelAreaData::GetPositionList() const {
  std::vector<Core::Vector3> points;
  const Engine::MeshFilter* filter = AreaMesh.Get();
  const Engine::Mesh* mesh = filter ? filter->SharedMesh().Get() : nullptr;
  if (!mesh) return points;
  for (const Core::Vector3& vertex : mesh->Vertices()) points.push_back(WorldPoint(vertex));
  return points;
}

Core::Vector3 LevelAreaData::GetRandPosition() const {
  const Engine::MeshFilter* filter = AreaMesh.Get();
  const Engine::Mesh* mesh = filter ? filter->SharedMesh().Get() : nullptr;
  if (!mesh || mesh->Vertices().empty()) return WorldPoint({});
  const auto& vertices = mesh->Vertices();
  return WorldPoint(vertices[size_t(RandInt(0, int(vertices.size())))]);
}

GameEntity* LevelAreaData::CreateRubbish(Engine::Transform* parent,
                                         const std::optional<Core::Vector3>& position) const {
  const LevelHooks& hooks = LevelHooks::Current();
  const auto& counter = IsStepArea() ? hooks.StepRubbishLookCount : hooks.RubbishLookCount;
  const int looks = counter ? counter(*this) : 0;
  return CreateRubbish(RandInt(0, looks), parent, position);
}

GameEntity* LevelAreaData::CreateRubbish(int templateIndex, Engine::Transform* parent,
                                         const std::optional<Core::Vector3>& position) const {
  const GeneralSetting& general = GeneralSetting::Ins();
  RubbishSpawn spawn;
  const Core::Vector3 base = position ? *position : GetRandPosition();
  spawn.IsStepRubbish = IsStepArea();
  if (!spawn.IsStepRubbish) {
    spawn.EulerAngles = RandVector3(general.RubbishSpawnAngleFrom, general.RubbishSpawnAngleTo);
  }
  spawn.Position = base + Core::Vector3{0, 1, 0} * RandFloat(0, general.RubbishSpawnHeightRandom);
  // Pieces scale with the main level's row, also while a bonus level is played.
  const LevelData* row = UpgradeManager::GetData<LevelData>(SaveManager::Ins->LevelIndex.Value() - 1);
  spawn.AreaIndex = Index;
  spawn.TemplateIndex = templateIndex;
  spawn.Weight = Weight * (row ? row->Weight : 0);
  spawn.Cost = Cost;
  spawn.MoveSpeed = MoveSpeed * (row ? row->MoveSpeed : 0);
  spawn.RequireSpeed = RequireSpeed;
  spawn.LimitedSpeed = LimitedSpeed;
  const auto& create = LevelHooks::Current().CreateRubbish;
  return create ? create(*this, spawn, parent) : nullptr;
}

void Describe(Core::TypeBuilder<LevelAreaData>& type) {
  type.Name("LevelAreaData")
      .Module("Game")
      .Field("AreaMesh", &LevelAreaData::AreaMesh)
      .Field("RubbishSetting", &LevelAreaData::RubbishSetting)
      .Field("InitCount", &LevelAreaData::InitCount)
      .Field("Weight", &LevelAreaData::Weight)
      .Field("Cost", &LevelAreaData::Cost)
      .Field("MoveSpeed", &LevelAreaData::MoveSpeed)
      .Field("RequireSpeed", &LevelAreaData::RequireSpeed)
      .Field("LimitedSpeed", &LevelAreaData::LimitedSpeed);
}
