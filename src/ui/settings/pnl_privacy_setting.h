#pragma once

// The privacy settings panel: switches for personalised ads and personalised push (the raw preferences
// "OpenPersonalAdKey" and "OpenPersonalPushKey", 1 on by default, 0 off), the state of the phone-state, storage and
// location permissions with a way to the system settings, the privacy-policy and SDK-list pages and the
// personal-information request. Its parts are found by path below the panel at its first frame, under L =
// "Content/ScrollView/Viewport/Content/". A copy of a template, destroyed by its close button. Main thread only.

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh_label.h"

enum class PanelSettingItemType : int32_t {
  PanelSettingItemCheck = 0,
  PanelSettingItemColorArrow = 1,
  PanelSettingItemGreyArrow = 2,
};
REFLECT_ENUM(PanelSettingItemType, PanelSettingItemCheck, PanelSettingItemColorArrow, PanelSettingItemGreyArrow);

class PnlPrivacySetting : public Engine::Behaviour {
 public:
  static constexpr const char* IsOpenPersonalAdKey = "OpenPersonalAdKey";
  static constexpr const char* IsOpenPersonalPushKey = "OpenPersonalPushKey";
  static constexpr const char* ListPath = "Content/ScrollView/Viewport/Content/";

  Core::Ref<Engine::RectTransform> rtContent;
  /// Template of the personal-information panel.
  Core::Ref<Engine::SceneObject> pnlDownPersonalInfoGo;
  /// The switch's look when on and off.
  Core::Ref<Engine::Sprite> spOpen;
  Core::Ref<Engine::Sprite> spClose;
  float _animationDuration = 0.2f;
  /// The privacy-policy and SDK-list pages; empty opens nothing.
  std::string PrivacyPolicyUrl;
  std::string SdkListUrl;

  /// Finds and binds the parts, then shows the switches and the permissions.
  void InitUIObject();
  /// Each permission row reads "已开启" when granted, else "去设置"; storage needs both its permissions.
  void UpdatePermissionStatus();
  /// Reads the key (1 when absent), stores it back as 1 or 0 and shows it.
  void UpdatePersonalAdImage();
  void UpdatePersonalPushImage();
  /// Stores the opposite of the key (1 becomes 0, anything else 1) and shows it.
  void PersonalityAdBtnClick();
  void PersonalityPushBtnClick();
  void PhoneStatePermissionClick();
  void ExternalStoragePermissionClick();
  void LocationPermissionClick();
  void PrivacyBtnClick();
  void SDKBtnClick();
  void OnBtnClosePrivacy();
  /// Opens the personal-information panel under this one.
  void DownloadPersonalInfo();
  void BackBtnClick();
  /// Puts the panel at local position 0.
  void OnCloseAnimFinish();

  void OnStart() override;
  void OnResume() override;

  REFLECT(PnlPrivacySetting);

 private:
  void ShowSwitch(const char* path, bool open);
  void Bind(const std::string& path, void (PnlPrivacySetting::*method)());
};

/// One row of the privacy panel: a check, or an arrow whose title tells a permission's state.
class PnlPricacySettingItem : public Engine::Behaviour {
 public:
  PanelSettingItemType ItemType = PanelSettingItemType::PanelSettingItemCheck;
  Core::Ref<Engine::Image> checkView;
  Core::Ref<Engine::TextMeshLabel> arrowTitle;

  /// A check does nothing; a colour arrow shows "已开启" or "去设置"; a grey arrow raises ArgumentOutOfRangeError.
  void SetOpenStatus(bool open);

  REFLECT(PnlPricacySettingItem);
};
