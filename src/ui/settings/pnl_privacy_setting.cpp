/*
 * Wires the privacy panel by object path, keeps its two switches in the preferences and shows the
 * permission states. OnStart binds and paints everything once; OnResume repaints only the
 * permissions, since the player can change them in the system settings while the game is in the
 * background. The panel holds no copy of the switch states: a click reads the preference, writes
 * the opposite and sets the sprite from the result. Missing parts do not stop the rest: an absent
 * button is logged, an absent image or label is skipped.
 */
#include "ui/settings/pnl_privacy_setting.h"
#include "ui/settings/panel_copy.h"

#include "core/errors.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "sdk/platform/android_util.h"
#include "ui/launch/permission.h"
#include "ui/launch/ui_launch_agreement.h"

namespace {

constexpr const char* Granted = "已开启";
constexpr const char* ToSettings = "去设置";

/// The key read with 1 for absent, stored back as 1 or 0.
bool ReadSwitch(const char* key) {
  // Only 1 counts as on. An absent key is therefore stored as 1, while a stray value such as 2
  // shows as off and is rewritten as 0.
  const bool open = Engine::Preferences::GetInt(key, 1) == 1;
  Engine::Preferences::SetInt(key, open ? 1 : 0);
  return open;
}

bool FlipSwitch(const char* key) {
  // The new state is the opposite of what ReadSwitch would report: 1 gives off and stores 0, 0 or
  // 2 gives on and stores 1. An absent key reads as 1, so its first flip turns it off.
  const bool open = Engine::Preferences::GetInt(key, 1) != 1;
  Engine::Preferences::SetInt(key, open ? 1 : 0);
  return open;
}

}  // namespace

void PnlPrivacySetting::OnStart() { InitUIObject(); }

// The rows are looked up afresh on each update, so this does not depend on InitUIObject having run
// before.
void PnlPrivacySetting::OnResume() { UpdatePermissionStatus(); }

// The path is taken from the panel itself, not from ListPath. A path without a button only logs a
// warning, so the remaining buttons are still bound.
void PnlPrivacySetting::Bind(const std::string& path, void (PnlPrivacySetting::*method)()) {
  Engine::Transform* found = GetTransform().Find(path);
  Engine::Button* button = found ? found->Owner().GetComponent<Engine::Button>() : nullptr;
  if (!button) {
    Engine::Log::Warning("the privacy panel has no button at " + path);
    return;
  }
  button->onClick.AddListener(Core::Action(this, method));
}

void PnlPrivacySetting::InitUIObject() {
  if (Engine::Transform* content = GetTransform().Find("Content")) {
    rtContent = Core::Ref<Engine::RectTransform>(content->Owner().GetComponent<Engine::RectTransform>());
  }
  // A content of fixed height takes the screen's proportions; one stretched over the page follows it already.
  if (rtContent && Engine::Screen::Width() > 0 && rtContent->AnchorMin().y == rtContent->AnchorMax().y) {
    // Width times screen height over screen width: a content 1080 wide becomes 1920 high on a 720
    // by 1280 screen. The casts keep the division from being done in integers, and the width test
    // above keeps it from dividing by zero. With equal vertical anchors the size delta's y is the
    // height itself, so it can be set directly; x is passed through unchanged.
    const float height = rtContent->Rect().width * float(Engine::Screen::Height()) / float(Engine::Screen::Width());
    rtContent->SetSizeDelta({rtContent->SizeDelta().x, height});
  }
  // The list opens at its top.
  if (Engine::Transform* view = GetTransform().Find("Content/ScrollView")) {
    if (auto* scroll = view->Owner().GetComponent<Engine::ScrollRect>()) {
      // Stops any scrolling still under way, which would carry the list off its top again; 1 is
      // the top of the normalized range.
      scroll->SetVelocity({0, 0});
      scroll->SetVerticalNormalizedPosition(1);
    }
  }
  // The title bar and the policy button lie outside the scrolled list, so they are bound with full
  // paths and the rows with this prefix.
  const std::string list = ListPath;
  Bind("Content/titleBar/btnClose", &PnlPrivacySetting::OnBtnClosePrivacy);
  Bind(list + "personalityAd/checkView", &PnlPrivacySetting::PersonalityAdBtnClick);
  Bind(list + "personalityPush/checkView", &PnlPrivacySetting::PersonalityPushBtnClick);
  Bind(list + "permissionPhoneState/colorArrow", &PnlPrivacySetting::PhoneStatePermissionClick);
  Bind(list + "permissionExternalStorage/colorArrow", &PnlPrivacySetting::ExternalStoragePermissionClick);
  Bind(list + "permissionLocation/colorArrow", &PnlPrivacySetting::LocationPermissionClick);
  Bind(list + "downloadPersonalInfo", &PnlPrivacySetting::DownloadPersonalInfo);
  Bind("Content/btnPrivacy", &PnlPrivacySetting::PrivacyBtnClick);
  Bind(list + "sdkList", &PnlPrivacySetting::SDKBtnClick);
  // These two also write, so both preference keys exist once the panel has been opened.
  UpdatePersonalAdImage();
  UpdatePersonalPushImage();
  UpdatePermissionStatus();
}

void PnlPrivacySetting::ShowSwitch(const char* path, bool open) {
  Engine::Transform* found = GetTransform().Find(std::string(ListPath) + path);
  // A row without an image is skipped silently; for a click the preference has already been
  // changed by then.
  Engine::Image* image = found ? found->Owner().GetComponent<Engine::Image>() : nullptr;
  if (image) image->SetSprite(open ? spOpen : spClose);
}

void PnlPrivacySetting::UpdatePersonalAdImage() {
  ShowSwitch("personalityAd/checkView", ReadSwitch(IsOpenPersonalAdKey));
}

void PnlPrivacySetting::UpdatePersonalPushImage() {
  ShowSwitch("personalityPush/checkView", ReadSwitch(IsOpenPersonalPushKey));
}

void PnlPrivacySetting::PersonalityAdBtnClick() {
  ShowSwitch("personalityAd/checkView", FlipSwitch(IsOpenPersonalAdKey));
}

void PnlPrivacySetting::PersonalityPushBtnClick() {
  ShowSwitch("personalityPush/checkView", FlipSwitch(IsOpenPersonalPushKey));
}

void PnlPrivacySetting::UpdatePermissionStatus() {
  // The permissions are asked for anew at each call. The row name doubles as the object name below
  // ListPath, so "permissionLocation" leads to the label at "permissionLocation/colorArrowTitle";
  // renaming one needs the other renamed too.
  const struct {
    const char* row;
    bool granted;
  } rows[] = {
      {"permissionPhoneState", Permission::HasUserAuthorizedPermission(Permission::ReadPhoneState)},
      {"permissionExternalStorage", Permission::HasUserAuthorizedPermission(Permission::ExternalStorageRead) &&
                                        Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite)},
      {"permissionLocation", Permission::HasUserAuthorizedPermission(Permission::CoarseLocation)},
  };
  for (const auto& row : rows) {
    Engine::Transform* title = GetTransform().Find(std::string(ListPath) + row.row + "/colorArrowTitle");
    auto* label = title ? title->Owner().GetComponent<Engine::TextMeshLabel>() : nullptr;
    if (label) label->SetText(row.granted ? Granted : ToSettings);
  }
}

// The three permission rows open the same system page. Nothing is reported back here; the labels
// catch up in OnResume when the player returns.
void PnlPrivacySetting::PhoneStatePermissionClick() { AndroidUtil::OpenSystemAppSetting(); }
void PnlPrivacySetting::ExternalStoragePermissionClick() { AndroidUtil::OpenSystemAppSetting(); }
void PnlPrivacySetting::LocationPermissionClick() { AndroidUtil::OpenSystemAppSetting(); }
void PnlPrivacySetting::PrivacyBtnClick() { OpenPage(PrivacyPolicyUrl); }
void PnlPrivacySetting::SDKBtnClick() { OpenPage(SdkListUrl); }
void PnlPrivacySetting::OnBtnClosePrivacy() { Engine::Destroy(Owner()); }
void PnlPrivacySetting::BackBtnClick() { Engine::Destroy(Owner()); }

void PnlPrivacySetting::DownloadPersonalInfo() {
  // The copy becomes a child of this panel, so closing this panel takes it along. Without a
  // template the click does nothing.
  if (pnlDownPersonalInfoGo) CopyPanel(*pnlDownPersonalInfoGo, &GetTransform());
}

void PnlPrivacySetting::OnCloseAnimFinish() { GetTransform().SetLocalPosition({0, 0, 0}); }

// The default branch raises for the grey arrow and also for a value outside the enum. A colour
// arrow without a title is left alone.
void PnlPricacySettingItem::SetOpenStatus(bool open) {
  switch (ItemType) {
    case PanelSettingItemType::PanelSettingItemCheck: return;
    case PanelSettingItemType::PanelSettingItemColorArrow:
      if (arrowTitle) arrowTitle->SetText(open ? Granted : ToSettings);
      return;
    default: throw Core::ArgumentOutOfRangeError("a grey arrow item has no open state");
  }
}

void Describe(Core::TypeBuilder<PnlPrivacySetting>& type) {
  // Most handlers need no name here, because Bind hooks them through member pointers.
  type.Name("PnlPrivacySetting")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("pnlDownPersonalInfoGo", &PnlPrivacySetting::pnlDownPersonalInfoGo)
      .Field("spOpen", &PnlPrivacySetting::spOpen)
      .Field("spClose", &PnlPrivacySetting::spClose)
      .Field("_animationDuration", &PnlPrivacySetting::_animationDuration)
      .Field("PrivacyPolicyUrl", &PnlPrivacySetting::PrivacyPolicyUrl)
      .Field("SdkListUrl", &PnlPrivacySetting::SdkListUrl)
      .Method("OnBtnClosePrivacy", &PnlPrivacySetting::OnBtnClosePrivacy)
      .Method("DownloadPersonalInfo", &PnlPrivacySetting::DownloadPersonalInfo)
      .Method("BackBtnClick", &PnlPrivacySetting::BackBtnClick);
}

void Describe(Core::TypeBuilder<PnlPricacySettingItem>& type) {
  type.Name("PnlPricacySettingItem")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("ItemType", &PnlPricacySettingItem::ItemType)
      .Field("checkView", &PnlPricacySettingItem::checkView)
      .Field("arrowTitle", &PnlPricacySettingItem::arrowTitle);
}
