#pragma once

// Ad locations: one named place (a text key) of one kind, holding ad sources, one per unit id of its parameter. The
// location is ready while one of its sources is; that first ready source is the one shown.
//
// Show without a ready source loads every source and shows one, on the first successful load: one request shows one
// source. A request whose loads all fail is never answered. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/ad_editor_source.h"
#include "ads/framework/ad_source.h"

namespace Zyn::AD {

struct ADLocationParam {
  std::string Key;
  /// The unit ids of the sources, in order.
  std::vector<std::string> IDs;
  REFLECT(ADLocationParam);
};

class ADLocationBase {
 public:
  virtual ~ADLocationBase() = default;

  std::string Key;
  ADEvent<bool> OnInited;
  ADEvent<bool> OnLoaded;
  ADEvent<> OnShowed;
  ADEvent<> OnClosed;
  ADEvent<bool> OnResult;
  std::vector<std::shared_ptr<ADSourceBase>> Sources;

  /// The kind of the current source; read only while the location is ready.
  ADLocationType Type() const;

  virtual bool IsReady() const = 0;
  virtual bool IsShowing() const = 0;
  virtual ADSourceBase* CurrentSource() const = 0;
  /// args[0] is the ADLocationParam; anything else does nothing.
  virtual void Init(const std::vector<Core::Any>& args) = 0;
  virtual void Load(std::function<void(bool)> onDone) = 0;
  virtual void Show(std::function<void(bool)> onDone) = 0;
  virtual void Close() = 0;
};

template <class T>
class ADLocationBaseOf : public ADLocationBase {
 public:
  bool IsReady() const override { return CurrentSource() != nullptr; }
  bool IsShowing() const override {
    for (const auto& source : Sources) {
      if (source->IsShowing) return true;
    }
    return false;
  }
  ADSourceBase* CurrentSource() const override {
    for (const auto& source : Sources) {
      if (source->IsReady()) return source.get();
    }
    return nullptr;
  }
  void Init(const std::vector<Core::Any>& args) override {
    const ADLocationParam* param = args.empty() ? nullptr : args[0].TryGet<ADLocationParam>();
    if (!param) return;
    Key = param->Key;
    Sources.clear();
    for (const std::string& id : param->IDs) {
      auto source = std::make_shared<T>();
      source->Location = this;
      source->ID = static_cast<int>(Sources.size()) + 1;
      source->OnInited += [this](bool ok) { OnInited(ok); };
      source->OnLoaded += [this](bool ok) { OnLoaded(ok); };
      source->OnShowed += [this] { OnShowed(); };
      source->OnCloseed += [this] { OnClosed(); };
      source->OnResult += [this](bool ok) { OnResult(ok); };
      source->Init({Core::Any(id)});
      Sources.push_back(std::move(source));
    }
  }
  void Load(std::function<void(bool)> onDone) override {
    for (const auto& source : Sources) source->Load(onDone);
  }
  void Show(std::function<void(bool)> onDone) override {
    if (ADSourceBase* current = CurrentSource()) {
      current->Show(std::move(onDone));
      return;
    }
    auto shown = std::make_shared<bool>(false);
    Load([this, shown, onDone](bool success) {
      if (!success || *shown) return;
      if (ADSourceBase* current = CurrentSource()) {
        *shown = true;
        current->Show(onDone);
      }
    });
  }
  void Close() override {
    if (ADSourceBase* current = CurrentSource()) current->Close();
  }
};

class ADEditorLocationBanner : public ADLocationBaseOf<ADEditorSourceBanner> {};
class ADEditorLocationInterstitial : public ADLocationBaseOf<ADEditorSourceInterstitial> {};
class ADEditorLocationRewardedVideo : public ADLocationBaseOf<ADEditorSourceRewardedVideo> {};

}  // namespace Zyn::AD
