/*
 * Turns window events and injected input into a state that the game reads frame by frame. Feed and
 * the injection functions end in Push, which offers pointer events to the capture, and then in
 * Queue, which stamps the event with the next frame and stores it in the one shared InputState.
 * Reads go through Current(), which applies the events that are due, so the first read in a frame
 * does the work and there is no separate update step. Down and up are kept as frame numbers and
 * compared with the current frame, so they lapse by themselves.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/errors.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// One key or button: whether held, and the frames of its last press and release.
struct Switch {
  bool held = false;
  // -1 stands for never; IsDown and IsUp also reject a negative frame, so it can't match before
  // the first frame.
  int downFrame = -1;
  int upFrame = -1;
};

// An event waiting for its frame. The kind decides which fields count: code is a button index or a
// key code, vector is a pointer position or, for Scroll, an amount, and text is used by Text
// alone.
struct Pending {
  enum class Kind : uint8_t { ButtonDown, ButtonUp, Move, KeyDown, KeyUp, Text, Scroll, ReleaseAll } kind;
  int code = 0;
  Vector2 vector;
  std::string text;
  int frame = 0;  // the frame it takes effect in
};

struct InputState {
  int frame = -1;  // the frame whose state is current
  std::vector<Pending> pending;
  Vector2 position;
  Vector2 delta;
  Vector2 frameStart;  // the position at the start of the current frame
  Vector2 scroll;
  std::array<Switch, 3> buttons;
  // Filled on the first press or release of a key; a key without an entry reads as not held.
  std::unordered_map<int, Switch> keys;
  std::string typed;
  bool installed = false;
  // Taps counted on the primary button.
  int tapCount = 0;
  // Negative until the first press, so that press can't count as the second of a pair.
  float lastTapTime = -1;
  // What lies above the whole view and takes the pointer while it shows, and the buttons the game has been given a
  // press of (fed, not necessarily taken yet) without the release.
  std::function<bool(Input::PointerAction, Vector2, int)> capture;
  std::array<bool, 3> given{};
};

// The state is allocated once and never deleted, so it stays usable while other static objects are
// destroyed at exit.
InputState& State() {
  static auto* state = new InputState;
  return *state;
}

// A second press without a release between changes nothing, so downFrame keeps the frame in which
// the hold began.
void Press(Switch& entry, int frame) {
  if (entry.held) return;
  entry.held = true;
  entry.downFrame = frame;
}

// Releasing what isn't held reports no "up". ReleaseAll relies on this when it runs over every
// button and key.
void Release(Switch& entry, int frame) {
  if (!entry.held) return;
  entry.held = false;
  entry.upFrame = frame;
}

// Clears what belongs to a single frame and notes where the pointer starts. Held switches and
// their frame numbers carry over. It must run before the frame's events are applied, or their
// text, scroll and movement would be lost.
void BeginFrame(InputState& state, int frame) {
  state.frame = frame;
  state.frameStart = state.position;
  state.scroll = {};
  state.typed.clear();
}

// Applies one event to the frame that Current() has just begun, so state.frame is the event's own
// frame, even when the read comes later.
void Apply(InputState& state, const Pending& event) {
  const int frame = state.frame;
  switch (event.kind) {
    case Pending::Kind::ButtonDown:
      state.position = event.vector;
      if (event.code == 0 && !state.buttons[0].held) {
        const float now = Time::UnscaledTime();
        // A press less than half a second after the last one continues the count. Presses at 1.0,
        // 1.3 and 2.0 seconds give 1, 2 and then 1 again, as the last gap is 0.7. The held test
        // above keeps a repeated press out of the count.
        state.tapCount = state.lastTapTime >= 0 && now - state.lastTapTime < 0.5f ? state.tapCount + 1 : 1;
        state.lastTapTime = now;
      }
      Press(state.buttons[size_t(event.code)], frame);
      break;
    case Pending::Kind::ButtonUp:
      state.position = event.vector;
      Release(state.buttons[size_t(event.code)], frame);
      break;
    case Pending::Kind::Move: state.position = event.vector; break;
    case Pending::Kind::KeyDown: Press(state.keys[event.code], frame); break;
    case Pending::Kind::KeyUp: Release(state.keys[event.code], frame); break;
    case Pending::Kind::Text: state.typed += event.text; break;
    // Several wheel events in one frame add up.
    case Pending::Kind::Scroll: state.scroll = state.scroll + event.vector; break;
    case Pending::Kind::ReleaseAll:
      for (Switch& button : state.buttons) Release(button, frame);
      for (auto& [code, key] : state.keys) Release(key, frame);
      break;
  }
}

/// Brings the state up to the current frame: each event fed takes effect in the frame after the one it was fed in
/// (or before the first), whenever the state is read.
InputState& Current() {
  InputState& state = State();
  const int now = Time::FrameCount();
  size_t taken = 0;
  // Events are appended in the order they are fed, so the loop can stop at the first one meant for
  // a later frame.
  for (; taken < state.pending.size() && state.pending[taken].frame <= now; ++taken) {
    const Pending& event = state.pending[taken];
    // Each event's frame is begun in turn, even if nobody read the input during it. A press
    // stamped 8 but first read in frame 10 gets downFrame 8, then frame 10 begins below: the
    // button reads as held, but not as pressed in this frame.
    if (event.frame > state.frame) BeginFrame(state, event.frame);
    Apply(state, event);
  }
  // Erased only after the loop, since event refers into the vector.
  state.pending.erase(state.pending.begin(), state.pending.begin() + long(taken));
  // Without an event for this frame, this is what ends the last frame's scroll and text.
  if (now > state.frame) BeginFrame(state, now);
  // Computed from the start position rather than summed, so moves there and back within a frame
  // cancel out.
  state.delta = state.position - state.frameStart;
  return state;
}

bool IsDown(const Switch& entry, int frame) { return entry.downFrame == frame && frame >= 0; }
bool IsUp(const Switch& entry, int frame) { return entry.upFrame == frame && frame >= 0; }

// Gives null for a button outside 0..2, which callers treat as not pressed. Otherwise the state is
// brought up to date first.
const Switch* ButtonOf(int button) {
  if (button < 0 || button > 2) return nullptr;
  return &Current().buttons[size_t(button)];
}

const Switch* KeySwitch(KeyCode key) {
  // The mouse key codes are taken as consecutive, so Mouse1 becomes button 1 and shares its switch
  // with GetMouseButton.
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return ButtonOf(int(key) - int(KeyCode::Mouse0));
  InputState& state = Current();
  // Uses find, not the index operator, so that asking about a key doesn't add an entry for it.
  auto found = state.keys.find(int(key));
  return found == state.keys.end() ? nullptr : &found->second;
}

void Queue(Pending event) {
  // An event fed while the frame count is 7 is stamped 8, so input never changes in the middle of
  // a frame.
  event.frame = Time::FrameCount() + 1;
  State().pending.push_back(std::move(event));
}

// A pointer event goes to the capture first; a release of a press the game was given always reaches the game too.
void Push(Pending event) {
  InputState& state = State();
  const bool button = event.kind == Pending::Kind::ButtonDown || event.kind == Pending::Kind::ButtonUp;
  if (state.capture && (button || event.kind == Pending::Kind::Move)) {
    const Input::PointerAction action = event.kind == Pending::Kind::ButtonDown ? Input::PointerAction::Press
                                        : event.kind == Pending::Kind::ButtonUp ? Input::PointerAction::Release
                                                                                : Input::PointerAction::Move;
    // Called through a copy, so that a capture which replaces or removes itself during the call
    // doesn't destroy the function that is running.
    const std::function<bool(Input::PointerAction, Vector2, int)> capture = state.capture;
    const bool taken = capture(action, event.vector, event.code);
    // If the game got a press before the capture was set, given is still true and the release goes
    // on to the queue even when taken. If the capture took the press too, given is false and the
    // game sees neither. The action is tested first, so given is only looked up for a release.
    if (taken && !(action == Input::PointerAction::Release && state.given[size_t(event.code)])) return;
  }
  // Noted when the event is fed, not when it is applied, so a release fed in the same frame
  // already finds it.
  if (event.kind == Pending::Kind::ButtonDown) state.given[size_t(event.code)] = true;
  if (event.kind == Pending::Kind::ButtonUp) state.given[size_t(event.code)] = false;
  if (event.kind == Pending::Kind::ReleaseAll) state.given = {};
  Queue(std::move(event));
}

/// The keys that make up a named button.
std::vector<KeyCode> ButtonKeys(std::string_view name) {
  if (name == "Fire1") return {KeyCode::Mouse0, KeyCode::LeftControl};
  if (name == "Fire2") return {KeyCode::Mouse1, KeyCode::LeftAlt};
  if (name == "Fire3") return {KeyCode::Mouse2, KeyCode::LeftShift};
  if (name == "Jump") return {KeyCode::Space};
  if (name == "Submit") return {KeyCode::Return, KeyCode::Space};
  if (name == "Cancel") return {KeyCode::Escape};
  throw ArgumentError("no input button is named \"" + std::string(name) + "\"", "name");
}

KeyCode FromSdl(SDL_Keycode key) {
  // Letters, digits and common punctuation are cast straight across, which relies on KeyCode
  // having the same values as SDL for them. Other keys go through the switch, and what is left
  // becomes None, which Feed ignores.
  if (key >= 'a' && key <= 'z') return KeyCode(key);
  if ((key >= ' ' && key <= '@') || (key >= '[' && key <= '`') || key == SDLK_BACKSPACE || key == SDLK_TAB ||
      key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_DELETE)
    return KeyCode(key);
  switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    // The keypad's enter shares the switch of the main return key, and so also types "\n" in Feed.
    case SDLK_KP_ENTER: return KeyCode::Return;
    default: break;
  }
  // Relies on F1 to F12 being consecutive in both enumerations: F3 is F1 plus 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
  return KeyCode::None;
}

// SDL numbers the middle button before the right one, so the indices are mapped by name. Further
// buttons give -1.
int ButtonFromSdl(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Two keys for the same side count once, and opposite sides cancel: left arrow with A gives -1,
// left arrow with D gives 0.
float KeyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) {
  float value = 0;
  if (Input::GetKey(negative) || Input::GetKey(negative2)) value -= 1;
  if (Input::GetKey(positive) || Input::GetKey(positive2)) value += 1;
  return value;
}

}  // namespace

Vector3 Input::MousePosition() {
  const Vector2 position = Current().position;
  return {position.x, position.y, 0};
}
Vector2 Input::MouseDelta() { return Current().delta; }
Vector2 Input::MouseScrollDelta() { return Current().scroll; }

bool Input::GetMouseButton(int button) {
  const Switch* entry = ButtonOf(button);
  return entry && entry->held;
}
bool Input::GetMouseButtonDown(int button) {
  const Switch* entry = ButtonOf(button);
  // ButtonOf has already run Current(), so State().frame is up to date here. The order matters: a
  // frame read before that call could be the previous one.
  return entry && IsDown(*entry, State().frame);
}
bool Input::GetMouseButtonUp(int button) {
  const Switch* entry = ButtonOf(button);
  return entry && IsUp(*entry, State().frame);
}

int Input::TouchCount() {
  const InputState& state = Current();
  const Switch& primary = state.buttons[0];
  // The touch still counts in the frame of its release, so that the game can see its Ended phase.
  // A tap that began and ended within one frame is counted as well.
  return primary.held || IsDown(primary, state.frame) || IsUp(primary, state.frame) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) ThrowIndexOutOfRange(index, size_t(TouchCount()));
  const InputState& state = Current();
  const Switch& primary = state.buttons[0];
  Touch touch;
  touch.position = state.position;
  touch.deltaPosition = state.delta;
  touch.deltaTime = Time::UnscaledDeltaTime();
  touch.tapCount = state.tapCount;
  // Tested before Began, so a press and release within one frame report Ended and no Began.
  if (!primary.held) {
    touch.phase = TouchPhase::Ended;
  } else if (IsDown(primary, state.frame)) {
    touch.phase = TouchPhase::Began;
  } else {
    touch.phase = state.delta.SqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  return touch;
}

bool Input::GetKey(KeyCode key) {
  const Switch* entry = KeySwitch(key);
  return entry && entry->held;
}
bool Input::GetKeyDown(KeyCode key) {
  const Switch* entry = KeySwitch(key);
  return entry && IsDown(*entry, State().frame);
}
bool Input::GetKeyUp(KeyCode key) {
  const Switch* entry = KeySwitch(key);
  return entry && IsUp(*entry, State().frame);
}

bool Input::AnyKey() {
  const InputState& state = Current();
  for (const Switch& button : state.buttons)
    if (button.held) return true;
  for (const auto& [code, key] : state.keys)
    if (key.held) return true;
  return false;
}

bool Input::AnyKeyDown() {
  const InputState& state = Current();
  for (const Switch& button : state.buttons)
    if (IsDown(button, state.frame)) return true;
  for (const auto& [code, key] : state.keys)
    if (IsDown(key, state.frame)) return true;
  return false;
}

std::string Input::InputString() { return Current().typed; }

bool Input::GetButton(std::string_view name) {
  for (KeyCode key : ButtonKeys(name))
    if (GetKey(key)) return true;
  return false;
}
bool Input::GetButtonDown(std::string_view name) {
  // Each key is judged by itself: with return held, pressing space still reports "Submit" as down.
  for (KeyCode key : ButtonKeys(name))
    if (GetKeyDown(key)) return true;
  return false;
}
bool Input::GetButtonUp(std::string_view name) {
  for (KeyCode key : ButtonKeys(name))
    if (GetKeyUp(key)) return true;
  return false;
}

float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

float Input::GetAxisRaw(std::string_view name) {
  if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
  if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
  // The movement isn't clamped: 30 pixels in a frame give 3.
  if (name == "Mouse X") return MouseDelta().x * 0.1f;
  if (name == "Mouse Y") return MouseDelta().y * 0.1f;
  if (name == "Mouse ScrollWheel") return MouseScrollDelta().y * 0.1f;
  throw ArgumentError("no input axis is named \"" + std::string(name) + "\"", "name");
}

bool Input::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(Display::WindowToScreen({float(event.motion.x), float(event.motion.y)}));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonFromSdl(event.button.button);
      // A button without an index is dropped, but still reported as input.
      if (button < 0) return true;
      const Vector2 at = Display::WindowToScreen({float(event.button.x), float(event.button.y)});
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        PressPointer(at, button);
      } else {
        ReleasePointer(at, button);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      // SDL reverses the amounts for a flipped wheel, so they are turned back: a y of -1 becomes
      // 1.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      Scroll({float(event.wheel.x) * flip, float(event.wheel.y) * flip});
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) {
        // Held keys repeat as typed text only: backspace and return edit input fields.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) TypeText("\b");
        return true;
      }
      const KeyCode key = FromSdl(event.key.keysym.sym);
      if (key == KeyCode::None) return true;
      if (event.type == SDL_KEYDOWN) {
        PressKey(key);
        // SDL sends no text event for these two keys, so their characters are added here. They
        // join InputString in the order typed.
        if (key == KeyCode::Backspace) TypeText("\b");
        if (key == KeyCode::Return) TypeText("\n");
      } else {
        ReleaseKey(key);
      }
      return true;
    }
    case SDL_TEXTINPUT: TypeText(event.text.text); return true;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has the focus don't arrive here, so keys would
      // otherwise stay held. The result is still false, as a window event isn't input.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Push({Pending::Kind::ReleaseAll, 0, {}, {}});
      return false;
    default: return false;
  }
}

void Input::PollEvents() {
  if (!Display::NativeWindow()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
      continue;
    }
    // Pausing and resuming don't consume the event; Feed gets it afterwards.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
    Feed(event);
  }
}

void Input::Install() {
  InputState& state = State();
  // Without this test a second call would add another poll to the loop.
  if (state.installed) return;
  state.installed = true;
  Loop::AddSystem(Loop::Phase::Events, &Input::PollEvents);
}

void Input::StartTextInput() {
  // Does nothing when SDL's video part isn't running, as without a window.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void Input::PressPointer(Vector2 position, int button) {
  // Checked before queuing, because the index is later used unchecked on arrays of three.
  if (button < 0 || button > 2) throw ArgumentOutOfRangeError("mouse buttons are 0 to 2", "button");
  Push({Pending::Kind::ButtonDown, button, position, {}});
}

void Input::MovePointer(Vector2 position) { Push({Pending::Kind::Move, 0, position, {}}); }

void Input::ReleasePointer(Vector2 position, int button) {
  if (button < 0 || button > 2) throw ArgumentOutOfRangeError("mouse buttons are 0 to 2", "button");
  Push({Pending::Kind::ButtonUp, button, position, {}});
}

void Input::Tap(Vector2 position) {
  // Both events get the same frame stamp, so the button reads as down and up together, without
  // being held.
  PressPointer(position);
  ReleasePointer(position);
}

void Input::Scroll(Vector2 delta) { Push({Pending::Kind::Scroll, 0, delta, {}}); }
void Input::PressKey(KeyCode key) {
  // Mouse codes take the pointer's path, so the capture is offered them and they set the same
  // switches as real clicks.
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
    PressPointer(State().position, int(key) - int(KeyCode::Mouse0));
    return;
  }
  Push({Pending::Kind::KeyDown, int(key), {}, {}});
}
void Input::ReleaseKey(KeyCode key) {
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
    ReleasePointer(State().position, int(key) - int(KeyCode::Mouse0));
    return;
  }
  Push({Pending::Kind::KeyUp, int(key), {}, {}});
}
void Input::TypeText(std::string_view text) { Push({Pending::Kind::Text, 0, {}, std::string(text)}); }

void Input::SetPointerCapture(std::function<bool(PointerAction, Vector2, int)> capture) {
  State().capture = std::move(capture);
}

// The switches are replaced rather than released, so no "up" is reported, unlike on a loss of
// focus. The pointer's position, the tap count, the capture and the installation stay as they are.
void Input::Reset() {
  InputState& state = State();
  state.given = {};
  state.pending.clear();
  state.buttons = {};
  state.keys.clear();
  state.typed.clear();
  state.scroll = {};
  state.delta = {};
}

int Input::Frame() { return Current().frame; }

void Describe(TypeBuilder<Touch>& type) {
  type.Name("Touch", "Engine")
      .Field("fingerId", &Touch::fingerId)
      .Field("position", &Touch::position)
      .Field("deltaPosition", &Touch::deltaPosition)
      .Field("deltaTime", &Touch::deltaTime)
      .Field("tapCount", &Touch::tapCount)
      .Field("phase", &Touch::phase);
}

}  // namespace Engine
