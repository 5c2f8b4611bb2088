#pragma once

// The store-rating prompt. Show(closeAction, scale) opens the dialog "Vorlith/Rate" under the SDK root (the scene's
// root without one) when it is due: never submitted, fewer than two "later" presses, and a day (86400 s) since the
// last "later" (a missing or unreadable time counts as 0). Otherwise it runs closeAction at once. So the prompt
// comes at most twice by "later" and never after a submit. Main thread only.

#include <memory>
#include <string>

#include "core/delegate.h"

/// A rater of another kind: the phone's own dialog on the game's Java side, registered when the manager is made.
class IRate {
 public:
  virtual ~IRate() = default;
  virtual void Show() = 0;
  virtual void Init() = 0;
};

class RateManager {
 public:
  static RateManager& Instance();

  std::shared_ptr<IRate> _rater;

  /// Forwards to the registered rater (the Java side's dialog); nothing without one.
  void Show();
  /// A negative scale fits the panel to 70% of the screen width.
  void Show(Core::Action closeAction, float scale);
  /// Whether the prompt would open now.
  static bool IsDue();
  /// Opens the store page of the application `id`.
  static void JumpToReview(const std::string& id);
  bool enable(bool on) {
    (void)on;
    return true;
  }

 private:
  RateManager() = default;
};
