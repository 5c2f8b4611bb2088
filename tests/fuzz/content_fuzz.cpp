// Any text as a content file among a copy of the shipped content, so that its templates, settings and references can
// be named: read and built as a scene, then as an object template, and a frame run so that what was made starts,
// runs and is destroyed. Content faults are reported as errors, which are expected here.
//
// The loader keeps every file it has parsed for the life of the content root, so the two input files are forgotten
// before each run: else every input after the first one that parses would be read as that first one. The shipped
// assets that an input names stay loaded from one input to the next, so that a run costs what the input adds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/program.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace {
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Desktop::RegisterProgramTypes();
  root = std::filesystem::temp_directory_path() / ("sweep-isle-content-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::copy(Desktop::DefaultContentFolder(), root, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "Empty.yaml") << "objects: []\n";
  Engine::Resources::SetRoot(root.string());
  Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* name : {"scenes/Fuzz.yaml", "FuzzTemplate.yaml"}) {
    std::ofstream file(root / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    file.close();
    Engine::Detail::ForgetContentFile(name);
  }
  try {
    Engine::SceneManager::LoadScene("Fuzz");
  } catch (const std::exception&) {
  }
  Engine::Resources::Unload("FuzzTemplate");
  try {
    if (Core::Ref<Engine::Template> made = Engine::Resources::Load<Engine::Template>("FuzzTemplate")) {
      if (made->Root()) Engine::Instantiate(*made->Root());
    }
  } catch (const std::exception&) {
  }
  Engine::Loop::Step(1.0 / 60);
  Engine::SceneManager::LoadScene("Empty");  // what the input made is destroyed
  Engine::Loop::Step(1.0 / 60);
  return 0;
}
