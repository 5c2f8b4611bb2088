/*
 * Checks how the loader hands one load result to the listeners waiting for a unit. Listeners are
 * queued by unit through the instance, and the static notify call answers them in the order they
 * were added and then forgets them. A further result for the same unit therefore finds nobody and
 * is reported.
 */
#include "ads/halcy_ad_loader.h"

#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "sdk/platform/crash_report.h"

namespace {

class HalcyAdLoaderTest : public Testing::AdLayerTest {};

// Writes its name and "+" or "-" for each answer it hears.
class HeardLoad : public Halcy::QZAdLoadListener {
 public:
  HeardLoad(std::string& heard, char name) : heard_(heard), name_(name) {}
  void onSuccess() override { Hear('+'); }
  void onFailed() override { Hear('-'); }

 private:
  void Hear(char answer) {
    heard_ += name_;
    heard_ += answer;
  }
  std::string& heard_;
  char name_;
};

TEST_F(HalcyAdLoaderTest, TheWaitingListenersHearOneAnswerInOrderAndAnAnswerForNoneIsReported) {
  std::string heard;
  HalcyAdLoader& loader = HalcyAdLoader::Instance();
  loader.AppendToListenerList(77, std::make_shared<HeardLoad>(heard, 'a'));
  loader.AppendToListenerList(77, std::make_shared<HeardLoad>(heard, 'b'));
  EXPECT_TRUE(loader.IsLoading(77));
  HalcyAdLoader::NotifyAdLoadListener(77, false);
  EXPECT_EQ(heard, "a-b-");
  EXPECT_FALSE(loader.IsLoading(77));

  // Kept as a baseline, since the count of reports may not start at zero.
  const int reports = CrashReport::Reported();
  HalcyAdLoader::NotifyAdLoadListener(77, true);
  EXPECT_EQ(heard, "a-b-") << "the answered listeners are forgotten";
  EXPECT_EQ(CrashReport::Reported(), reports + 1);
  EXPECT_EQ(Logged("HalcyTuCache notify empty listener 77"), 2) << "the error line and the report";
  // Of the two lines that carry the message, just one has this prefix.
  EXPECT_EQ(Logged("HalcyAdLoader Error: "), 1);
}

}  // namespace
