#pragma once

// A button that grants a product after a number of watched rewarded videos. The count towards the next grant is kept
// as a raw preference under the product key `id` itself (also the video position), so buttons that share an id share
// the count, and it survives restarts. Each tap asks for one video; while it is on its way further taps are ignored.
// A video watched to the end adds one; the count reaching targetCount buys the product (within its limit), resets the
// count, hides mHideTrans once the product can no longer be bought and, with needToast, closes the purchase window
// with a toast. A failed or skipped video changes nothing. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"

class RewardAdCountdownButton : public Engine::Component {
 public:
  std::string id;
  Core::Ref<Engine::TextMeshLabel> countdownText;
  int targetCount = 1;
  std::vector<Core::Ref<Engine::Transform>> mHideTrans;
  bool needToast = false;
  int mCurrentCount = 0;

  void RefreshCountdownText();
  int GetCountById() const;
  void SetCountById(int count);
  /// Asks for a rewarded video at the position `id`.
  void OnClick();
  /// A video watched to the end: records "iap_gem_ad" and counts it.
  void OnVideoFinished();
  void OnSuccess(const std::string& key);
  /// A video is on its way.
  bool Waiting() const { return waiting_; }

  void OnStart() override;
  void OnEnable() override;

  REFLECT(RewardAdCountdownButton);

 private:
  void OnVideoClosed();
  void HideSpent(const std::string& key);
  bool waiting_ = false;
};
