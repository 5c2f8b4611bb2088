#pragma once

// A buff badge of the heads-up display. While its buff runs it shows the time left as "m:ss"; once the player has had
// the buff (the income buff from the start) and while it does not run, it offers a rewarded video that restarts it,
// unless a purchase has disabled the buff. The permission persists under "Buff Rv Active <class name>". A badge that
// shows nothing leaves its layout. Main thread only.

#include <memory>
#include <string>

#include "engine/ui/layout_element.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"
#include "game/upgrade/buff.h"
#include "runtime/types/type_reference.h"
#include "storage/s_bool.h"

class UIBuffState : public GameEntity {
 public:
  Zyn::Types::TypeReference BuffType;
  /// The running-buff display.
  Core::Ref<Engine::SceneObject> Render;
  Core::Ref<Engine::TextMeshLabel> DurationText;
  Core::Ref<Engine::Button> RvBtn;
  /// Seconds of the buff that the video grants.
  float BuffDuration = 60;
  std::string RvKey;
  Core::Ref<Engine::LayoutElement> LayoutElement;
  /// The player's buff object, once found.
  Core::Ref<BuffBase> _buff;
  std::unique_ptr<Zyn::Data::Persistent::sBool> SaveBuffRvShow;

  /// "m:ss" of a time left in seconds, the seconds rounded to the nearest (halves to even); a round-up to 60 carries
  /// into the minutes, so 59.6 reads "1:00".
  static std::string FormatRemain(float seconds);

  void Refresh();
  /// Restarts the buff after a rewarded video.
  void OnRewarded();

  void OnCreate() override;
  void OnFrame() override;

  REFLECT(UIBuffState);

 private:
  void BindSave();
};
