/*
 * Checks that RegisterTypes makes tweener classes reachable by name through the reflection data.
 * One test creates a TweenPosition from its name, fills it through fields and properties, and
 * plays it inside a TweenAnimation. The other expands the .def tables into a list of names and
 * expected base types, then looks each one up. RegisterTypes has to run before the lookups, and
 * since both tests call it, it can run more than once in a process.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/library/animation_tweeners.h"
#include "tween/library/audio_tweeners.h"
#include "tween/library/material_tweeners.h"
#include "tween/library/physics_tweeners.h"
#include "tween/library/render_tweeners.h"
#include "tween/library/transform_tweeners.h"
#include "tween/library/ui_tweeners.h"
#include "tween/register_types.h"
#include "tween/text/text_tweeners.h"

namespace Zyn::Movrakit {
namespace {

TEST(RegisterTypes, TweenersAreAuthoredByNameIntoAnAnimationsList) {
  Testing::TestEngine engine;
  RegisterTypes();
  const Type* type = Type::Find("Zyn.Movrakit.TweenPosition");
  // An ASSERT, since the pointer is dereferenced right after it.
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->Inherits(Type::Of<Tweener>()));
  EXPECT_NE(type->FindField("From"), nullptr);
  EXPECT_NE(type->FindField("Duration"), nullptr);
  // Two ElementType steps are needed: the first goes from the list to the shared pointer it
  // stores, the second from that pointer to Tweener.
  const Type& list = Type::Of<TweenAnimation>().FindField("TweenerList")->FieldType();
  EXPECT_EQ(list.ElementType()->ElementType(), &Type::Of<Tweener>());

  // What the content loader does: make the class by name, write its fields, put it in the list.
  auto made = type->CreateInstance().Get<std::shared_ptr<TweenPosition>>();
  // Reset goes ahead of the field writes; in the other order it could undo them.
  made->Reset();
  SceneObject& object = SceneObject::Create("authored");
  // A void pointer to the complete object. A field or property may be declared in a base class
  // whose part begins at another address, so Upcast adjusts the pointer to the declaring type
  // before each SetValue.
  void* whole = made.get();
  type->FindField("To")->SetValue(type->Upcast(whole, type->FindField("To")->DeclaringType()), Any(Vector3{0, 2, 0}));
  const PropertyInfo* target = type->FindProperty("Target");
  void* tweener = type->Upcast(whole, target->DeclaringType());
  target->SetValue(tweener, Any(Ref<Object>(&object.GetTransform())));
  EXPECT_THROW(target->SetValue(tweener, Any(Ref<Object>(&object))), InvalidCastError);  // not a transform

  TweenAnimation animation;
  animation.Reset();
  animation.ControlMode = TweenControlMode::Component;
  animation.TweenerList.push_back(made);
  animation.Duration = 1;  // as long as the tweener's window
  animation.Play();
  engine.Seconds(1.5);
  // The transform still arrives, so the rejected write above did not replace the target.
  EXPECT_EQ(object.GetTransform().Position(), (Vector3{0, 2, 0}));
  EXPECT_EQ(animation.TweenerList.size(), 1u);
}

// One table entry. The name is a string literal made by the macro and the kind comes from
// Type::Of, so a Row owns neither.
struct Row {
  const char* name;
  const Type* kind;
};

TEST(RegisterTypes, EveryTableRowIsAnAuthoredTweenerOfItsKind) {
  Testing::TestEngine engine;
  RegisterTypes();
  std::vector<Row> rows;
// Turns a table row into a push_back: #Class gives the lookup name, Kind the expected base, and
// further arguments are dropped. The pair is repeated ahead of each include, so a new table is
// covered by adding one more such group.
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/material_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/render_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/audio_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/animation_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/physics_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/library/ui_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/text/text_tweeners.def"
#define MOVRA_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#define MOVRA_GLOBAL_ROW(Class, Kind, ...) rows.push_back({#Class, &Type::Of<Kind>()});
#include "tween/text/glyma_text_tweeners.def"
  // Without a lower bound, a table that expanded to nothing would let the loop pass unnoticed.
  EXPECT_GT(rows.size(), 120u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Type* type = Type::Find(std::string("Zyn.Movrakit.") + row.name);
    // A missing type ends the test at once, so rows after it are not checked in that run; the
    // trace names the row.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->Inherits(*row.kind));
    EXPECT_TRUE(type->CreateInstance().HasValue());
  }
  // These four are checked for registration alone, with no base type, and a missing one does not
  // stop the others.
  for (const char* name : {"TweenSpiral", "TweenRevolution", "TweenSubAnimation", "TweenRemark"}) {
    EXPECT_NE(Type::Find(std::string("Zyn.Movrakit.") + name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Zyn::Movrakit
