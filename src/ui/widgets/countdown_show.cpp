/*
 * Derives the time left from the clock rather than by counting frames, so time spent with the game
 * closed counts too. OnStart binds the stored start time and finds the labels. From then on each
 * frame recomputes the rest until mStop is set, and Restart clears that flag and stores a new
 * start.
 */
#include "ui/widgets/countdown_show.h"

#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "ui/helpers/c_helper.h"

void CountdownShow::OnStart() {
  using Zyn::Data::Persistent::sDateTime;
  mGetTime = std::make_unique<sDateTime>(key, sDateTime::TimeStamp2DateTime(0));
  if (!mText) mText = Core::Ref<Engine::Text>(Owner().GetComponent<Engine::Text>());
  if (!mMeshText) mMeshText = Core::Ref<Engine::TextMeshLabel>(Owner().GetComponent<Engine::TextMeshLabel>());
  Engine::Invoke(mRestartEvent);
}

void CountdownShow::OnFrame() {
  if (!mStop) CheckStop();
}

void CountdownShow::CheckStop() {
  if (!mGetTime) return;
  const int64_t now = Engine::Environment::UtcNowUnixMilliseconds();
  // The subtraction is done in 64-bit integers and the division in double, because a float cannot
  // hold millisecond timestamps exactly. With mWaitSecond 100 and a start 30000 ms ago, 100 - 30
  // leaves 70 seconds.
  float remaining = mWaitSecond - float(double(now - mGetTime->Value()) / 1000.0);
  if (remaining < 0) {
    // A direct call on a countdown already stopped refreshes the labels without raising mEvent
    // again. mStop is set before the event, so a listener that calls Restart leaves the countdown
    // running.
    const bool first = !mStop;
    mStop = true;
    remaining = 0;
    if (first) Engine::Invoke(mEvent);
  }
  const std::string text = CHelper::FormatTime(remaining);
  if (Engine::Text* label = mText.Get()) label->SetText(text);
  if (Engine::TextMeshLabel* label = mMeshText.Get()) label->SetText(text);
}

void CountdownShow::Restart() {
  // Listeners run before the new start is stored, so mGetTime still gives them the old one.
  Engine::Invoke(mRestartEvent);
  mStop = false;
  if (mGetTime) mGetTime->SetValue(Engine::Environment::UtcNowUnixMilliseconds());
}

void CountdownShow::HideMe() {
  if (Engine::Transform* hide = mHide.Get()) hide->Owner().SetActive(false);
}

void CountdownShow::ShowMe() {
  if (Engine::Transform* hide = mHide.Get()) hide->Owner().SetActive(true);
}

void Describe(Core::TypeBuilder<CountdownShow>& type) {
  type.Name("CountdownShow")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("key", &CountdownShow::key)
      .Field("mWaitSecond", &CountdownShow::mWaitSecond)
      .Field("mEvent", &CountdownShow::mEvent)
      .Field("mRestartEvent", &CountdownShow::mRestartEvent)
      .Field("mStop", &CountdownShow::mStop)
      .Field("mText", &CountdownShow::mText)
      .Field("mMeshText", &CountdownShow::mMeshText)
      .Field("mHide", &CountdownShow::mHide)
      .Method("Restart", &CountdownShow::Restart)
      .Method("HideMe", &CountdownShow::HideMe)
      .Method("ShowMe", &CountdownShow::ShowMe);
}
