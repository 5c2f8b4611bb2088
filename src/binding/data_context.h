#pragma once

// A named binding context: per data key, the ordered lists of the source and the destination binders bound under
// it. Contexts are made on first request and kept for the process; so are the lists of a key. A binder stands in a
// list at most once, in the order of binding. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/any.h"
#include "core/errors.h"

namespace Zyn::DataBinding {

class DataBinder;
template <class... A>
class DataBinderOf;

class DataContext {
 public:
  /// The context name of every binder that is not given another.
  static constexpr const char* Default = "Default";
  using BinderList = std::vector<std::shared_ptr<DataBinder>>;

  /// The context of that name, made and registered on first request.
  static DataContext& GetContext(const std::string& key);
  /// Every context made so far, by name.
  static const std::unordered_map<std::string, std::unique_ptr<DataContext>>& ContextDic();

  /// The context's own name.
  const std::string& Key() const { return key_; }

  /// The binders of a key, made empty on first request.
  BinderList& GetSources(const std::string& key);
  BinderList& GetDestinations(const std::string& key);

  /// Adds a binder by its own Context, Key and Direction: to the destinations when it is one, then to the sources
  /// when it is one. The binder must be held by a shared pointer.
  static void Bind(DataBinder& binder);
  /// Takes the binder out of every list it was bound in, whatever its settings say now.
  static void UnBind(DataBinder& binder);
  static void BindSource(DataContext& context, DataBinder& binder);
  static void BindDestination(DataContext& context, DataBinder& binder);
  static void UnBindSource(DataContext& context, DataBinder& binder);
  static void UnBindDestination(DataContext& context, DataBinder& binder);

  /// The current value of a key as a T: the first source that is a typed binder of T gives its value; else the
  /// first source's value converted to T; T's default when the key has no source or the conversion gives nothing.
  /// InvalidCastError when the conversion gives a value of another type.
  template <class T>
  T GetData(const std::string& key);
  template <class T>
  static T GetData(const std::string& contextKey, const std::string& key) {
    return GetContext(contextKey).template GetData<T>(key);
  }

 private:
  explicit DataContext(std::string key) : key_(std::move(key)) {}
  static void Add(BinderList& list, DataContext& context, DataBinder& binder, const std::string& key, bool source);
  static void Remove(DataContext& context, DataBinder& binder, const std::string& key, bool source);
  [[noreturn]] static void ThrowCast(const Core::Type& wanted, const Core::Any& got);

  std::string key_;
  std::unordered_map<std::string, BinderList> sources_;
  std::unordered_map<std::string, BinderList> destinations_;
};

}  // namespace Zyn::DataBinding
