/*
 * Decides when a source is due for a load, from its state and a deadline that its own events keep
 * moving.
 */
#include "ads/framework/ad_channel_auto_load.h"

namespace Zyn::AD {

bool AutoLoaderSource::NeedLoad() const {
  switch (Source->GetState()) {
    case SourceState::Unload: return true;
    case SourceState::Ready: return false;
    case SourceState::Loading:
    case SourceState::Showing: break;
  }
  return OverTime();
}

void AutoLoaderSource::Subscribe() {
  // Weak, so the source's handlers neither keep the loader alive nor touch it once it is gone.
  std::weak_ptr<AutoLoaderSource> self = weak_from_this();
  Source->OnLoadRequest += [self] {
    if (auto loader = self.lock()) loader->SetTimer(20);
  };
  // A failure at 103 s replaces a deadline of 120 s with 108 s; a success leaves it.
  Source->OnLoaded += [self](bool success) {
    if (auto loader = self.lock(); loader && !success) loader->SetTimer(5);
  };
  Source->OnShowRequest += [self] {
    if (auto loader = self.lock()) loader->SetTimer(10);
  };
}

}  // namespace Zyn::AD
