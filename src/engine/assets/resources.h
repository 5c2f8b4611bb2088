#pragma once

// Assets by resource path: a path below the content root, without extension ("Setting/GeneralSetting").
//
// A path may name several files of different kinds ("Icons/Coin.svg" and "Icons/Coin.png"); a load picks the first
// file, in the order the loaders were added, whose asset class fits the class asked for. Each file is loaded once and
// the same asset is returned ever after. An absent asset is null, never an error; a file that is there but faulty
// raises ContentError.
//
// Loaders are chosen by file extension. Built in: ".yaml" (templates and settings assets, see
// "engine/assets/content_loader.h") and ".txt", ".csv", ".json" (TextAsset). The drawing and sound code add theirs.
//
// Loading runs on the main thread. `Exists` may run on any thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

/// Makes assets from the files of one extension.
struct AssetLoader {
  /// The extension with its dot, in lower case: ".png".
  std::string extension;
  /// The class of the assets it makes, or their base when `classOf` tells each file's class.
  const Type* type = nullptr;
  /// Optional: the exact class of the asset in `file` (a full file name), or null when the file holds no asset (a
  /// scene). May run on any thread; raises ContentError for a faulty file.
  std::function<const Type*(const std::string& file)> classOf;
  /// Reads `file` (a full file name) for the resource path `path`. Raises ContentError (or another error) when the
  /// file is faulty.
  std::function<std::shared_ptr<Asset>(const std::string& file, const std::string& path)> load;
};

class Resources {
 public:
  /// The content folder. Changing it empties the cache, destroying every asset loaded so far. "content" (below the
  /// working folder) until the program sets it.
  static void SetRoot(std::string folder);
  static std::string Root();
  /// The full file name of a file below the root ("scenes/Main.yaml").
  static std::string FullName(std::string_view relative);

  /// Adds a loader; a later loader for the same extension replaces the earlier one.
  static void AddLoader(AssetLoader loader);

  static Ref<Asset> Load(std::string_view path, const Type& type);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>(static_cast<T*>(Load(path, Type::Of<T>()).Get()));
  }
  /// Every asset of the class below `folder` (sub-folders included), in the order of their paths.
  static std::vector<Ref<Asset>> LoadAll(std::string_view folder, const Type& type);
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (const Ref<Asset>& asset : LoadAll(folder, Type::Of<T>())) found.emplace_back(static_cast<T*>(asset.Get()));
    return found;
  }
  /// Whether `Load(path, type)` would find a file, without loading it.
  static bool Exists(std::string_view path, const Type& type);

  /// Destroys every loaded asset (what holds them then reads null).
  static void UnloadAll();
  /// Destroys the assets loaded from the files of one path, whatever their class, and forgets what was read of those
  /// files, so that the next load reads them as they are now. Other assets stay loaded.
  static void Unload(std::string_view path);
};

}  // namespace Engine
