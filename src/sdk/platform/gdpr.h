#pragma once

// Two buttons' actions: the privacy policy and the user agreement, opened in the system's browser. The addresses are
// set on the component and empty by default.

#include <string>

#include "core/type.h"
#include "engine/scene/behaviour.h"

class GDPR : public Engine::Behaviour {
 public:
  std::string urlPrivacyPolicy;
  std::string urlUserAgreement;

  void OnClickPrivacyPolicy();
  void OnClickEULA();

  REFLECT(GDPR);
};
