/*
 * Builds the member binders from the scene settings at the first activation, then binds and
 * unbinds that same kept list. The Describe functions give reflection the names and accessors of
 * the settings, while made_ and binderCaches_ stay undescribed.
 */
#include "binding/type_binder.h"

#include "binding/type_caches.h"
#include "core/type_builder.h"

namespace Zyn::DataBinding {

void Describe(Core::TypeBuilder<TypeBindMap>& type) {
  type.Name("TypeBindMap", "Zyn.DataBinding")
      .Module("Zyn")
      .Field("Property", &TypeBindMap::Property)
      .Field("Target", &TypeBindMap::Target)
      .Field("TargetProperty", &TypeBindMap::TargetProperty);
}

void Describe(Core::TypeBuilder<TypeBinder>& type) {
  type.Name("TypeBinder", "Zyn.DataBinding")
      .Module("Zyn")
      .Base<Engine::Component>()
      .Field("Context", &TypeBinder::Context)
      .Field("Key", &TypeBinder::Key)
      .Field("Direction", &TypeBinder::Direction)
      .Field("Assembly", &TypeBinder::Assembly)
      .Field("Type", &TypeBinder::Type)
      .Field("Map", &TypeBinder::Map);
}

void TypeBinder::OnEnable() {
  if (!made_) {
    // Set before the look-up, so the type and the rows are gone through once, even when no binder
    // comes of it.
    made_ = true;
    if (const Core::Type* type = TypeCaches::GetTypeByName(Assembly, Type)) {
      for (const TypeBindMap& row : Map) {
        Engine::Component* component = row.Target.Get();
        if (!component) continue;
        // A type named Player, a row Property "Health" and the Key "p1" give "Player.Health.p1";
        // an empty Key still leaves the trailing dot.
        const std::string key = type->Name() + "." + row.Property + "." + Key;
        const Core::Any target = Core::Any(Core::Ref<Engine::Component>(component));
        auto [property, field] = TypeCaches::GetTypePropertyOrFieldByName(component->GetType(), row.TargetProperty);
        auto binder = std::make_shared<RuntimePropertyBinder>(Context, key, Direction, target, property, field);
        binder->Property = row.TargetProperty;
        binderCaches_.push_back(std::move(binder));
      }
    }
  }
  for (const auto& binder : binderCaches_) {
    binder->Bind();
    // Member binders do not pull on binding, so without this call a destination would keep its old
    // value until the next broadcast.
    binder->UpdateTarget();
  }
}

void TypeBinder::OnDisable() {
  for (const auto& binder : binderCaches_) binder->UnBind();
}

}  // namespace Zyn::DataBinding
