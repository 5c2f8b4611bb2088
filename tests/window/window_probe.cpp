// A program for the real-window test: it opens the game's window with a button that fills the view, prints "clicked"
// when the button is clicked and "view WxH" whenever the 9:16 view changes size, and quits once it saw a click and a
// change of size (or after 20 seconds). A test script drives it with real X events.
#include <cstdio>

#include "engine/initialize.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"

namespace {

using namespace Engine;

class Probe : public Behaviour {
 public:
  void OnFrame() override {
    const int width = Display::ScreenWidth();
    const int height = Display::ScreenHeight();
    if (width != lastWidth || height != lastHeight) {
      if (lastWidth != 0) resized = true;
      lastWidth = width;
      lastHeight = height;
      std::printf("view %dx%d\n", width, height);
      std::fflush(stdout);
    }
    if ((clicked && resized) || Time::RealtimeSinceStartup() > 20) Application::Quit();
  }
  int lastWidth = 0, lastHeight = 0;
  bool clicked = false, resized = false;
  REFLECT(Probe);
};
void Describe(TypeBuilder<Probe>& type) { type.Name("Probe").Base<Behaviour>(); }

}  // namespace

int main() {
  try {
    Initialize();
    DisplayOptions options;
    options.width = 270;
    options.height = 480;
    Display::Open(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_probe: %s\n", error.what());
    return 1;
  }
  Input::Install();
  SceneObject::Create("Camera").AddComponent<Camera>();
  SceneObject& canvas = UiTest::MakeCanvas();
  SceneObject& button = UiTest::Stretched("Button", &canvas.GetTransform());
  UiTest::AddImage(button, Core::Color{0.3f, 0.7f, 0.4f, 1});
  Probe& probe = SceneObject::Create("Probe").AddComponent<Probe>();
  Ref<Probe> handle(probe);
  button.AddComponent<Button>().onClick.AddListener([handle] {
    std::printf("clicked\n");
    std::fflush(stdout);
    if (Probe* target = handle.Get()) target->clicked = true;
  });
  Loop::Run();
  std::printf("quit\n");
  return 0;
}
