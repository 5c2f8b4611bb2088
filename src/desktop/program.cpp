/*
 * Takes the command line to an exit code through a fixed sequence: parse, register the types,
 * start the Java side, find the content, then either check it or play. Playing opens the data
 * folder and the display, installs input and signals, loads the first scene and stays in the frame
 * loop until that returns. The stages share the engine's static state, so their order matters. A
 * failure that a stage reports ends the run early through Fail.
 */
#include "desktop/program.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "binding/register_binding_types.h"
#include "desktop/java/stand_in.h"
#include "desktop/options.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/initialize.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/render_quality.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/signals.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "ui/debug/debug_surfaces.h"
#include "util/debug_tool/debugger.h"
#include "util/util_types.h"

namespace Desktop {

namespace {

constexpr const char* FirstScene = "Launch";

// Gives 1 for failures after parsing; bad arguments end with the 2 that ParseOptions chose.
int Fail(const std::string& message) {
  std::fprintf(stderr, "sweep-isle: %s\n", message.c_str());
  return 1;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // The link names the running executable whatever the working directory is. With the error-code
  // overload a failed read gives an empty path instead of an exception.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

void RegisterProgramTypes() {
  Engine::Initialize();
  Zyn::Runtime::RegisterTypes();
  Zyn::Util::RegisterTypes();
  Zyn::DataBinding::RegisterBindingTypes();
  RegisterGameTypes();
}

std::string DefaultContentFolder() {
  const std::filesystem::path installed = ProgramFolder() / "../share/sweep-isle/content";
  std::error_code error;
  // Resolves the step up, so that /usr/bin/../share/sweep-isle/content is used and printed as
  // /usr/share/sweep-isle/content.
  if (std::filesystem::is_directory(installed, error)) return std::filesystem::weakly_canonical(installed).string();
  return SWEEP_SOURCE_CONTENT;
}

int Run(const std::vector<std::string>& arguments) {
  const ParseResult parsed = ParseOptions(arguments);
  // No options means the run is already over: help or version with code 0, or a bad argument with
  // code 2.
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.toError ? stderr : stdout);
    return parsed.exitCode;
  }
  const Options& options = *parsed.options;

  RegisterProgramTypes();
  // One switch for the debug dialog, the test buttons and the A/B choice panel.
  DebugSurfaces::SetReachable(options.debug);
  // The phone's Java side, offered through the Java bridge until the program ends.
  const Java::StandInScope javaSide;
  const std::string content = options.content.empty() ? DefaultContentFolder() : options.content;
  std::error_code error;
  if (!std::filesystem::is_directory(content, error)) return Fail("there is no content folder at " + content);
  Engine::Resources::SetRoot(content);

  // Placed before the data folder and the display are opened, so a check gets by without either.
  // Faults go to standard output, and a single one makes the exit code 1.
  if (options.checkContent) {
    const std::vector<std::string> faults = Engine::ContentLoader::Check();
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    if (faults.empty()) std::printf("content is sound: %s\n", content.c_str());
    return faults.empty() ? 0 : 1;
  }

  // Has to come before DataFolder::Open; without the option the environment's own path stands.
  if (!options.dataDir.empty()) Engine::Environment::SetDataFolderPath(options.dataDir);
  Engine::Environment::SetOnline(!options.offline);
  try {
    Engine::DataFolder::Open();
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }

  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
  // Asked before the display opens, so content without its first scene ends in a message and no
  // window appears.
  if (!Engine::ContentLoader::SceneExists(FirstScene)) {
    return Fail("the content at " + content + " has no scene " + FirstScene);
  }
  try {
    Engine::DisplayOptions display;
    display.width = options.width;
    display.height = options.height;
    Engine::Display::Open(display);
    // The drawing's tier, from the driver and the player's saved choice.
    Engine::RenderQuality::ChooseAutomatically();
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
  Engine::Input::Install();  // the window's events: input, and close, minimise and restore
  Engine::Signals::Install();
  try {
    // The two startup stages surround the loading of the first scene, and an exception from
    // either, or from the load, ends the run with its message.
    Engine::Startup::Run(Engine::Startup::When::BeforeFirstScene);
    Engine::SceneManager::LoadScene(FirstScene);
    if (options.debug) Zyn::DebugTool::InstallConsole();
    Engine::Startup::Run(Engine::Startup::When::AfterFirstScene);
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
  Engine::Loop::Run();
  // The window and the driver go before the Java side stops and the statics are destroyed.
  Engine::Display::Close();
  return 0;
}

}  // namespace Desktop
