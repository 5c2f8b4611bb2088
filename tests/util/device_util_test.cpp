/*
 * Checks how screen sizes are classed by aspect and what the device queries answer on an Android
 * build. The resolution checks take a width and a height directly, while the phone and pad queries
 * depend on the engine's current view, so the two tests share no data.
 */
#include "util/device_util.h"

#include <gtest/gtest.h>

namespace Zyn::Util {
namespace {

TEST(DeviceUtil, ChecksTheScreensAspectStrictlyInsideItsBounds) {
  struct Case {
    int width, height;
    bool pad, phone, phone167, phone160, phone15;
  };
  // The aspect is long side over short side, so orientation does not matter: 1920 / 1080 is about
  // 1.78, 2560 / 1600 is 1.6 and 2048 / 1536 about 1.33. A square screen, with aspect 1, belongs
  // to no class.
  for (const Case& c :
       {Case{1080, 1920, false, true, false, false, false}, Case{1536, 2048, true, false, false, false, false},
        Case{2560, 1600, false, false, false, true, false}, Case{1000, 1500, false, false, false, false, true},
        Case{600, 1000, false, false, true, false, false}, Case{800, 800, false, false, false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(DeviceUtil::PadResolution(c.width, c.height), c.pad);
    EXPECT_EQ(DeviceUtil::PhoneResolution(c.width, c.height), c.phone);
    EXPECT_EQ(DeviceUtil::Phone167Resolution(c.width, c.height), c.phone167);
    EXPECT_EQ(DeviceUtil::Phone160Resolution(c.width, c.height), c.phone160);
    EXPECT_EQ(DeviceUtil::Phone15Resolution(c.width, c.height), c.phone15);
  }
  // An aspect on a bound lies outside.
  EXPECT_FALSE(DeviceUtil::Phone160Resolution(1000, 1550));
}

TEST(DeviceUtil, ReportsAnAndroidPhoneWithoutAppleGenerations) {
  EXPECT_TRUE(DeviceUtil::IsAndroid());
  EXPECT_FALSE(DeviceUtil::IsApple());
  EXPECT_FALSE(DeviceUtil::IsEditor());
  // -100 is the answer when there is no Apple generation to report.
  EXPECT_EQ(DeviceUtil::GetAppleDeviceGeneration(), -100);
  EXPECT_FALSE(DeviceUtil::IsIPhone());
  EXPECT_FALSE(DeviceUtil::IsIPad());
  // Without a screen the engine's view is 1080 x 1920.
  EXPECT_TRUE(DeviceUtil::IsAndroidPhone());
  EXPECT_FALSE(DeviceUtil::IsAndroidPad());
}

}  // namespace
}  // namespace Zyn::Util
