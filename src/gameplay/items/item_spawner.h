#pragma once

// The super-item spawners the player's item part runs every frame while the user's player roams the land area. Each
// kind waits for its own situation (too slow for a piece, full, none of the others, far from the upgrade area,
// carrying rubbish near it) and for a timer whose length depends on the local A/B group "SuperItem"; then it places
// its next super item at the player. At most one item per spawner is in play; SpawnLimit bounds the attempts.

#include <memory>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

class ItemRvBuff;
class Player;

class ItemSpawner : public Core::Object {
 public:
  float FirstDurationA = 0, CheckDurationA = 0;
  float FirstDurationB = 0, CheckDurationB = 0;
  float FirstDurationC = 0, CheckDurationC = 0;
  int SpawnLimit = 1;
  std::vector<Core::Ref<Engine::SceneObject>> ItemTemplate;
  float Timer = 0;
  int SpawnCounter = 0;
  Core::Ref<ItemRvBuff> Instance;
  Core::Ref<::Player> Player;
  int TemplateIndex = 0;

  /// The timer length for the current A/B group and attempt count.
  float Duration() const;
  virtual void Init(::Player& player);
  virtual bool CheckCondition() = 0;
  void Update();
  void Spawn();
  virtual void LoopTemplateIndex();
  /// The buff class of the template's item; null without one.
  static const Core::Type* BuffTypeOf(const Core::Ref<Engine::SceneObject>& itemTemplate);

  REFLECT(ItemSpawner);

 protected:
  /// The LineType the kind gives its items; -1 leaves the item's value.
  virtual int LineType() const = 0;
  virtual bool IsTimeSpawner() const { return false; }
};

class RequireSpeedItemSpawner : public ItemSpawner {
 public:
  float _exitTimer = 0;
  void Init(::Player& player) override;
  bool CheckCondition() override;
  REFLECT(RequireSpeedItemSpawner);

 protected:
  int LineType() const override { return 1; }
};

class CapacityItemSpawner : public ItemSpawner {
 public:
  bool CheckCondition() override;
  REFLECT(CapacityItemSpawner);

 protected:
  int LineType() const override { return 2; }
};

class TimeItemSpawner : public ItemSpawner {
 public:
  bool CheckCondition() override;
  void LoopTemplateIndex() override;
  REFLECT(TimeItemSpawner);

 protected:
  int LineType() const override { return 3; }
  bool IsTimeSpawner() const override { return true; }
};

class DistanceItemSpawner : public ItemSpawner {
 public:
  float Distance = 0;
  bool CheckCondition() override;
  REFLECT(DistanceItemSpawner);

 protected:
  int LineType() const override { return 4; }
};

class IncomeItemSpawner : public ItemSpawner {
 public:
  bool CheckCondition() override;
  REFLECT(IncomeItemSpawner);

 protected:
  int LineType() const override { return -1; }
};
