/*
 * Turns a rubbish area's settings into places and pieces. One test on the rubbish set decides
 * whether the area is staged or plain, and that answer selects the look list, the index range and
 * the way a piece is spawned. Places start as mesh vertices and go through one shared conversion
 * to world space. A new piece passes through a fixed order: spawn from the pool, position, values,
 * Init, physics.
 */
#include "game/level/level_area_data.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/rubbish_setting.h"
#include "runtime/pool/entity_pool.h"
#include "util/rand_util.h"

namespace {
using namespace Zyn::Util::RandUtil;

// Null both for an area without a set and for an asset of another type, so callers need one test.
const ::RubbishSetting* SettingOf(const LevelAreaData& area) {
  return dynamic_cast<::RubbishSetting*>(area.RubbishSetting.Get());
}

}  // namespace

// An area without a set also counts as staged, yet LookCount gives it 0 and CreateRubbish gives it
// null.
bool LevelAreaData::IsStepArea() const {
  const ::RubbishSetting* setting = SettingOf(*this);
  return !setting || setting->RubbishList.empty();
}

// With 3 plain and 4 staged looks the result is 3; with no plain looks it is 4. CreateRubbish
// picks its list by the same test, so the two must change together.
int LevelAreaData::LookCount() const {
  const ::RubbishSetting* setting = SettingOf(*this);
  if (!setting) return 0;
  return int(IsStepArea() ? setting->StepRubbishList.size() : setting->RubbishList.size());
}

Core::Vector3 LevelAreaData::WorldPoint(const Core::Vector3& vertex) const {
  const float spread = GeneralSetting::Ins().RubbishSpawnPosRandom;
  const Core::Vector3 offset = RandVector3(-spread, spread);
  Core::Vector3 point = vertex;
  if (const Engine::MeshFilter* mesh = AreaMesh.Get()) {
    const Engine::Transform& trans = mesh->Owner().GetTransform();
    point = trans.TransformVector(vertex) + trans.Position();
  }
  // The random y is dropped, so the spread leaves the height of the vertex unchanged.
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
  // The zero vertex lands on the mesh object's own position, or on the world origin without a
  // filter; the x and z spread still applies.
  if (!mesh || mesh->Vertices().empty()) return WorldPoint({});
  const auto& vertices = mesh->Vertices();
  return WorldPoint(vertices[size_t(RandInt(0, int(vertices.size())))]);
}

GameEntity* LevelAreaData::CreateRubbish(Engine::Transform* parent,
                                         const std::optional<Core::Vector3>& position) const {
  return CreateRubbish(RandInt(0, LookCount()), parent, position);
}

GameEntity* LevelAreaData::CreateRubbish(int templateIndex, Engine::Transform* parent,
                                         const std::optional<Core::Vector3>& position) const {
  const GeneralSetting& general = GeneralSetting::Ins();
  Zyn::Pool::EntityPool* pool = GameEntity::RubbishPool();
  const ::RubbishSetting* setting = SettingOf(*this);
  if (!pool || !setting) return nullptr;
  const bool staged = IsStepArea();
  // A given position skips the x and z spread, but the random lift below is added to it as well.
  const Core::Vector3 base = position ? *position : GetRandPosition();
  Core::Vector3 angles;
  if (!staged) angles = RandVector3(general.RubbishSpawnAngleFrom, general.RubbishSpawnAngleTo);
  const Core::Vector3 at = base + Core::Vector3{0, 1, 0} * RandFloat(0, general.RubbishSpawnHeightRandom);

  Core::Ref<Engine::SceneObject> source;
  Core::Ref<Engine::SceneObject> look;
  const auto& looks = staged ? setting->StepRubbishList : setting->RubbishList;
  if (templateIndex >= 0 && templateIndex < int(looks.size())) {
    if (staged) {
      // A staged look is itself the object to spawn; a plain look only dresses the general
      // template and is handed to Init further down.
      source = looks[size_t(templateIndex)];
    } else {
      source = general.RubbishTemplate;
      look = looks[size_t(templateIndex)];
    }
  }
  // Still empty when the index is outside the look list or the chosen reference is unset.
  if (!source) return nullptr;
  Rubbish* piece = pool->Spawn<Rubbish>(source, parent);
  if (!piece) return nullptr;
  piece->SetPosition(at);
  if (!staged) piece->SetEulerAngles(angles);
  // Pieces scale with the main level's row, also while a bonus level is played.
  const LevelData* row = UpgradeManager::GetData<LevelData>(SaveManager::Ins->LevelIndex.Value() - 1);
  piece->AreaIndex = Index;
  piece->TemplateIndex = templateIndex;
  piece->IsStepRubbish = staged;
  // An area weight of 2 and a row weight of 1.5 give 3; without a row, weight and move speed
  // become 0. Cost, RequireSpeed and LimitedSpeed pass through unscaled.
  piece->Weight = Weight * (row ? row->Weight : 0);
  piece->Cost = Cost;
  piece->MoveSpeed = MoveSpeed * (row ? row->MoveSpeed : 0);
  piece->RequireSpeed = RequireSpeed;
  piece->LimitedSpeed = LimitedSpeed;
  piece->StackRenderTemplate = setting->StackRubbish;
  if (staged) {
    piece->Init();
  } else {
    piece->Init(look);
  }
  // A pooled piece comes back as it was swept: without its collider.
  piece->EnablePhysics();
  return piece;
}

// Index is not registered, as it follows from the area's place in its level.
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
