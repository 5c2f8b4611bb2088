#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"

namespace Engine {

namespace {

struct DisplayState {
  bool open = false;
  DisplayMode mode = DisplayMode::None;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool registered = false;
  int width = 1080;  // the view's size when there is no window
  int height = 1920;
  int drawableWidth = 0;
  int drawableHeight = 0;
  RectInt view{0, 0, 1080, 1920};
};

DisplayState& State() {
  static auto* state = new DisplayState;
  return *state;
}

std::string Reason() {
  const char* error = SDL_GetError();
  return error && *error ? error : "no reason given";
}

void ReadDrawable() {
  DisplayState& state = State();
  if (!state.window) return;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(state.window, &width, &height);
  state.drawableWidth = std::max(width, 1);
  state.drawableHeight = std::max(height, 1);
  state.view = Display::Letterbox(state.drawableWidth, state.drawableHeight);
}

void Fail(const std::string& text) {
  DisplayState& state = State();
  if (state.context) SDL_GL_DeleteContext(state.context);
  if (state.window) SDL_DestroyWindow(state.window);
  state.context = nullptr;
  state.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw InvalidOperationError(text);
}

}  // namespace

RectInt Display::Letterbox(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // 9:16 portrait: as tall as fits, or as wide.
  int viewWidth = width;
  int viewHeight = int(std::lround(double(width) * 16.0 / 9.0));
  if (viewHeight > height) {
    viewHeight = height;
    viewWidth = int(std::lround(double(height) * 9.0 / 16.0));
  }
  viewWidth = std::clamp(viewWidth, 1, width);
  viewHeight = std::clamp(viewHeight, 1, height);
  return {(width - viewWidth) / 2, (height - viewHeight) / 2, viewWidth, viewHeight};
}

namespace {

// The graphics driver's libraries stay loaded for the life of the process. Unloading them when the context closes
// gains nothing, and it pulls code from under the leak checker and the driver's own threads at exit.
void KeepDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        const bool driver =
            path.find("/dri/") != std::string_view::npos || path.find("mesa") != std::string_view::npos ||
            path.find("libLLVM") != std::string_view::npos || path.find("libgallium") != std::string_view::npos;
        if (driver) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// A display still open when the process ends is closed before the statics go, in order: the device's objects, the
// context, the window, the video subsystem (which ends the driver's display and with it the driver's threads), then
// what is left of SDL. Nothing of the driver is then running or half torn down when the leak checker stops the world
// at exit, which it does after every handler registered later than its own.
void CloseAtExit() {
  Display::Close();
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

void Display::Open(const DisplayOptions& options) {
  DisplayState& state = State();
  if (state.open) throw InvalidOperationError("the display is already open");
  if (options.width < 0 || options.height < 0 || options.width > 8192 || options.height > 8192)
    throw ArgumentOutOfRangeError("a display is 1 to 8192 pixels wide and high");
  state.mode = options.mode;
  if (options.mode == DisplayMode::None) {
    if (options.width > 0 && options.height > 0) SetScreenSize(options.width, options.height);
    state.open = true;
    return;
  }

  if (options.mode == DisplayMode::Offscreen && !std::getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (options.mode == DisplayMode::Window && !std::getenv("SDL_VIDEODRIVER")) {
    auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    const bool wayland = set("WAYLAND_DISPLAY");
    if (!wayland && !set("DISPLAY")) {
      Fail("cannot open a display: there is no window system (DISPLAY or WAYLAND_DISPLAY is not set)");
    }
    // Probing for Wayland where there is none makes its library complain on standard error.
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display: " + Reason());
  // Without a window system SDL falls back to drivers that show nothing; a window asked for must be seen.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      options.mode == DisplayMode::Window && driver &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy" ||
       std::string_view(driver) == "evdev")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot open a display: there is no window system (DISPLAY or WAYLAND_DISPLAY is not set)");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  int width = options.width, height = options.height;
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.mode == DisplayMode::Window) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (width == 0 || height == 0) {
      SDL_Rect usable{0, 0, 720, 1280};
      if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
      height = std::max(320, int(usable.h * 0.9));
      width = std::max(180, height * 9 / 16);
      if (width > usable.w && usable.w > 0) {
        width = int(usable.w * 0.9);
        height = width * 16 / 9;
      }
    }
  } else {
    flags |= SDL_WINDOW_HIDDEN;
    state.width = width > 0 ? width : 1080;
    state.height = height > 0 ? height : 1920;
    width = 16;
    height = 16;
  }
  state.window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!state.window) Fail("cannot open a window: " + Reason());
  state.context = SDL_GL_CreateContext(state.window);
  if (!state.context) Fail("cannot draw: no OpenGL ES 3 context (" + Reason() + ")");
  SDL_GL_MakeCurrent(state.window, state.context);
  KeepDriversLoaded();
  if (options.mode == DisplayMode::Window) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  try {
    GraphicsDevice::Create(options.samples);
  } catch (const Error& error) {
    Fail(std::string("cannot draw: ") + error.what());
  }
  state.open = true;
  if (options.mode == DisplayMode::Window) {
    ReadDrawable();
  } else {
    state.view = {0, 0, state.width, state.height};
  }
  if (options.drawEachFrame) {
    Loop::AddSystem(Loop::Phase::Draw, &Renderer::DrawFrame);
    state.registered = true;
  }
  // Registered once the first opening has made the statics that closing uses, so it runs before their destructors.
  static const bool closedAtExit = std::atexit(CloseAtExit) == 0;
  (void)closedAtExit;
}

void Display::Close() {
  DisplayState& state = State();
  if (!state.open) return;
  if (state.registered) Loop::RemoveSystem(Loop::Phase::Draw, &Renderer::DrawFrame);
  state.registered = false;
  GraphicsDevice::Destroy();
  if (state.context) SDL_GL_DeleteContext(state.context);
  if (state.window) SDL_DestroyWindow(state.window);
  if (state.window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.context = nullptr;
  state.window = nullptr;
  state.open = false;
  state.mode = DisplayMode::None;
  state.view = {0, 0, state.width, state.height};
}

bool Display::IsOpen() { return State().open; }
DisplayMode Display::Mode() { return State().mode; }
bool Display::HasGraphics() { return State().context != nullptr && GraphicsDevice::Alive(); }

int Display::ScreenWidth() { return State().view.width; }
int Display::ScreenHeight() { return State().view.height; }

void Display::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192)
    throw ArgumentOutOfRangeError("a screen is 1 to 8192 pixels wide and high");
  DisplayState& state = State();
  if (state.mode == DisplayMode::Window && state.window) {
    SDL_SetWindowSize(state.window, width, height);
    ReadDrawable();
    return;
  }
  state.width = width;
  state.height = height;
  state.view = {0, 0, width, height};
}

RectInt Display::ViewRect() { return State().view; }

float Display::PixelScale() {
  DisplayState& state = State();
  if (!state.window) return 1;
  int width = 0, height = 0;
  SDL_GetWindowSize(state.window, &width, &height);
  return width > 0 ? float(state.drawableWidth) / float(width) : 1.f;
}

Vector2 Display::WindowToScreen(Vector2 windowPoint) {
  DisplayState& state = State();
  if (state.mode != DisplayMode::Window || !state.window) {
    return {windowPoint.x, float(state.view.height) - windowPoint.y};
  }
  const float scale = PixelScale();
  const float x = windowPoint.x * scale - float(state.view.x);
  const float yFromBottom = float(state.drawableHeight) - windowPoint.y * scale;
  return {x, yFromBottom - float(state.view.y)};
}

void* Display::NativeWindow() { return State().window; }

void Display::Refresh() {
  if (State().mode == DisplayMode::Window) ReadDrawable();
}

void Display::Present() {
  DisplayState& state = State();
  if (state.mode != DisplayMode::Window || !state.window) return;
  GraphicsDevice::Present(state.view, state.drawableWidth, state.drawableHeight);
  SDL_GL_SwapWindow(state.window);
}

}  // namespace Engine
