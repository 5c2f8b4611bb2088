/*
 * Describes the component binder classes to the type system, registers them as component classes,
 * and builds the property binder's runtime half. A plain binder gets its description from the
 * macro; one with a member of its own, such as Text or Property, has a written Describe that adds
 * it after the shared ones. A new binder class needs both a description and a Register line here.
 */
#include "binding/component_binders.h"

namespace Zyn::DataBinding {

// The class name is turned into the described name, so renaming a class also renames its described
// type. Use this only for binders with no authored members beyond the five shared ones.
#define SWEEP_DESCRIBE_BINDER(Binder)                                                                       \
  void Describe(Core::TypeBuilder<Binder>& type) {                                                          \
    DescribeComponentBinder(type.Name(#Binder, "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>()); \
  }
SWEEP_DESCRIBE_BINDER(TextBinder)
SWEEP_DESCRIBE_BINDER(TextFontSizeBinder)
SWEEP_DESCRIBE_BINDER(RichTextBinder)
SWEEP_DESCRIBE_BINDER(ColorBinder)
SWEEP_DESCRIBE_BINDER(CanvasGroupBinder)
SWEEP_DESCRIBE_BINDER(ImageBinder)
SWEEP_DESCRIBE_BINDER(ImageFillAmountBinder)
SWEEP_DESCRIBE_BINDER(RawImageBinder)
SWEEP_DESCRIBE_BINDER(DropdownListBinder)
SWEEP_DESCRIBE_BINDER(DropdownBinder)
SWEEP_DESCRIBE_BINDER(InputFieldBinder)
SWEEP_DESCRIBE_BINDER(ScrollbarBinder)
SWEEP_DESCRIBE_BINDER(SliderBinder)
SWEEP_DESCRIBE_BINDER(ToggleBinder)
#undef SWEEP_DESCRIBE_BINDER

void Describe(Core::TypeBuilder<TextFormatValueBinder>& type) {
  DescribeComponentBinder(type.Name("TextFormatValueBinder", "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>())
      .Field("Text", &TextFormatValueBinder::Text);
}
void Describe(Core::TypeBuilder<RichTextFormatValueBinder>& type) {
  DescribeComponentBinder(
      type.Name("RichTextFormatValueBinder", "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>())
      .Field("Text", &RichTextFormatValueBinder::Text);
}
void Describe(Core::TypeBuilder<PropertyBinder>& type) {
  DescribeComponentBinder(type.Name("PropertyBinder", "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>())
      .Field("Property", &PropertyBinder::Property);
}

// Differs from the base version in three ways: it carries Property, takes the target type from the
// live component, and leaves UpdateType out. With a null Target the target type stays unset, but a
// binder is still made and returned, so OnEnable has one to bind.
std::shared_ptr<RuntimePropertyBinderOf<Core::Ref<Engine::Component>>> PropertyBinder::CreateDataBinder() {
  auto binder = std::make_shared<RuntimePropertyBinderOf<Core::Ref<Engine::Component>>>();
  binder->Target = Target;
  // Members are looked up on the concrete class of the component.
  if (Engine::Component* component = Target.Get()) binder->SetTargetType(component->GetType());
  binder->Property = Property;
  binder->Context = Context;
  binder->Direction = Direction;
  binder->Key = Key;
  return binder;
}

void RegisterComponentBinders() {
  using Engine::ComponentClasses::Register;
  Register<TextBinder>();
  Register<TextFontSizeBinder>();
  Register<TextFormatValueBinder>();
  Register<RichTextBinder>();
  Register<RichTextFormatValueBinder>();
  Register<ColorBinder>();
  Register<CanvasGroupBinder>();
  Register<ImageBinder>();
  Register<ImageFillAmountBinder>();
  Register<RawImageBinder>();
  Register<DropdownListBinder>();
  Register<DropdownBinder>();
  Register<InputFieldBinder>();
  Register<ScrollbarBinder>();
  Register<SliderBinder>();
  Register<ToggleBinder>();
  Register<PropertyBinder>();
}

}  // namespace Zyn::DataBinding
