/*
 * Each delayed call takes two steps: the first method schedules its partner by name through
 * Invoke, and the partner does the work when the delay ends. The names given as strings must keep
 * matching the methods registered in Describe.
 */
#include "ui/purchase/send_a_message.h"

#include <span>

#include "core/type_builder.h"
#include "ui/hud/ui_game.h"

namespace {

// The display's and the sign-in's operations are reached by name, as the scene would bind them.
void CallByName(Core::Object* target, std::string_view method) {
  // A missing target or an unknown method name makes the call do nothing.
  if (!target) return;
  if (const Core::MethodInfo* found = target->GetType().FindMethod(method)) {
    found->Invoke(target, std::span<Core::Any>());
  }
}

}  // namespace

void SendAMessage::ShowIAPPackage() { Invoke("ShowIAPPackageUI", mWaitTime); }

void SendAMessage::ShowIAPPackageUI() { CallByName(UIGame::Ins.Get(), "ShowGift"); }

void SendAMessage::ShowDaily() { Invoke("ShowDailyBox", mWaitTime); }

void SendAMessage::ShowDailyBox() {
  // Tested when the delay ends, so a delegate installed during the wait is still called.
  if (DailyBox) DailyBox();
}

void Describe(Core::TypeBuilder<SendAMessage>& type) {
  type.Name("SendAMessage")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("mWaitTime", &SendAMessage::mWaitTime)
      .Method("ShowIAPPackage", &SendAMessage::ShowIAPPackage)
      .Method("ShowIAPPackageUI", &SendAMessage::ShowIAPPackageUI)
      .Method("ShowDaily", &SendAMessage::ShowDaily)
      .Method("ShowDailyBox", &SendAMessage::ShowDailyBox);
}
