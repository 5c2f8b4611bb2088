/*
 * Chooses the text column of a language row, either by the device language or by a column name.
 * The device language is one value shared by the whole program: DeviceLanguage::Set changes it,
 * and CurrentLanguage reads it on each call.
 */
#include "ui/common/language_s_data.h"

namespace {

// Until Set is called the language is Chinese, which has no case in the switch below and therefore
// reads the en column.
SystemLanguage device = SystemLanguage::Chinese;

}  // namespace

SystemLanguage DeviceLanguage::Get() { return device; }
void DeviceLanguage::Set(SystemLanguage language) { device = language; }

// The result refers to a member of this row, so it is valid only as long as the row lives.
const std::string& LanguageSData::GetLanguageOf(SystemLanguage language) const {
  switch (language) {
    case SystemLanguage::French: return fr;
    case SystemLanguage::German: return de;
    case SystemLanguage::Indonesian: return id;
    case SystemLanguage::Japanese: return jp;
    case SystemLanguage::Korean: return kr;
    case SystemLanguage::Portuguese: return pt;
    case SystemLanguage::Russian: return ru;
    case SystemLanguage::Spanish: return es;
    case SystemLanguage::Thai: return th;
    case SystemLanguage::Vietnamese: return vi;
    default: return en;
  }
}

// Codes are the column names, not ISO codes: "jp" finds the Japanese column, while "ja" falls
// through to en.
const std::string& LanguageSData::GetLanguageOf(std::string_view code) const {
  if (code == "id") return id;
  if (code == "vi") return vi;
  if (code == "th") return th;
  if (code == "es") return es;
  if (code == "ru") return ru;
  if (code == "kr") return kr;
  if (code == "fr") return fr;
  if (code == "de") return de;
  if (code == "jp") return jp;
  if (code == "pt") return pt;
  return en;
}

void Describe(Core::TypeBuilder<LanguageSData>& type) {
  type.Name("LanguageSData")
      .Module("Game")
      .Base<StaticData>()
      .Field("key", &LanguageSData::key)
      .Field("en", &LanguageSData::en)
      .Field("de", &LanguageSData::de)
      .Field("es", &LanguageSData::es)
      .Field("fr", &LanguageSData::fr)
      .Field("id", &LanguageSData::id)
      .Field("jp", &LanguageSData::jp)
      .Field("kr", &LanguageSData::kr)
      .Field("pt", &LanguageSData::pt)
      .Field("ru", &LanguageSData::ru)
      .Field("th", &LanguageSData::th)
      .Field("vi", &LanguageSData::vi);
}
