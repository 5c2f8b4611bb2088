#pragma once

// The static entry of the generic ad framework: makes the channel (the editor's when none was set) and initialises it
// with the ad settings. Nothing in the game starts it. Main thread only.

#include <memory>

#include "ads/framework/ad_channel.h"

namespace Zyn::AD {

class ADManager {
 public:
  /// The channel; a build with a network channel sets it before Init.
  static inline std::shared_ptr<ADChannelBase> Instance;
  static void Init();
  /// Makes the editor channel when none is set, then initialises the channel with ADSetting; without the asset the
  /// error "ADSetting not found!!!" and nothing more.
  static void CreateSdkInstance();
};

}  // namespace Zyn::AD
