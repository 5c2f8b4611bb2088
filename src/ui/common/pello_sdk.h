#pragma once

// The game's small SDK facade: toasts, the loading dialog, the language tables, the rating prompt, and the publisher
// SDK's usage and A/B modules. Toasts and the loading dialog are copies of the templates "Vorlith/PelloToast" and
// "Vorlith/LoadingDialog", made at the root of the scene; each carries its own canvas, drawn over the game's. There
// is at most one loading dialog: showing it while it is up keeps the one there. The root object is the SDK's
// persistent behaviour, given by InitRoot. The game-event calls are kept for the callers and do nothing.
// Main thread only.

#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

class LanguageManager;
class RateManager;
namespace Halcy {
class Usage;
class ABTest;
}  // namespace Halcy

class PelloSDK {
 public:
  static inline const std::string Version = "1.1.3";
  /// The open loading dialog; null when none is up.
  static inline Core::Ref<Engine::SceneObject> LoadingDialog;
  /// The SDK root object.
  static inline Core::Ref<Engine::SceneObject> gameObject;

  /// A toast of the localized text of `key`.
  static void ShowToast(const std::string& key, float seconds);
  static void ShowToastText(const std::string& text, float seconds = 3);
  static void ShowLoading();
  /// Destroys the dialog when it is up; nothing otherwise.
  static void HideLoading();

  static LanguageManager& Language();
  static RateManager& Rate();
  static Halcy::Usage& Usage();
  static Halcy::ABTest& ABTest();

  static void InitRoot(Engine::SceneObject* root);
  static Engine::SceneObject* GetRoot() { return gameObject.Get(); }
  /// The canvas on the root, or null.
  static Engine::Canvas* GetSystemCanvas();

  static void OnGameStarted(int levelNumber) { (void)levelNumber; }
  static void OnGameStarted(int levelNumber, const std::map<std::string, std::string>& properties) {
    (void)levelNumber;
    (void)properties;
  }
  static void OnGameFinished(int score) { (void)score; }
  static void OnGameFinished(bool levelComplete, int score, const std::map<std::string, std::string>& properties) {
    (void)levelComplete;
    (void)score;
    (void)properties;
  }
  static void OnGameFinished(bool levelComplete, int score, int levelNumber,
                             const std::map<std::string, std::string>& properties) {
    (void)levelComplete;
    (void)score;
    (void)levelNumber;
    (void)properties;
  }
  static void TrackCustomEvent(const std::string& eventName, const std::map<std::string, std::string>& properties,
                               int type, int providers) {
    (void)eventName;
    (void)properties;
    (void)type;
    (void)providers;
  }
};
