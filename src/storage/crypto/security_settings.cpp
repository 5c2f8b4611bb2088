/*
 * Holds the single settings object, created empty on the first call.
 */
#include "storage/crypto/security_settings.h"

namespace Zyn::Security {

SecuritySettings& SecuritySettings::Current() {
  static SecuritySettings settings;
  return settings;
}

}  // namespace Zyn::Security
