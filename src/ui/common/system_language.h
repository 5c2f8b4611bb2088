#pragma once

// The device's language as the language tables see it. The desktop stands for a phone set to Chinese; tests and
// tools may set another. Main thread only.

#include "core/type_builder.h"

enum class SystemLanguage {
  Chinese,
  English,
  French,
  German,
  Indonesian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
  Italian,
  Unknown,
};
REFLECT_ENUM(SystemLanguage, Chinese, English, French, German, Indonesian, Japanese, Korean, Portuguese, Russian,
             Spanish, Thai, Vietnamese, Italian, Unknown);

namespace DeviceLanguage {

SystemLanguage Get();
void Set(SystemLanguage language);

}  // namespace DeviceLanguage
