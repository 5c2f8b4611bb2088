/*
 * Turns ad callbacks into short texts that tests can compare as a list. Each recorder implements
 * one listener interface and forwards to a shared Heard, which stores the text together with the
 * calling thread. Several recorders may write to the same Heard, giving one combined order of
 * events.
 */
#pragma once

// Listeners of the typed ad layer that note what they hear, and on which thread.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/publisher/ad_listeners.h"

namespace Halcy::Recorders {

// Callbacks may come from other threads than the one that reads, so every access takes the lock.
class Heard {
 public:
  void Add(std::string event) {
    std::lock_guard hold(mutex_);
    events_.push_back(std::move(event));
    threads_.push_back(std::this_thread::get_id());
  }
  // Returns a copy, so the caller can go through it while further events arrive.
  std::vector<std::string> Events() const {
    std::lock_guard hold(mutex_);
    return events_;
  }
  /// Whether every event so far came on `thread`.
  bool AllOn(std::thread::id thread) const {
    // With no events yet the answer is true, so check that something was heard as well.
    std::lock_guard hold(mutex_);
    for (std::thread::id heard : threads_) {
      if (heard != thread) return false;
    }
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  // Grows in step with events_: the same index belongs to the same event.
  std::vector<std::thread::id> threads_;
};

// Keeps only a reference, as do the recorders below, so the Heard must outlive them.
class LoadRecorder : public QZAdLoadListener {
 public:
  explicit LoadRecorder(Heard& heard) : heard_(heard) {}
  void onSuccess() override { heard_.Add("loaded"); }
  void onFailed() override { heard_.Add("load failed"); }

 private:
  Heard& heard_;
};

class RewardRecorder : public QZRewardedVideoAdListener {
 public:
  explicit RewardRecorder(Heard& heard) : heard_(heard) {}
  void onShowFailed(QZAdError error) override {
    // The base runs first, so any override it calls on this object is noted ahead of the "failed"
    // text.
    QZRewardedVideoAdListener::onShowFailed(error);
    heard_.Add(std::string("failed ") + QZAdErrorName(error));
  }
  // The amount is left out; only the currency can be checked.
  void onReward(float, const std::string& currency) override { heard_.Add("reward " + currency); }
  void onClick() override { heard_.Add("click"); }
  void onClose() override { heard_.Add("close"); }
  void onSuccess() override { heard_.Add("shown"); }
  // Worded unlike "failed ..." so that a list shows which of the two callbacks came.
  void onFailed() override { heard_.Add("onFailed"); }

 private:
  Heard& heard_;
};

class InterstitialRecorder : public QZInterstitialAdListener {
 public:
  explicit InterstitialRecorder(Heard& heard) : heard_(heard) {}
  void onShowFailed(QZAdError error) override { heard_.Add(std::string("failed ") + QZAdErrorName(error)); }
  void onClick() override { heard_.Add("click"); }
  void onClose() override { heard_.Add("close"); }
  void onSuccess() override { heard_.Add("shown"); }
  void onFailed() override { heard_.Add("onFailed"); }

 private:
  Heard& heard_;
};

// Shown arrives through onShown here, not onSuccess, but is noted with the same word as for the
// other ad kinds.
class NativeRecorder : public QZNativeAdListener {
 public:
  explicit NativeRecorder(Heard& heard) : heard_(heard) {}
  void onShowFailed(QZAdError error) override { heard_.Add(std::string("failed ") + QZAdErrorName(error)); }
  void onShown() override { heard_.Add("shown"); }
  void onClick() override { heard_.Add("click"); }
  void onClose() override { heard_.Add("close"); }

 private:
  Heard& heard_;
};

class BannerRecorder : public QZBannerAdListener {
 public:
  explicit BannerRecorder(Heard& heard) : heard_(heard) {}
  void onShowFailed(QZAdError error) override { heard_.Add(std::string("failed ") + QZAdErrorName(error)); }
  void onClick() override { heard_.Add("click"); }

 private:
  Heard& heard_;
};

}  // namespace Halcy::Recorders
