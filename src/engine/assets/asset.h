#pragma once

// The base of every asset: data loaded from the content folder and shared by everyone who uses it.
//
// The resource cache owns assets; users hold `Ref<T>`. An asset is shared: a write to one shows in every user. Who
// needs a private copy (a settings object that the game changes) makes one with `CopyAsset`.

#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/type.h"
#include "engine/fwd.h"

namespace Engine {

class Asset : public Object {
 public:
  /// The file's name without folder and extension, unless the content gives another.
  std::string name;

  /// The resource path it was loaded by ("Setting/GeneralSetting"); empty for an asset made in code.
  const std::string& ResourcePath() const { return resourcePath_; }
  std::string ToString() const override { return name; }
  /// A named object that belongs to this asset and lives as long as it (a mixer's group), for content that refers to
  /// it as `{asset: path, part: name}`; null when the asset has no such part. Assets without parts keep the default.
  virtual Object* FindPart(std::string_view partName) const;

  REFLECT(Asset);

 private:
  friend class Resources;
  std::string resourcePath_;
};

/// A new asset of the same class with copies of the source's described fields and its properties that can be read
/// and written. Values are copied deeply, down to shared pointers to plain records, so that a change to the copy
/// never reaches the source; handles still name the same objects and assets. The class must be creatable by its
/// description (a default constructor). The copy belongs to the caller and is in no cache.
std::shared_ptr<Asset> CopyAsset(const Asset& source);
template <class T>
std::shared_ptr<T> CopyAsset(const T& source) {
  return std::dynamic_pointer_cast<T>(CopyAsset(static_cast<const Asset&>(source)));
}

namespace Detail {
/// Makes a new instance of an asset class through its description; null when the class is no asset or cannot be
/// made. The instance is owned by the pointer, whatever pointer type the class's factory gives.
std::shared_ptr<Asset> CreateAsset(const Type& type);
}  // namespace Detail

}  // namespace Engine
