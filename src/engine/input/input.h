#pragma once

// The keyboard, the mouse and the finger, as the game reads them once a frame.
//
// The mouse stands for the finger: its position is in screen pixels of the game's view (origin bottom left, see
// Display), button 0 is the primary press, and the touch functions report it as touch 0 while it is pressed.
//
// Events arrive between frames, from the window (`Feed`, `PollEvents`) or from tests and the play bot (the injection
// functions). They take effect together at the start of the next frame: during a frame, "down" and "up" mean "in
// this frame", and a press and release fed between the same two frames show as both down and up (a tap). Outside a
// frame the functions report the last frame. The interface toolkit reads the same state and swallows nothing: a press
// on a button is still a press for the game. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/input/key_code.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };
REFLECT_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// One finger on the screen.
struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels
  Vector2 deltaPosition;  // since the last frame
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
  REFLECT(Touch);
};

class Input {
 public:
  // The pointer.
  /// The mouse in screen pixels (z is 0).
  static Vector3 MousePosition();
  /// How far the mouse moved since the last frame, in screen pixels.
  static Vector2 MouseDelta();
  /// Wheel turns this frame: y up is positive.
  static Vector2 MouseScrollDelta();
  /// Button 0 is the primary (left) one, 1 the right, 2 the middle; others are never pressed.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Touches: the primary button as finger 0.
  static int TouchCount();
  /// Raises IndexOutOfRangeError outside 0..TouchCount()-1.
  static Touch GetTouch(int index);
  static bool TouchSupported() { return true; }

  // Keys.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
  /// The text typed this frame (UTF-8); a backspace is "\b" and a return "\n".
  static std::string InputString();

  /// Buttons by name: "Fire1" (mouse 0, left control), "Fire2" (mouse 1, left alt), "Jump" (space), "Submit"
  /// (return, space), "Cancel" (escape). An unknown name raises ArgumentError.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  /// Axes by name, -1..1: "Horizontal" (left/right arrows, A/D), "Vertical" (down/up arrows, S/W); "Mouse X" and
  /// "Mouse Y" give the mouse's movement this frame (a tenth of its pixels), "Mouse ScrollWheel" the wheel. An
  /// unknown name raises ArgumentError. `GetAxisRaw` is the same: keys act at once.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Feeding, from the window.
  /// Takes one window event; returns whether it was input. Window coordinates become screen pixels through the
  /// display. Losing the focus releases every held key and button.
  static bool Feed(const SDL_Event& event);
  /// Drains the window's event queue into `Feed`; a request to close the window quits the application, minimising
  /// it pauses and restoring it resumes. Does nothing without a window. `Install` adds it to the frame loop's event
  /// phase (once).
  static void PollEvents();
  static void Install();
  /// Asks the window for typed text (an on-screen keyboard, where there is one) while a field is being edited.
  static void StartTextInput();
  static void StopTextInput();

  // Injection, for tests and the play bot (screen pixels).
  static void PressPointer(Vector2 position, int button = 0);
  static void MovePointer(Vector2 position);
  static void ReleasePointer(Vector2 position, int button = 0);
  /// Press and release at one place, seen in one frame.
  static void Tap(Vector2 position);
  static void Scroll(Vector2 delta);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void TypeText(std::string_view text);
  /// Forgets every held key and button and every event not yet taken.
  static void Reset();

  // Capture, for what is drawn above the whole view (a placeholder ad on the desktop).
  enum class PointerAction : uint8_t { Press, Move, Release };
  /// While set, every pointer event, fed or injected, is first offered to `capture` (the screen position and the
  /// button; 0 for a move), which returns whether it takes it. A taken event never reaches the game or the
  /// interface, except the release of a press the game was given, which reaches both, so that nothing stays held.
  /// Null removes it. The capture may not feed input itself.
  static void SetPointerCapture(std::function<bool(PointerAction, Vector2, int)> capture);

  /// The frame whose input is current (Time::FrameCount() inside a frame).
  static int Frame();
};

}  // namespace Engine
