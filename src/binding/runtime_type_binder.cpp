/*
 * Spreads one object over many member binders and forwards Bind and UnBind to them. The member
 * binders are made once and reused by every later Bind.
 */
#include "binding/runtime_type_binder.h"

namespace Zyn::DataBinding {

RuntimeTypeBinder::RuntimeTypeBinder(std::string context, std::string key, DataDirection direction, Core::Any target) {
  Context = std::move(context);
  Key = std::move(key);
  Direction = direction;
  Target = std::move(target);
}

const Core::Type& RuntimeTypeBinder::TargetType() const {
  const Core::Type* type = Detail::TargetTypeOf(Target);
  return type ? *type : Core::Type::Of<Core::Any>();
}

void RuntimeTypeBinder::Bind() {
  if (!made_) {
    // Set even when the target resolves to nothing, so a target assigned after such a first Bind
    // yields no member binders.
    made_ = true;
    if (const Core::Type* type = Detail::TargetTypeOf(Target)) {
      // For a type named Player, member Health and Key p1 the member binder's key is
      // Player.Health.p1.
      auto keyOf = [&](const std::string& member) { return type->Name() + "." + member + "." + Key; };
      for (const Core::PropertyInfo* property : TypeCaches::GetTypeProperties(*type)) {
        binderCaches_.push_back(std::make_shared<RuntimePropertyBinder>(Context, keyOf(property->Name()), Direction,
                                                                        Target, property, nullptr));
      }
      for (const Core::FieldInfo* field : TypeCaches::GetTypeFields(*type)) {
        binderCaches_.push_back(
            std::make_shared<RuntimePropertyBinder>(Context, keyOf(field->Name()), Direction, Target, nullptr, field));
      }
    }
  }
  for (const auto& binder : binderCaches_) {
    binder->Bind();
    binder->UpdateTarget();
  }
}

void RuntimeTypeBinder::UnBind() {
  // The member binders stay in the cache, so binding again restores the same instances.
  for (const auto& binder : binderCaches_) binder->UnBind();
}

}  // namespace Zyn::DataBinding
