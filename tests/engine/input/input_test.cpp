/*
 * Runs the input state through whole engine frames: events are queued by the pointer calls,
 * TypeText or Feed, and show in the queries once engine.Frames has run. The tests follow a pointer
 * through its phases, put a capture callback between the pointer and the game, and feed raw SDL
 * events for keys and the mouse. Input is static, so a test must undo what it installs there.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "engine/render/display.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(Input, EventsTakeEffectInTheNextFrameAndDownAndUpLastOneFrame) {
  Testing::TestEngine engine;
  Input::PressPointer({100, 200});
  EXPECT_FALSE(Input::GetMouseButton(0));  // not before the frame
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::MousePosition().y, 200);

  Input::MovePointer({130, 240});
  engine.Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From x = 100 to 130; the delta is measured against the position of the frame before.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 30);
  // A frame without pointer events turns a held touch Stationary.
  engine.Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::ReleasePointer({130, 240});
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ended touch stays readable for one frame and is then removed, which leaves index 0 out of
  // range.
  engine.Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeError);

  // A tap shows as down and up in one frame.
  Input::Tap({5, 5});
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, ACaptureTakesThePointerButNeverAReleaseThePressOfWhichTheGameHas) {
  Testing::TestEngine engine;
  bool capturing = false;
  std::vector<Input::PointerAction> offered;
  // Returning true takes the event away from the game. The callback refers to locals of this test,
  // so it has to be removed before they go out of scope.
  Input::SetPointerCapture([&](Input::PointerAction action, Vector2, int) {
    offered.push_back(action);
    return capturing;
  });
  Input::PressPointer({10, 10});  // the game's drag starts before the capture
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  capturing = true;
  Input::MovePointer({40, 40});
  engine.Frames(1);
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 10) << "a taken move does not reach the game";
  // The capture takes this release too, but the game saw the press and would otherwise hold the
  // button down for good.
  Input::ReleasePointer({40, 40});
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the game learns that its finger lifted";

  Input::Tap({50, 50});  // a whole tap while capturing
  engine.Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::TouchCount(), 0);
  capturing = false;
  Input::ReleasePointer({50, 50});  // the release of a taken press is no touch of the game's
  Input::Tap({60, 60});
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Press, move and release make three, the first tap two, the lone release one and the last tap
  // two.
  EXPECT_EQ(offered.size(), 8u) << "every pointer event is offered";
  Input::SetPointerCapture(nullptr);
}

TEST(Input, KeysButtonsAndAxesFromWindowEvents) {
  Testing::TestEngine engine;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_d;
  EXPECT_TRUE(Input::Feed(key));
  SDL_Event space = key;
  space.key.keysym.sym = SDLK_SPACE;
  Input::Feed(space);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 20;
  Input::Feed(motion);
  engine.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
  // The axis is at its full value in the first frame, with no easing towards it.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  // Space alone serves both names: one key may drive several buttons.
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Submit"));
  EXPECT_TRUE(Input::AnyKeyDown());
  // Window coordinates run from the top; screen pixels from the bottom.
  EXPECT_FLOAT_EQ(Input::MousePosition().y, float(Display::ScreenHeight()) - 20);
  // Unknown names throw instead of reading as 0 or not pressed.
  EXPECT_THROW(Input::GetAxis("Sideways"), ArgumentError);
  EXPECT_THROW(Input::GetButton("Fire9"), ArgumentError);

  // Losing the focus lets go of held keys.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up event was fed for D or space, so the releases seen below come from the loss of focus
  // itself.
  Input::Feed(focus);
  engine.Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
  EXPECT_FALSE(Input::AnyKey());

  Input::TypeText("金币");
  engine.Frames(1);
  EXPECT_EQ(Input::InputString(), "金币");
  // Typed text lasts one frame, like the down and up states.
  engine.Frames(1);
  EXPECT_EQ(Input::InputString(), "");
}

}  // namespace
}  // namespace Engine
