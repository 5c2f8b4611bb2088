/*
 * Finds, loads and caches assets by resource path. A load first chooses a file and its loader by
 * trying each loader's extension in turn, then answers from the cache or runs the loader and
 * records the result. One process-wide state holds the root and loaders, read and changed under a
 * mutex, and the cache, which has no lock and so must stay on the main thread. Load order is kept
 * because unloading runs through it backwards.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/assets/content_error.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/text_asset.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct Loaded {
  std::string file;
  std::shared_ptr<Asset> asset;
};

struct State {
  // Not recursive, so code holding it must not call `Root()`, which locks it too.
  std::mutex mutex;  // guards the root and the loaders; the cache belongs to the main thread
  std::string root = "content";
  std::vector<std::shared_ptr<const AssetLoader>> loaders;
  std::vector<Loaded> loaded;  // in load order
  // Full file name to index in `loaded`; whatever removes or moves entries there must rebuild
  // this.
  std::unordered_map<std::string, size_t> byFile;
  // Files whose loaders are running now, outermost first; used to catch an asset that needs
  // itself.
  std::vector<std::string> loading;
};

std::shared_ptr<Asset> LoadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IoError("cannot read " + file);
  auto asset = std::make_shared<TextAsset>();
  asset->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  asset->text.assign(asset->bytes.begin(), asset->bytes.end());
  // The byte order mark is dropped from `text` only; `bytes` keeps the file exactly as read.
  if (asset->text.starts_with("\xEF\xBB\xBF")) asset->text.erase(0, 3);
  return asset;
}

State& TheState() {
  static State* state = [] {
    auto* made = new State;  // lives for the process: assets may be followed during static destruction
    made->loaders.push_back(std::make_shared<const AssetLoader>(Detail::YamlAssetLoader()));
    // The order here is the order of preference: for a path with both a .txt and a .json file, the
    // .txt is tried first.
    for (const char* extension : {".txt", ".csv", ".json"}) {
      made->loaders.push_back(std::make_shared<const AssetLoader>(
          AssetLoader{extension, &Type::Of<TextAsset>(), nullptr,
                      [](const std::string& file, const std::string&) { return LoadText(file); }}));
    }
    return made;
  }();
  return *state;
}

// The path with its slashes tidied; absent for one that leaves the root.
std::optional<std::string> Normalise(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty()) return std::nullopt;
  for (const fs::path& part : fs::path(path)) {
    // Compared part by part, so "a..b" passes, while "a/../b" is refused even though it would stay
    // below the root.
    if (part == "..") return std::nullopt;
  }
  return std::string(path);
}

struct Pick {
  std::string file;
  std::shared_ptr<const AssetLoader> loader;
};

// Picks the first loader whose file exists and whose class fits `type`, without loading anything.
// Both `Load` and `Exists` go through here, so they agree on the file.
std::optional<Pick> Choose(std::string_view path, const Type& type) {
  if (!type.Inherits(Type::Of<Asset>())) return std::nullopt;
  const std::optional<std::string> tidy = Normalise(path);
  if (!tidy) return std::nullopt;
  std::vector<std::shared_ptr<const AssetLoader>> loaders;
  std::string root;
  {
    // Copied under the lock and used after it is released, so file checks and `classOf` never hold
    // it. The shared pointers keep a loader alive if `AddLoader` replaces it meanwhile.
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    loaders = state.loaders;
    root = state.root;
  }
  for (const auto& loader : loaders) {
    std::string file = root + "/" + *tidy + loader->extension;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) continue;
    // A null class means the file holds no asset; the search then goes on to the next loader.
    const Type* made = loader->classOf ? loader->classOf(file) : loader->type;
    if (made && type.IsAssignableFrom(*made)) return Pick{std::move(file), loader};
  }
  return std::nullopt;
}

}  // namespace

void Resources::SetRoot(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Cached names start with the old root, so the cache is emptied before the root changes.
  UnloadAll();
  {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.root = std::move(folder);
  }
  Detail::ForgetContentFiles();
}

std::string Resources::Root() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.root;
}

std::string Resources::FullName(std::string_view relative) { return Root() + "/" + std::string(relative); }

void Resources::AddLoader(AssetLoader loader) {
  if (!loader.type || !loader.load || loader.extension.empty()) {
    throw ArgumentError("a loader needs an extension, a class and a load function", "loader");
  }
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  auto made = std::make_shared<const AssetLoader>(std::move(loader));
  for (auto& existing : state.loaders) {
    if (existing->extension == made->extension) {
      // Replaced in place, so the new loader keeps the old one's rank in the search.
      existing = made;
      return;
    }
  }
  state.loaders.push_back(made);
}

Ref<Asset> Resources::Load(std::string_view path, const Type& type) {
  std::optional<Pick> pick = Choose(path, type);
  if (!pick) return nullptr;
  State& state = TheState();
  // The key is the chosen file, not the path: "Icons/Coin" asked for as two classes may lead to
  // two files and two entries.
  if (auto found = state.byFile.find(pick->file); found != state.byFile.end()) {
    return Ref<Asset>(state.loaded[found->second].asset.get());
  }
  const std::string resourcePath = *Normalise(path);
  // If A's loader loads B and B's loads A, the second request for A finds it still listed here and
  // raises an error instead of recursing without end.
  if (std::find(state.loading.begin(), state.loading.end(), pick->file) != state.loading.end()) {
    throw ContentError(ContentFault{pick->file.substr(Root().size() + 1), 0, 0,
                                    "the asset " + resourcePath + " needs itself to load"});
  }
  state.loading.push_back(pick->file);
  std::shared_ptr<Asset> asset;
  try {
    asset = pick->loader->load(pick->file, resourcePath);
  } catch (...) {
    // Taken off on failure too; otherwise a later try would be reported as needing itself.
    state.loading.pop_back();
    throw;
  }
  state.loading.pop_back();
  // A null or unfitting result is not cached, so the next request runs the loader again.
  if (!asset || !type.IsAssignableFrom(asset->GetType())) return nullptr;
  if (asset->name.empty()) asset->name = fs::path(resourcePath).filename().string();
  asset->resourcePath_ = resourcePath;
  // The size before the push is the new entry's index. Assets loaded from within the loader were
  // pushed already, so they stand earlier.
  state.byFile.emplace(pick->file, state.loaded.size());
  state.loaded.push_back({pick->file, asset});
  return Ref<Asset>(asset.get());
}

std::vector<Ref<Asset>> Resources::LoadAll(std::string_view folder, const Type& type) {
  std::vector<std::string> paths;
  const std::string root = Root();
  std::vector<std::string> extensions;
  {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    for (const auto& loader : state.loaders) extensions.push_back(loader->extension);
  }
  std::string start = root;
  // An empty folder name searches the whole root.
  if (std::optional<std::string> tidy = Normalise(folder)) start += "/" + *tidy;
  std::error_code error;
  for (fs::recursive_directory_iterator it(start, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path& file = it->path();
    if (std::find(extensions.begin(), extensions.end(), file.extension().string()) == extensions.end()) continue;
    // "content/Icons/Coin.png" under the root "content" becomes "Icons/Coin".
    fs::path relative = file.lexically_relative(root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  // Coin.svg and Coin.png give the same path; it is kept once and `Load` picks the file.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<Ref<Asset>> found;
  for (const std::string& path : paths) {
    if (Ref<Asset> asset = Load(path, type)) found.push_back(asset);
  }
  return found;
}

bool Resources::Exists(std::string_view path, const Type& type) { return Choose(path, type).has_value(); }

void Resources::UnloadAll() {
  State& state = TheState();
  // Moved out first, so asset destructors run against an already empty cache.
  std::vector<Loaded> loaded = std::move(state.loaded);
  state.loaded.clear();
  state.byFile.clear();
  // Later assets may use earlier ones, so they go first.
  while (!loaded.empty()) loaded.pop_back();
}

void Resources::Unload(std::string_view path) {
  const std::optional<std::string> tidy = Normalise(path);
  if (!tidy) return;
  const std::string root = Root() + "/";
  const std::string stem = root + *tidy;
  State& state = TheState();
  std::vector<std::shared_ptr<Asset>> dropped;
  std::vector<Loaded> kept;
  for (Loaded& entry : state.loaded) {
    const fs::path file(entry.file);
    // Only the last extension is removed: "Coin.png" matches the path "Coin", "Coin.big.png" does
    // not.
    if (fs::path(file).replace_extension().string() == stem) {
      Detail::ForgetContentFile(entry.file.substr(root.size()));
      dropped.push_back(std::move(entry.asset));
    } else {
      kept.push_back(std::move(entry));
    }
  }
  state.loaded = std::move(kept);
  state.byFile.clear();
  // Dropping entries shifts the indices of those after them, so the map is rebuilt.
  for (size_t i = 0; i < state.loaded.size(); ++i) state.byFile.emplace(state.loaded[i].file, i);
  // Destroyed last, once the cache no longer names them.
  while (!dropped.empty()) dropped.pop_back();
}

}  // namespace Engine
