/*
 * Exercises the save facade from a scene behaviour, with one branch that writes and one that
 * reads, chosen by a reflected setting. The Describe functions give reflection the fields of the
 * stored types.
 */
#include "util/sample/save_test.h"

#include "engine/render/texture.h"
#include "engine/system/log.h"
#include "storage/save_data.h"

namespace Zyn::Sample {

using Data::Persistent::SaveData;
using Data::Persistent::SaveType;

// The texture is built here because the header only forward-declares its type; each player gets
// its own.
PlayerData::PlayerData() : Icon(std::make_shared<Engine::Texture>(128, 128)) {}

void SaveTest::OnStart() {
  // Chosen ahead of the branches, so that storing and reading use the same back-end.
  SaveData::SetType(SaveType::Json);
  if (Action == TestType::Save) {
    SaveData::Set<std::shared_ptr<PlayerData>>("Player", std::make_shared<PlayerData>());
    SaveData::Set<int>("A", 4);
    SaveData::Set<std::string>("B", "2");
    SaveData::Set<int>("C", 2);
    SaveData::Save();
    Engine::Log::Message("Save Success");
  } else if (Action == TestType::Load) {
    // Keys and type arguments repeat those of the Save branch; change both together.
    SaveData::Get<std::shared_ptr<PlayerData>>("Player", nullptr);
    SaveData::Get<int>("A", 0);
    SaveData::Get<std::string>("B", {});
    SaveData::Get<int>("C", 0);
    Engine::Log::Message("Load Success");
  }
}

void Describe(TypeBuilder<EquipData>& type) {
  type.Name("EquipData", "Zyn.Sample")
      .Module("Zyn")
      .Field("ID", &EquipData::ID)
      .Field("Level", &EquipData::Level)
      .Field("UpValue", &EquipData::UpValue);
}

// Icon is left out on purpose of the listed fields, which keeps it out of saves; a new member that
// should be stored needs a line here.
void Describe(TypeBuilder<PlayerData>& type) {
  type.Name("PlayerData", "Zyn.Sample")
      .Module("Zyn")
      .Field("NickName", &PlayerData::NickName)
      .Field("Level", &PlayerData::Level)
      .Field("Hp", &PlayerData::Hp)
      .Field("Money", &PlayerData::Money)
      .Field("Equips", &PlayerData::Equips)
      .Field("Type", &PlayerData::Type)
      .Field("Pos", &PlayerData::Pos)
      .Field("Rot", &PlayerData::Rot);
}

void Describe(TypeBuilder<SaveTest>& type) {
  type.Name("SaveTest", "Zyn.Sample").Module("Zyn").Base<Behaviour>().Field("Action", &SaveTest::Action);
}

}  // namespace Zyn::Sample
