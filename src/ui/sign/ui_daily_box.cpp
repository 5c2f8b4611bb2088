/*
 * Draws the sign-in window from SevenSignDay's state and sends taps back to it. A cell's Rebuild
 * computes the marks, then fills one row per reward, and each row draws itself through ShowData
 * from its day and position numbers. Day numbers on the parts count from 1 while the sign-in logic
 * counts from 0, so calls across that border subtract 1. Nothing is cached between draws: after a
 * sign the part that was tapped is drawn anew from the stored state. The two diamond buttons at
 * the end are independent of the sign-in.
 */
#include "ui/sign/ui_daily_box.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "game/flow/camera_manager.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "ui/buff/super_buff.h"
#include "ui/helpers/c_helper.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/sign/seven_sign.h"

namespace {

// Tries both label classes because they share just the Graphic base here; a null or other graphic
// matches neither cast and is left alone.
void SetLabel(Engine::Graphic* label, const std::string& text) {
  if (auto* plain = dynamic_cast<Engine::Text*>(label)) plain->SetText(text);
  if (auto* mesh = dynamic_cast<Engine::TextMeshLabel*>(label)) mesh->SetText(text);
}

Engine::Graphic* FindLabel(Engine::Transform& root, std::string_view path) {
  Engine::Transform* child = root.Find(path);
  return child ? child->Owner().GetComponent<Engine::Graphic>() : nullptr;
}

template <class T>
void LookUp(Core::Ref<T>& field, Engine::Transform& root, std::string_view path) {
  // A reference already set, for example in the scene, takes precedence over the search by child
  // name. A missing child leaves the field empty, which SetShown accepts.
  if (field) return;
  if (Engine::Transform* child = root.Find(path)) field = Core::Ref<T>(child->Owner().GetComponent<T>());
}
// For a Transform the child itself is the result, with no component lookup. Being a non-template,
// this overload is chosen over the one above for such fields.
void LookUp(Core::Ref<Engine::Transform>& field, Engine::Transform& root, std::string_view path) {
  if (!field) field = Core::Ref<Engine::Transform>(root.Find(path));
}

void SetShown(Engine::Component* part, bool show) {
  if (part) part->Owner().SetActive(show);
}

}  // namespace

DailyMarks DailyMarks::Of(int day) {
  const SevenSignDay& sign = SevenSignDay::Ins();
  const int index = sign.SignIndex();
  int showIndex = 0;
  const bool over = sign.OverRound(showIndex);
  DailyMarks marks;
  // Normally the days before the next position are signed: with count 3 these are days 0 to 2. On
  // the day a 7-day list is completed the position has wrapped to 0, which would clear all marks,
  // so OverRound's length 7 is used and days 0 to 6 stay marked.
  marks.signedMark = day < (over ? showIndex : index);
  // The position already points at tomorrow's day after a sign, so the date test is needed to keep
  // that day from being marked as today's.
  marks.today = day == index && sign.CheckCanSign();
  return marks;
}

void UIDailyBox::OnEnable() {
  UiWindowOf<UIDailyBox>::OnEnable();
  SaveManager* save = SaveManager::Ins.Get();
  // Without a save manager the window counts as locked.
  const bool open = save && save->UnlockDaily.Value();
  Engine::Transform& trans = GetTransform();
  for (int i = 0; i < trans.ChildCount(); ++i) {
    Engine::SceneObject& child = trans.GetChild(i).Owner();
    // The name comparison is exact, so renaming the "Locked" child would make it show and hide
    // with the normal content.
    child.SetActive(child.name == "Locked" ? !open : open);
  }
}

void UIDailyBox::Show(const EventArgs& args) {
  UiWindowOf<UIDailyBox>::Show(args);
  SuperBuff::PlaySound(&AudioSetting::CashRegisterFx);
  Refresh();
  SDKUtil::Event("signin_show");
}

void UIDailyBox::Back() {
  UiWindowOf<UIDailyBox>::Back();
  Player* player = Player::Main();
  // Runs after the base class has handled going back; without a main player the camera is switched
  // with no target.
  if (CameraManager::Ins) CameraManager::Ins->Switch("UpgradeArea", player ? player->Trans : nullptr);
}

// Neither reset redraws the cells; their marks change at the next Rebuild or ShowData.
void UIDailyBox::ReSetMe() { SevenSignDay::Ins().ResetSign(); }
void UIDailyBox::ReSetTime() { SevenSignDay::Ins().ResetTime(); }
void UIDailyBox::IsSign() {
  const SevenSignDay& sign = SevenSignDay::Ins();
  Log(std::string("首次七日签：") + (sign.IsFirst() ? "True" : "False"));
  Log("签到第几天：" + std::to_string(sign.SignIndex()));
  Log("总共签到几天：" + std::to_string(sign.Count()));
}

void UIDailyItemGroup::OnStart() {
  Engine::Button* button = CHelper::GetOrAddComponent<Engine::Button>(&Owner());
  const Core::Ref<UIDailyItemGroup> self(this);
  // The listener holds a checked reference instead of a bare this, so a tap after the cell is gone
  // does nothing. The day number is read at the tap, not when the listener is attached.
  button->onClick.AddListener([self] {
    if (!self) return;
    SevenSignDay::Ins().SignAndGetReward(self->mDayIndex - 1);
    // Runs after a refused sign too, since SignAndGetReward reports no result; the redraw then
    // repeats the current state.
    self->Rebuild();
  });
  started_ = true;
  Rebuild();
}

void UIDailyItemGroup::OnEnable() {
  GameEntity::OnEnable();
  // The first build belongs to OnStart, which also sets the flag; an activation before that skips
  // it, and later ones refresh the marks in case the date has changed.
  if (started_) Rebuild();
}

void UIDailyItemGroup::Rebuild() {
  if (mItem) CHelper::HideItem(mItem.Get(), true);
  const int day = mDayIndex - 1;
  const DailyMarks marks = DailyMarks::Of(day);
  Engine::Transform& trans = GetTransform();
  LookUp(mImageGet, trans, "Get");
  LookUp(mActive, trans, "Active");
  // Marks are set before the record is checked, so a day without rewards still shows its correct
  // state.
  SetShown(mImageGet.Get(), marks.signedMark);
  SetShown(mActive.Get(), marks.today);
  const SevenSignDay* record = SevenSignDay::Ins().GetRewardData(day);
  if (!record) {
    Log("第" + std::to_string(mDayIndex) + "天奖励配置错误!");
    return;
  }
  if (!mItem) return;
  for (size_t i = 0; i < record->SevenSignItemList.size(); ++i) {
    Engine::SceneObject* row = CHelper::CreateItem(&mItem->Owner(), false, false);
    if (!row) continue;
    if (auto* item = row->GetComponent<UIDailyItem>()) {
      // ShowData reads both numbers, so they have to be set first. The explicit call is needed
      // because a draw from the row's own OnEnable may have used the numbers it had before.
      item->mIndex = int(i);
      item->mDayIndex = mDayIndex;
      item->ShowData();
    }
  }
}

void UIDailyItemGroup::ForceSign() {
  SevenSignDay::Ins().ForceSignAndGetReward(mDayIndex - 1);
  Rebuild();
}

void UIDailyItem::OnEnable() {
  GameEntity::OnEnable();
  ShowData();
}

void UIDailyItem::ShowData() {
  Engine::Transform& trans = GetTransform();
  // ShowData runs at every activation and after every tap, so the one-time setup is guarded.
  // Without the flag each run would attach another listener and one tap would call GetSign several
  // times.
  if (!mInit) {
    mInit = true;
    // mNeedClick governs only whether a button is looked up or added; a button already set in mBtn
    // gets the listener either way.
    if (!mBtn && mNeedClick) mBtn = Core::Ref<Engine::Button>(CHelper::GetOrAddComponent<Engine::Button>(&Owner()));
    if (mBtn) mBtn->onClick.AddListener(Core::Action(this, &UIDailyItem::GetSign));
    if (!mTextCount) mTextCount = Core::Ref<Engine::Graphic>(FindLabel(trans, "Text (Glyma)"));
    LookUp(mImage, trans, "Image");
    LookUp(mImageGet, trans, "Get");
    LookUp(mActive, trans, "Active");
  }
  const int day = mDayIndex - 1;
  const DailyMarks marks = DailyMarks::Of(day);
  SetShown(mImageGet.Get(), marks.signedMark);
  SetShown(mActive.Get(), marks.today);
  const std::vector<SevenSignDay>& days = SevenSignDay::Ins().GetRealDaily();
  // Tested here because the list on screen can be shorter than the number of cells, and the two
  // lists can differ in length.
  if (day < 0 || day >= int(days.size())) {
    Log("第" + std::to_string(mDayIndex) + "天奖励配置没有!");
    return;
  }
  // A reused row may carry a position past the rewards of its new day; it keeps its old picture.
  const std::vector<SevenSignItem>& rewards = days[size_t(day)].SevenSignItemList;
  if (mIndex < 0 || mIndex >= int(rewards.size())) return;
  const SevenSignItem& reward = rewards[size_t(mIndex)];
  // The number is written for every kind of reward, so a cosmetic left at the default count shows
  // 1.
  SetLabel(mTextCount.Get(), std::to_string(reward.mCount));
  if (mImage) mImage->SetSprite(reward.Icon);
}

void UIDailyItem::GetSign() {
  SevenSignDay::Ins().SignAndGetReward(mDayIndex - 1);
  ShowData();
}

void UIDailyItem::ForceSign() {
  SevenSignDay::Ins().ForceSignAndGetReward(mDayIndex - 1);
  ShowData();
}

void FreeGetDimond::OnStart() {
  // Takes an existing button but adds none; an object without one can still be triggered through
  // the registered methods.
  if (!mBtn) mBtn = Core::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
  if (mBtn) mBtn->onClick.AddListener(Core::Action(this, &FreeGetDimond::AddDimond));
}

void FreeGetDimond::AddDimond() {
  AddDimondPure();
  // Does not wait for the flight, so a listener that reads the diamond balance here may still see
  // the old amount.
  mEvent.Invoke();
}

void FreeGetDimond::AddDimondPure() {
  // The count is copied so that the callback does not need this object, which may be gone when the
  // icons arrive. Changing mCount during the flight does not alter the gift.
  const int count = mCount;
  Core::Action arrived([count] {
    if (SaveManager* save = SaveManager::Ins.Get()) save->Diamond.SetValue(save->Diamond.Value() + count);
  });
  if (UIFlyCoin* fly = UIFlyCoin::Ins.Get()) {
    fly->Fly(1, Position(), 30, {}, arrived);
  } else {
    // With no flight to wait for, the same callback runs directly, so the diamonds are given in
    // both cases.
    arrived();
  }
}

void RewardGetDimond::OnStart() {
  if (!mBtn) mBtn = Core::Ref<Engine::Button>(CHelper::GetOrAddComponent<Engine::Button>(&Owner()));
  if (mBtn) mBtn->onClick.AddListener(Core::Action(this, &RewardGetDimond::ShowReward));
}

void RewardGetDimond::ShowReward() {
  // Without a key no video is requested and the event does not run.
  if (mKey.empty()) return;
  const Core::Ref<RewardGetDimond> self(this);
  SDKUtil::ShowRewardVideo(mKey,
                           [self] {
                             // The object can be destroyed while the video plays; the event is
                             // then dropped.
                             if (self) self->DoEvent();
                           },
                           {});
}

void RewardGetDimond::DoEvent() { mEvent.Invoke(); }

void Describe(Core::TypeBuilder<UIDailyBox>& type) {
  type.Name("UIDailyBox")
      .Module("Game")
      .Base<UIWindow>()
      .Method("Back", &UIDailyBox::Back)
      .Method("ReSetMe", &UIDailyBox::ReSetMe)
      .Method("ReSetTime", &UIDailyBox::ReSetTime)
      .Method("IsSign", &UIDailyBox::IsSign);
}
// started_ is not registered, as it describes the running object and has to begin as false for
// OnStart to do the first build.
void Describe(Core::TypeBuilder<UIDailyItemGroup>& type) {
  type.Name("UIDailyItemGroup")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mDayIndex", &UIDailyItemGroup::mDayIndex)
      .Field("mItem", &UIDailyItemGroup::mItem)
      .Field("mImageGet", &UIDailyItemGroup::mImageGet)
      .Field("mActive", &UIDailyItemGroup::mActive)
      .Method("ForceSign", &UIDailyItemGroup::ForceSign);
}
// mInit is left out for the same kind of reason: a row that began with it true would skip its
// lookups and its listener.
void Describe(Core::TypeBuilder<UIDailyItem>& type) {
  type.Name("UIDailyItem")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mDayIndex", &UIDailyItem::mDayIndex)
      .Field("mIndex", &UIDailyItem::mIndex)
      .Field("mBtn", &UIDailyItem::mBtn)
      .Field("mNeedClick", &UIDailyItem::mNeedClick)
      .Field("mImage", &UIDailyItem::mImage)
      .Field("mImageGet", &UIDailyItem::mImageGet)
      .Field("mActive", &UIDailyItem::mActive)
      .Field("mTextCount", &UIDailyItem::mTextCount)
      .Method("GetSign", &UIDailyItem::GetSign)
      .Method("ForceSign", &UIDailyItem::ForceSign);
}
void Describe(Core::TypeBuilder<FreeGetDimond>& type) {
  type.Name("FreeGetDimond")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mCount", &FreeGetDimond::mCount)
      .Field("mEvent", &FreeGetDimond::mEvent)
      .Field("mBtn", &FreeGetDimond::mBtn)
      .Method("AddDimond", &FreeGetDimond::AddDimond)
      .Method("AddDimondPure", &FreeGetDimond::AddDimondPure);
}
void Describe(Core::TypeBuilder<RewardGetDimond>& type) {
  type.Name("RewardGetDimond")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mKey", &RewardGetDimond::mKey)
      .Field("mEvent", &RewardGetDimond::mEvent)
      .Field("mBtn", &RewardGetDimond::mBtn)
      .Method("ShowReward", &RewardGetDimond::ShowReward)
      .Method("DoEvent", &RewardGetDimond::DoEvent);
}

// The data types are named through Type::Of, while the classes placed on scene objects go through
// ComponentClasses. A new component of this window needs its own line here.
void RegisterSignTypes() {
  Core::Type::Of<SignItemType>();
  Core::Type::Of<SevenSignItem>();
  Core::Type::Of<SevenSignDay>();
  Core::Type::Of<SevenSignSetting>();
  Engine::ComponentClasses::Register<UIDailyBox>();
  Engine::ComponentClasses::Register<UIDailyItemGroup>();
  Engine::ComponentClasses::Register<UIDailyItem>();
  Engine::ComponentClasses::Register<FreeGetDimond>();
  Engine::ComponentClasses::Register<RewardGetDimond>();
}
