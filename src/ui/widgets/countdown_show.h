#pragma once

// A persisted countdown label. Its start time is stored under `key` (UTC milliseconds since 1970; the epoch until
// first restarted, so a countdown never restarted runs out in its first frame) and survives restarts of the game.
// Every frame until it runs out the labels show the time left as hh:mm:ss; when it runs out mEvent is raised once and
// the labels stay at 00:00:00 until Restart. mRestartEvent is raised at start and at each restart.

#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/event_binding.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "storage/s_date_time.h"

class CountdownShow : public Engine::Component {
 public:
  std::string key;
  /// Bound to `key` at start.
  std::unique_ptr<Zyn::Data::Persistent::sDateTime> mGetTime;
  float mWaitSecond = 100;
  std::vector<Engine::EventBinding> mEvent;
  std::vector<Engine::EventBinding> mRestartEvent;
  bool mStop = false;
  /// The labels on the same object when not set.
  Core::Ref<Engine::Text> mText;
  Core::Ref<Engine::TextMeshLabel> mMeshText;
  Core::Ref<Engine::Transform> mHide;

  /// Raises mRestartEvent, clears mStop and stores now as the start.
  void Restart();
  /// Recomputes and shows the time left.
  void CheckStop();
  void HideMe();
  void ShowMe();

  void OnStart() override;
  void OnFrame() override;

  REFLECT(CountdownShow);
};
