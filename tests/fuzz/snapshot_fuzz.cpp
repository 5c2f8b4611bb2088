// Any text as the level snapshot file, read back as the game reads it at launch.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/program.h"
#include "engine/system/environment.h"
#include "game/save/game_save_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Desktop::RegisterProgramTypes();
  // The process id keeps fuzzers running side by side from overwriting each other's snapshot.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sweep-isle-snapshot-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Engine::Environment::SetDataFolderPath(folder.string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    // The inner block closes the stream, so all bytes are written before Load opens the file;
    // trunc removes the rest of a longer earlier input.
    std::ofstream file(GameSaveData::SavePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  // Not wrapped in a try block: an exception that leaves Load ends the run as a finding.
  GameSaveData::Load();
  return 0;
}
