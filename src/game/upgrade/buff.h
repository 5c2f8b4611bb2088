#pragma once

// A timed effect on a vehicle. Start runs it for Duration seconds; Update advances Timer by the owner's scaled frame
// time and ends the buff on the update that reaches Duration (Timer is then exactly Duration, and UpdateImpl does not
// run). A buff granted again while active only lengthens Duration. Main thread only.

#include <map>
#include <memory>
#include <vector>

#include "core/maths/curve.h"
#include "engine/scene/scene_object.h"
#include "game/upgrade/buff_target.h"

class BuffBase : public Core::Object {
 public:
  BuffTarget* Target = nullptr;
  float Duration = 0;
  std::vector<float> Args;
  std::vector<Core::Ref<Engine::SceneObject>> Assets;
  std::vector<Core::AnimationCurve> Curves;
  bool Active = false;
  float Timer = 0;

  float Progress() const { return Timer / Duration; }
  float RemainTime() const { return Duration - Timer; }

  virtual void Start(float duration, std::vector<float> args = {},
                     std::vector<Core::Ref<Engine::SceneObject>> assets = {},
                     std::vector<Core::AnimationCurve> curves = {});
  virtual void StartImpl() {}
  virtual void Update(float deltaTime);
  virtual void UpdateImpl() {}
  virtual void End();
  virtual void EndImpl() {}

  REFLECT(BuffBase);
};

/// A buff that lifts an upgrade track to the last row of its table for a while.
class BuffUpgradeBase : public BuffBase {
 public:
  /// The last row of the table of that row class, whatever level the track has reached; null for an empty table or
  /// a table not loaded yet.
  static UpgradeData* GetMaxLevelData(const Core::Type& rowClass);
  static UpgradeData* GetMaxUnlockLevelData(const Core::Type& rowClass) { return GetMaxLevelData(rowClass); }

  REFLECT(BuffUpgradeBase);

 protected:
  /// Sets the track's last row on the target; for the brush row, whose class the player code defines, by its name.
  void LiftTrack(const Core::Type* rowClass);
  void RestoreTrack(const Core::Type* rowClass);
};

class BuffInvincible : public BuffBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffInvincible);
};

/// Shifts the speed factor by the first number of Args.
class BuffShift : public BuffBase {
 public:
  float SpeedChange() const { return Args.at(0); }
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffShift);
};

class BuffMaxBrush : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffMaxBrush);
};

/// Keeps the last capacity row in place on every update, over anything that set the row meanwhile.
class BuffMaxCapacity : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void UpdateImpl() override;
  void EndImpl() override;
  REFLECT(BuffMaxCapacity);

 private:
  UpgradeData* kept_ = nullptr;
};

class BuffMaxMoveSpeed : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffMaxMoveSpeed);
};

class BuffMaxPickupRange : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffMaxPickupRange);
};

class BuffMaxRotateSpeed : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffMaxRotateSpeed);
};

class BuffMoreIncome : public BuffUpgradeBase {
 public:
  void StartImpl() override;
  void EndImpl() override;
  REFLECT(BuffMoreIncome);
};

/// The buff set of one vehicle: one instance per buff class, made on its first grant and reused for every later one.
class BuffManager {
 public:
  BuffTarget* Target = nullptr;
  std::vector<std::shared_ptr<BuffBase>> BuffList;
  std::map<const Core::Type*, std::shared_ptr<BuffBase>> BuffDic;

  /// Binds the set and ends every buff of it, active or not.
  void Init(BuffTarget* target);
  /// Starts the buff, or lengthens it when active; nothing for a null class or one that is no buff.
  void AddBuff(const Core::Type* buffClass, float duration, std::vector<float> args = {},
               std::vector<Core::Ref<Engine::SceneObject>> assets = {}, std::vector<Core::AnimationCurve> curves = {});
  template <class T>
  void AddBuff(float duration, std::vector<float> args = {}) {
    AddBuff(&Core::Type::Of<T>(), duration, std::move(args));
  }
  bool HasBuff(const Core::Type* buffClass) const { return GetBuff(buffClass) != nullptr; }
  template <class T>
  bool HasBuff() const {
    return HasBuff(&Core::Type::Of<T>());
  }
  /// The active instance, or null.
  BuffBase* GetBuff(const Core::Type* buffClass) const;
  template <class T>
  T* GetBuff() const {
    return dynamic_cast<T*>(GetBuff(&Core::Type::Of<T>()));
  }
  void StopBuff(const Core::Type* buffClass);
  template <class T>
  void StopBuff() {
    StopBuff(&Core::Type::Of<T>());
  }
  /// Advances every active buff, in list order.
  void Update(float deltaTime);
};
