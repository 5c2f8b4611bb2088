/*
 * Opens the component's two addresses through the engine; each is read at the click, so a changed
 * field counts from the next one. Describe registers the fields and actions by name for the type
 * system.
 */
#include "sdk/platform/gdpr.h"

#include "core/type_builder.h"
#include "engine/system/web_request.h"

void GDPR::OnClickPrivacyPolicy() { Engine::OpenUrl(urlPrivacyPolicy); }
void GDPR::OnClickEULA() { Engine::OpenUrl(urlUserAgreement); }

void Describe(Core::TypeBuilder<GDPR>& type) {
  type.Name("GDPR")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("urlPrivacyPolicy", &GDPR::urlPrivacyPolicy)
      .Field("urlUserAgreement", &GDPR::urlUserAgreement)
      .Method("OnClickPrivacyPolicy", &GDPR::OnClickPrivacyPolicy)
      .Method("OnClickEULA", &GDPR::OnClickEULA);
}
