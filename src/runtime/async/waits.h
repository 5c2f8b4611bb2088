#pragma once

// Wait objects of the framework: a routine that yields one (by std::shared_ptr) resumes in the first frame in which
// its test says to stop waiting. The runner asks once a frame.

#include <memory>
#include <string>

#include "core/delegate.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/routines/waits.h"
#include "extensions/zyn.h"

namespace Zyn::Async {

/// Keeps waiting while the condition is false.
class WaitForCondition final : public CustomWait {
 public:
  explicit WaitForCondition(Func<bool> condition) : Condition(std::move(condition)) {}
  Func<bool> Condition;
  bool KeepWaiting() override { return !Condition(); }
};

/// Waits until more than `WaitTime` seconds of a time of the caller's own have passed: each poll adds what
/// `DeltaTimeGetter` gives, and the wait ends at the first poll that takes the total past `WaitTime`. Once ended it
/// stays ended until Restart. An empty getter fails at the first poll.
class WaitForSecondsUserTime final : public CustomWait {
 public:
  /// Counts the engine's scaled frame time.
  explicit WaitForSecondsUserTime(float time);
  WaitForSecondsUserTime(float time, Func<float> deltaTimeGetter);

  float WaitTime;
  Func<float> DeltaTimeGetter;

  bool KeepWaiting() override;
  /// Counts from zero again.
  void Restart() { elapsed_ = 0; }

 private:
  float elapsed_ = 0;
};

// Waits on input, asked once a frame. "Held" is true in every frame the key or button is down; "down" and "up" only
// in the frame it was pressed or released, so a wait started in a later frame waits for the next press or release.

/// Keeps waiting while the key is not held.
class WaitForKey final : public CustomWait {
 public:
  explicit WaitForKey(KeyCode key) : Key(key) {}
  KeyCode Key;
  bool KeepWaiting() override { return !Input::GetKey(Key); }
};

/// Keeps waiting until a frame in which the key was pressed.
class WaitForKeyDown final : public CustomWait {
 public:
  explicit WaitForKeyDown(KeyCode key) : Key(key) {}
  KeyCode Key;
  bool KeepWaiting() override { return !Input::GetKeyDown(Key); }
};

/// Keeps waiting until a frame in which the key was released.
class WaitForKeyUp final : public CustomWait {
 public:
  explicit WaitForKeyUp(KeyCode key) : Key(key) {}
  KeyCode Key;
  bool KeepWaiting() override { return !Input::GetKeyUp(Key); }
};

/// Keeps waiting while the mouse button (0 the primary) is not held.
class WaitForMouseButton final : public CustomWait {
 public:
  explicit WaitForMouseButton(int button = 0) : Button(button) {}
  int Button;
  bool KeepWaiting() override { return !Input::GetMouseButton(Button); }
};

/// Keeps waiting until a frame in which the mouse button was pressed.
class WaitForMouseButtonDown final : public CustomWait {
 public:
  explicit WaitForMouseButtonDown(int button = 0) : Button(button) {}
  int Button;
  bool KeepWaiting() override { return !Input::GetMouseButtonDown(Button); }
};

/// Keeps waiting until a frame in which the mouse button was released.
class WaitForMouseButtonUp final : public CustomWait {
 public:
  explicit WaitForMouseButtonUp(int button = 0) : Button(button) {}
  int Button;
  bool KeepWaiting() override { return !Input::GetMouseButtonUp(Button); }
};

/// Keeps waiting while the virtual button of this name is not held.
class WaitForButton final : public CustomWait {
 public:
  explicit WaitForButton(std::string buttonName) : ButtonName(std::move(buttonName)) {}
  std::string ButtonName;
  bool KeepWaiting() override { return !Input::GetButton(ButtonName); }
};

/// Keeps waiting until a frame in which the virtual button was pressed.
class WaitForButtonDown final : public CustomWait {
 public:
  explicit WaitForButtonDown(std::string buttonName) : ButtonName(std::move(buttonName)) {}
  std::string ButtonName;
  bool KeepWaiting() override { return !Input::GetButtonDown(ButtonName); }
};

/// Keeps waiting until a frame in which the virtual button was released.
class WaitForButtonUp final : public CustomWait {
 public:
  explicit WaitForButtonUp(std::string buttonName) : ButtonName(std::move(buttonName)) {}
  std::string ButtonName;
  bool KeepWaiting() override { return !Input::GetButtonUp(ButtonName); }
};

}  // namespace Zyn::Async
