#include "storage/s_object.h"

namespace Zyn::Data::Persistent {

void Describe(Core::TypeBuilder<sObject>& type) {
  // The reader sets the key too, although only the class itself may change it.
  type.Name("sObject", "Zyn.Data.Persistent")
      .Module("Zyn")
      .Property(
          "Key", [](const sObject& object) { return object.Key(); },
          [](sObject& object, const std::string& key) { object.SetKey(key); });
}

}  // namespace Zyn::Data::Persistent
