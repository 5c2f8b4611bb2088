#pragma once

// A sample of the save facade: on start it selects the JSON back-end and either stores a player and three values in
// the default module and saves them, logging "Save Success", or reads them back, logging "Load Success".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Engine {
class Texture;
}

namespace Zyn::Sample {

enum class TestType : int32_t { Save = 1, Load = 2 };
REFLECT_ENUM(TestType, Save, Load);

enum class PlayerType : int32_t { Normal = 1, GameMaster = 2 };
REFLECT_ENUM(PlayerType, Normal, GameMaster);

struct EquipData {
  int ID = 0;
  int Level = 1;
  float UpValue = 1.5f;
  REFLECT(EquipData);
};

struct PlayerData {
  std::string NickName = "Player";
  int Level = 100;
  int Hp = 1000;
  int Money = 99999;
  std::vector<EquipData> Equips{EquipData{}, EquipData{}};
  PlayerType Type = PlayerType::Normal;
  /// A 128 x 128 picture; not saved.
  std::shared_ptr<Engine::Texture> Icon;
  Vector3 Pos{1, 2, 3};
  Quaternion Rot = Quaternion::Euler({100, 200, 360});

  PlayerData();
  REFLECT(PlayerData);
};

class SaveTest final : public Behaviour {
 public:
  TestType Action = TestType::Save;

  void OnStart() override;

  REFLECT(SaveTest);
};

}  // namespace Zyn::Sample
