#pragma once

// What the ad layer puts in front of the player besides the ads: the loading dialog while a rewarded video loads, and
// short toasts. They go to the game's own dialog and toasts (PelloSDK), or to a surface set in their place (tests);
// a prompt that fails to show is logged and the ad flow goes on.
//
// The loading dialog is shared: each request that wants it asks for it once and lets go once (a second let-go of
// the same request does nothing), and the dialog is up while at least one request holds it, so that overlapping
// rewarded requests open one dialog and the last to finish closes it. Main thread only.

#include <memory>
#include <string>

class AdPrompts {
 public:
  class Surface {
   public:
    virtual ~Surface() = default;
    virtual void OpenLoading() = 0;
    virtual void CloseLoading() = 0;
    virtual void ShowToast(const std::string& text, float seconds) = 0;
  };

  /// One request's hold on the loading dialog: Release (or destruction) lets go, once.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    void Release();

   private:
    bool held_ = true;
  };

  /// Replaces the surface (null: log only); returns the one it replaces.
  static std::shared_ptr<Surface> SetSurface(std::shared_ptr<Surface> surface);
  /// A new hold on the loading dialog, opening it when it was down.
  static std::shared_ptr<Hold> HoldLoading();
  /// Whether the loading dialog is up, and how many requests hold it.
  static bool LoadingShown() { return holders_ > 0; }
  static int LoadingHolders() { return holders_; }
  static void ShowToastText(const std::string& text, float seconds);

 private:
  static inline int holders_ = 0;
};
