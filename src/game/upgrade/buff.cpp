/*
 * Runs timed boosts on a target. BuffManager makes an instance of a buff class through reflection
 * when it is first asked for, then keeps it in both a lookup by class and a list, and reuses it. A
 * request for an active buff lengthens it, and one for an idle buff starts it again. Update
 * advances the active buffs, and a buff whose time is up goes through End to its own EndImpl. The
 * upgrade buffs put the last row of an upgrade track on the target at the start and ask the target
 * to refresh that row at the end.
 */
#include "game/upgrade/buff.h"

#include "core/type_builder.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"

namespace {

// The brush row's class belongs to the player code and is found by its name.
const Core::Type* BrushRowClass() { return Core::Type::Find("BrushData"); }

}  // namespace

// The fields are set and Active is true before StartImpl runs, so an override can already read
// them.
void BuffBase::Start(float duration, std::vector<float> args, std::vector<Core::Ref<Engine::SceneObject>> assets,
                     std::vector<Core::AnimationCurve> curves) {
  Timer = 0;
  Duration = duration;
  Args = std::move(args);
  Assets = std::move(assets);
  Curves = std::move(curves);
  Active = true;
  StartImpl();
}

void BuffBase::Update(float deltaTime) {
  Timer += deltaTime;
  // The timer is clamped so that it does not read past the duration: with a duration of 5, 4.9
  // plus a step of 0.2 becomes 5, and the buff ends. That last step calls End instead of
  // UpdateImpl.
  if (Timer >= Duration) {
    Timer = Duration;
    End();
  } else {
    UpdateImpl();
  }
}

void BuffBase::End() {
  // Cleared first, so GetBuff already gives null for this buff while EndImpl runs.
  Active = false;
  EndImpl();
}

// Takes the last row of the track as the highest level; null when the class has no upgrade info.
UpgradeData* BuffUpgradeBase::GetMaxLevelData(const Core::Type& rowClass) {
  UpgradeInfo* info = UpgradeManager::FindInfo(rowClass);
  return info ? info->GetData(info->Count() - 1) : nullptr;
}

// Does nothing without a target or a row class, which covers a brush class that the lookup by name
// did not find. A null row from GetMaxLevelData is passed on to the target as it is.
void BuffUpgradeBase::LiftTrack(const Core::Type* rowClass) {
  if (Target && rowClass) Target->SetUpgradeRow(*rowClass, GetMaxLevelData(*rowClass));
}

void BuffUpgradeBase::RestoreTrack(const Core::Type* rowClass) {
  if (Target && rowClass) Target->RefreshUpgradeRow(*rowClass);
}

void BuffInvincible::StartImpl() {
  if (Target) Target->SetInvincible(true);
}
void BuffInvincible::EndImpl() {
  if (Target) Target->SetInvincible(false);
}

void BuffShift::StartImpl() {
  if (Target) Target->AddSpeedMultiply(SpeedChange());
}
void BuffShift::EndImpl() {
  // Takes the change back by adding its negative, so SpeedChange has to return the same value here
  // as in StartImpl.
  if (Target) Target->AddSpeedMultiply(-SpeedChange());
}

void BuffMaxBrush::StartImpl() {
  // The row is swapped before the refreshes; in the other order they would run while the target
  // still had its previous row. The other upgrade buffs that refresh keep this order too.
  LiftTrack(BrushRowClass());
  if (Target) Target->RefreshSweeper(), Target->RefreshSpeed();
}
void BuffMaxBrush::EndImpl() {
  RestoreTrack(BrushRowClass());
  if (Target) Target->RefreshSweeper(), Target->RefreshSpeed();
}

void BuffMaxCapacity::StartImpl() {
  // The result is not used; the call is made for its effect, ahead of the lookup by class in
  // GetMaxLevelData.
  UpgradeManager::GetInfo<CapacityData>();
  kept_ = GetMaxLevelData(Core::Type::Of<CapacityData>());
  if (!Target) return;
  Target->SetUpgradeRow(Core::Type::Of<CapacityData>(), kept_);
  Target->ShowMaxCapacity(true);
}
void BuffMaxCapacity::UpdateImpl() {
  // Sets the kept row again on each update, so a row put on the target from elsewhere during the
  // buff lasts until the next update at most. The other upgrade buffs set theirs once, at the
  // start.
  if (Target) Target->SetUpgradeRow(Core::Type::Of<CapacityData>(), kept_);
}
void BuffMaxCapacity::EndImpl() {
  if (!Target) return;
  Target->RefreshUpgradeRow(Core::Type::Of<CapacityData>());
  Target->ShowMaxCapacity(false);
}

void BuffMaxMoveSpeed::StartImpl() {
  UpgradeManager::GetInfo<MoveSpeedData>();
  LiftTrack(&Core::Type::Of<MoveSpeedData>());
  if (Target) Target->RefreshSpeed();
}
void BuffMaxMoveSpeed::EndImpl() {
  RestoreTrack(&Core::Type::Of<MoveSpeedData>());
  if (Target) Target->RefreshSpeed();
}

void BuffMaxPickupRange::StartImpl() {
  UpgradeManager::GetInfo<PickupRangeData>();
  LiftTrack(&Core::Type::Of<PickupRangeData>());
  if (Target) Target->RefreshSweeper();
}
void BuffMaxPickupRange::EndImpl() {
  RestoreTrack(&Core::Type::Of<PickupRangeData>());
  if (Target) Target->RefreshSweeper();
}

void BuffMaxRotateSpeed::StartImpl() {
  UpgradeManager::GetInfo<RotateSpeedData>();
  LiftTrack(&Core::Type::Of<RotateSpeedData>());
  if (Target) Target->RefreshSweeper(), Target->RefreshSpeed();
}
void BuffMaxRotateSpeed::EndImpl() {
  RestoreTrack(&Core::Type::Of<RotateSpeedData>());
  if (Target) Target->RefreshSweeper(), Target->RefreshSpeed();
}

void BuffMoreIncome::StartImpl() {
  UpgradeManager::GetInfo<IncomeData>();
  LiftTrack(&Core::Type::Of<IncomeData>());
}
void BuffMoreIncome::EndImpl() { RestoreTrack(&Core::Type::Of<IncomeData>()); }

void BuffManager::Init(BuffTarget* target) {
  Target = target;
  for (const std::shared_ptr<BuffBase>& buff : BuffList) buff->End();
}

void BuffManager::AddBuff(const Core::Type* buffClass, float duration, std::vector<float> args,
                          std::vector<Core::Ref<Engine::SceneObject>> assets,
                          std::vector<Core::AnimationCurve> curves) {
  if (!buffClass) return;
  // The lookup inserts an empty entry for a new class. The failure paths below erase it again,
  // because GetBuff dereferences what it finds without a null check.
  std::shared_ptr<BuffBase>& buff = BuffDic[buffClass];
  if (!buff) {
    if (!buffClass->Inherits(Core::Type::Of<BuffBase>()) || buffClass->IsAbstract() || !buffClass->CanCreate()) {
      BuffDic.erase(buffClass);
      return;
    }
    auto holder = std::make_shared<Core::Any>(buffClass->CreateInstance());
    const Core::Type* made = holder->GetType();
    void* instance = made && made->Container().get ? made->Container().get(holder->Data()) : nullptr;
    // The upcast goes through the type description, since the instance is known only as an untyped
    // pointer and its BuffBase part need not start at the same address.
    auto* typed = instance ? static_cast<BuffBase*>(buffClass->Upcast(instance, Core::Type::Of<BuffBase>())) : nullptr;
    if (!typed) {
      BuffDic.erase(buffClass);
      return;
    }
    // Points at the buff but shares ownership of the holder, so the created object lives as long
    // as any copy of this pointer.
    buff = std::shared_ptr<BuffBase>(holder, typed);
    buff->Target = Target;
    BuffList.push_back(buff);
  }
  if (buff->Active) {
    // Time left is kept: 4 s into a 10 s buff, another 10 s makes the duration 20 and leaves 16.
    // The new args, assets and curves are ignored in this case.
    buff->Duration += duration;
  } else {
    buff->Start(duration, std::move(args), std::move(assets), std::move(curves));
  }
}

BuffBase* BuffManager::GetBuff(const Core::Type* buffClass) const {
  if (!buffClass) return nullptr;
  auto found = BuffDic.find(buffClass);
  return found != BuffDic.end() && found->second->Active ? found->second.get() : nullptr;
}

void BuffManager::StopBuff(const Core::Type* buffClass) {
  // Goes through GetBuff, so stopping an idle or unknown buff does nothing and EndImpl is not run
  // for it.
  if (BuffBase* buff = GetBuff(buffClass)) buff->End();
}

void BuffManager::Update(float deltaTime) {
  for (const std::shared_ptr<BuffBase>& buff : BuffList) {
    if (buff->Active) buff->Update(deltaTime);
  }
}

// Target, Assets and Curves are not registered as fields here.
void Describe(Core::TypeBuilder<BuffBase>& type) {
  type.Name("BuffBase")
      .Module("Game")
      .Field("Duration", &BuffBase::Duration)
      .Field("Args", &BuffBase::Args)
      .Field("Active", &BuffBase::Active)
      .Field("Timer", &BuffBase::Timer);
}
// The base named in these descriptions is what links a buff class to BuffBase for the Inherits and
// Upcast calls in AddBuff; a new buff class needs the same link.
void Describe(Core::TypeBuilder<BuffUpgradeBase>& type) {
  type.Name("BuffUpgradeBase").Module("Game").Base<BuffBase>();
}
void Describe(Core::TypeBuilder<BuffInvincible>& type) { type.Name("BuffInvincible").Module("Game").Base<BuffBase>(); }
void Describe(Core::TypeBuilder<BuffShift>& type) { type.Name("BuffShift").Module("Game").Base<BuffBase>(); }
void Describe(Core::TypeBuilder<BuffMaxBrush>& type) {
  type.Name("BuffMaxBrush").Module("Game").Base<BuffUpgradeBase>();
}
void Describe(Core::TypeBuilder<BuffMaxCapacity>& type) {
  type.Name("BuffMaxCapacity").Module("Game").Base<BuffUpgradeBase>();
}
void Describe(Core::TypeBuilder<BuffMaxMoveSpeed>& type) {
  type.Name("BuffMaxMoveSpeed").Module("Game").Base<BuffUpgradeBase>();
}
void Describe(Core::TypeBuilder<BuffMaxPickupRange>& type) {
  type.Name("BuffMaxPickupRange").Module("Game").Base<BuffUpgradeBase>();
}
void Describe(Core::TypeBuilder<BuffMaxRotateSpeed>& type) {
  type.Name("BuffMaxRotateSpeed").Module("Game").Base<BuffUpgradeBase>();
}
void Describe(Core::TypeBuilder<BuffMoreIncome>& type) {
  type.Name("BuffMoreIncome").Module("Game").Base<BuffUpgradeBase>();
}
