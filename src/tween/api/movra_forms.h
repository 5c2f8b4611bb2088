/*
 * Expands one table row into a family of overloads, as declarations, factory definitions or
 * forwarding shortcuts. The row macros at the end paste the form's name into a MOVRA_FORMS_ macro,
 * which calls the callback F for its overloads; F decides which parts of the description become
 * code. At run time a generated factory body is Begin, then any chained setters, then To, FromTo
 * or Along, which finish the setup and start the tween. That order matters because To reads the
 * target's current value. Code that expands shortcut definitions must have MOVRA_FACTORIES defined
 * as the scope holding the factories.
 */
#pragma once

// The overload forms that the tables of component tweeners (the `*.def` files beside the tweeners) turn into `Movra`
// factories and per-component shortcuts. A row names its tweener class, target, factory, shortcut namespace, method
// and form; the form gives the argument lists:
//
//   PLAIN         (target, to, duration), (target, from, to, duration)
//   COLOR         PLAIN and (target, gradient, duration)
//   EXTRA         PLAIN with one extra argument after the target, applied before the start is read
//   EXTRA_COLOR   COLOR likewise
//   SLOT          EXTRA with a property name, each also with a leading material index (0 without it)
//   SLOT_COLOR    SLOT with the gradient lists too
//   STATE         EXTRA with a state name, each also with a leading layer index (0 without it); fade time 0
//   GROUP         PLAIN, each also with a leading mixer group ("Master" without it)
//   GLOBAL        (to, duration), (from, to, duration): no target
//   GLOBAL_COLOR  GLOBAL and (gradient, duration)
//   RICH          PLAIN with a rich-text switch after the duration (true by default)
//
// A to form reads the start at the call, with the extra settings already in force; the other forms read nothing.
// Expanding a form: MOVRA_FORMS_<form>(F, Class, Target, Name, Fwd, Extra) calls F(Class, Name, Fwd, (parameters),
// (arguments), (factory body)) once per overload; Extra is (Type, name, Setter) or ().

#include <memory>
#include <string>

#include "core/maths/gradient.h"
#include "tween/api/movra.h"

namespace Zyn::Movrakit::Movra::Detail {

/// A fresh tweener of class T aimed at the target (none for tweeners without one).
template <class T, class... TTarget>
T& Begin(TTarget&... target) {
  // The tweener is created but not yet asked to play, which leaves room for a form to chain
  // setters before To, FromTo or Along starts it.
  T& tweener = Create<T>();
  (tweener.SetTarget(&target), ...);
  // The fold above runs SetTarget for the one target given; with an empty pack, as in the GLOBAL
  // forms, it does nothing and the tweener is returned without a target set.
  return tweener;
}

// T is deduced from the first argument alone, because T::ValueType cannot be deduced; `to` then
// converts to that type. In a generated factory the first argument may be the result of chained
// setters, so these must return an lvalue reference to the row's class, or to one derived from it,
// or the factory's return would not compile.
template <class T>
T& To(T& tweener, const typename T::ValueType& to, float duration) {
  tweener.SetDuration(duration);
  // The target and any property name, group, layer or other extra must be set by now, since they
  // decide which value is read. With a volume of 0.2 now and `to` 1, the tween runs from 0.2 to 1,
  // even if the volume changes before its first sample.
  tweener.SetCurrent2From();
  tweener.SetTo(to);
  tweener.Play(true);
  return tweener;
}

// Takes both ends from the caller and never reads the target, so the target's present value has no
// influence on the start.
template <class T>
T& FromTo(T& tweener, const typename T::ValueType& from, const typename T::ValueType& to, float duration) {
  tweener.SetDuration(duration);
  // Fills the place that SetCurrent2From has in To; the rest of the sequence is the same.
  tweener.SetFrom(from);
  tweener.SetTo(to);
  tweener.Play(true);
  return tweener;
}

// Takes its colours from a gradient in place of two end values. The class must have SetColorMode
// and SetGradient, so the gradient forms suit colour tweeners and would not compile for others.
template <class T>
T& Along(T& tweener, std::shared_ptr<Core::Gradient> gradient, float duration) {
  tweener.SetDuration(duration);
  // The mode is switched together with the gradient, and neither SetFrom nor SetTo is called. The
  // pointer is moved on because this function has no further use for its own share.
  tweener.SetColorMode(ColorMode::Gradient).SetGradient(std::move(gradient));
  tweener.Play(true);
  return tweener;
}

}  // namespace Zyn::Movrakit::Movra::Detail

#define MOVRA_NOTHING
// Stands for a comma inside a macro argument, where a plain one would split the argument in two.
// It turns into a real comma once the arguments have been separated, and by then it sits inside
// the parentheses of a parameter or argument list, so it does not split the call of F either.
#define MOVRA_COMMA ,
// These three pick one part of a row's Extra. Written as MOVRA_EXTRA_TYPE Extra, the parenthesised
// triple itself becomes the macro's argument list: (std::string, group, SetGroup) gives
// std::string. A type with a comma outside parentheses, such as a two-argument template, would
// count as two parts and needs an alias.
#define MOVRA_EXTRA_TYPE(Type, name, Setter) Type
// Gives `group` from the same triple. The name serves twice, as the parameter in the signature and
// as the argument handed on.
#define MOVRA_EXTRA_NAME(Type, name, Setter) name
// Gives the setter's name, so MOVRA_EXTRA_SET Extra(MOVRA_EXTRA_NAME Extra) becomes
// SetGroup(group). An empty Extra, (), has too few parts for these pickers, so a row with an EXTRA
// form must supply all three.
#define MOVRA_EXTRA_SET(Type, name, Setter) Setter

// The number of arguments selects the overload, and the last one is the duration. Volume(source,
// 0, 1) therefore means to 0 in a duration of 1, not from 0 to 1; the latter needs a fourth
// argument. Parameters, arguments and body are each wrapped in parentheses so that their commas do
// not split the call of F.
#define MOVRA_FORMS_PLAIN(F, Class, Target, Name, Fwd, Extra)                                                      \
  F(Class, Name, Fwd, (Target & target, const Class::ValueType& to, float duration), (target, to, duration),       \
    (::Zyn::Movrakit::Movra::Detail::To(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target), to, duration)))      \
  F(Class, Name, Fwd, (Target & target, const Class::ValueType& from, const Class::ValueType& to, float duration), \
    (target, from, to, duration),                                                                                  \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target), from, to,        \
                                            duration)))

// The gradient overload has as many parameters as the to form, so the type of the second argument
// decides between them: a shared pointer to a gradient or a value of the class's ValueType.
#define MOVRA_FORMS_COLOR(F, Class, Target, Name, Fwd, Extra)                                                         \
  MOVRA_FORMS_PLAIN(F, Class, Target, Name, Fwd, Extra)                                                               \
  F(Class, Name, Fwd, (Target & target, std::shared_ptr<Core::Gradient> gradient, float duration),                    \
    (target, gradient, duration),                                                                                     \
    (::Zyn::Movrakit::Movra::Detail::Along(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target), std::move(gradient), \
                                           duration)))

// The setter is chained onto Begin, so it has run before To or FromTo is entered; moving it after
// them would make To read the start without the extra. The extra's type comes from the row, and it
// is passed on by name in the argument list that shortcuts use.
#define MOVRA_FORMS_EXTRA(F, Class, Target, Name, Fwd, Extra)                                                         \
  F(Class, Name, Fwd,                                                                                                 \
    (Target & target, MOVRA_EXTRA_TYPE Extra MOVRA_EXTRA_NAME Extra, const Class::ValueType& to, float duration),     \
    (target, MOVRA_EXTRA_NAME Extra, to, duration),                                                                   \
    (::Zyn::Movrakit::Movra::Detail::To(                                                                              \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).MOVRA_EXTRA_SET Extra(MOVRA_EXTRA_NAME Extra), to,       \
        duration)))                                                                                                   \
  F(Class, Name, Fwd,                                                                                                 \
    (Target & target, MOVRA_EXTRA_TYPE Extra MOVRA_EXTRA_NAME Extra, const Class::ValueType& from,                    \
     const Class::ValueType& to, float duration),                                                                     \
    (target, MOVRA_EXTRA_NAME Extra, from, to, duration),                                                             \
    (::Zyn::Movrakit::Movra::Detail::FromTo(                                                                          \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).MOVRA_EXTRA_SET Extra(MOVRA_EXTRA_NAME Extra), from, to, \
        duration)))

// The extra is set before Along as well. Along reads no start value, but the tweener then has its
// extra before Play is called. Here the third argument, a gradient or a value, separates the two
// overloads of equal length.
#define MOVRA_FORMS_EXTRA_COLOR(F, Class, Target, Name, Fwd, Extra)                                            \
  MOVRA_FORMS_EXTRA(F, Class, Target, Name, Fwd, Extra)                                                        \
  F(Class, Name, Fwd,                                                                                          \
    (Target & target, MOVRA_EXTRA_TYPE Extra MOVRA_EXTRA_NAME Extra, std::shared_ptr<Core::Gradient> gradient, \
     float duration),                                                                                          \
    (target, MOVRA_EXTRA_NAME Extra, gradient, duration),                                                      \
    (::Zyn::Movrakit::Movra::Detail::Along(                                                                    \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).MOVRA_EXTRA_SET Extra(MOVRA_EXTRA_NAME Extra),    \
        std::move(gradient), duration)))

// A material slot and a shader property, the slot given by a leading index or 0.
#define MOVRA_SLOT(F, Class, Target, Name, Fwd, Lead, LeadArgs, Index)                                              \
  F(Class, Name, Fwd, (Target & target Lead, std::string propertyName, const Class::ValueType& to, float duration), \
    (target LeadArgs, propertyName, to, duration),                                                                  \
    (::Zyn::Movrakit::Movra::Detail::To(                                                                            \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetMaterialIndex(Index).SetPropertyName(propertyName), \
        to, duration)))                                                                                             \
  F(Class, Name, Fwd,                                                                                               \
    (Target & target Lead, std::string propertyName, const Class::ValueType& from, const Class::ValueType& to,      \
     float duration),                                                                                               \
    (target LeadArgs, propertyName, from, to, duration),                                                            \
    (::Zyn::Movrakit::Movra::Detail::FromTo(                                                                        \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetMaterialIndex(Index).SetPropertyName(propertyName), \
        from, to, duration)))
// Kept apart from MOVRA_SLOT so that SLOT can serve classes without a gradient mode. Lead and
// LeadArgs are either both empty or a comma with the index parameter and a comma with its name;
// they must agree, or a shortcut would forward a different list from the one it declares.
#define MOVRA_SLOT_GRADIENT(F, Class, Target, Name, Fwd, Lead, LeadArgs, Index)                                     \
  F(Class, Name, Fwd,                                                                                               \
    (Target & target Lead, std::string propertyName, std::shared_ptr<Core::Gradient> gradient, float duration),     \
    (target LeadArgs, propertyName, gradient, duration),                                                            \
    (::Zyn::Movrakit::Movra::Detail::Along(                                                                         \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetMaterialIndex(Index).SetPropertyName(propertyName), \
        std::move(gradient), duration)))
// Expands MOVRA_SLOT twice, giving four overloads. In the second pass Lead turns `Target & target
// Lead` into `Target & target, int materialIndex`. The lists (target, name, from, to, duration)
// and (target, index, name, to, duration) are equally long, and the second argument, text or a
// number, tells them apart. Without an index, slot 0 is still set explicitly.
#define MOVRA_FORMS_SLOT(F, Class, Target, Name, Fwd, Extra)               \
  MOVRA_SLOT(F, Class, Target, Name, Fwd, MOVRA_NOTHING, MOVRA_NOTHING, 0) \
  MOVRA_SLOT(F, Class, Target, Name, Fwd, MOVRA_COMMA int materialIndex, MOVRA_COMMA materialIndex, materialIndex)
// Adds two gradient overloads to the four of SLOT, one for slot 0 and one with a leading index,
// using the same Lead pairs so that the positions of index and name stay alike.
#define MOVRA_FORMS_SLOT_COLOR(F, Class, Target, Name, Fwd, Extra)                                           \
  MOVRA_FORMS_SLOT(F, Class, Target, Name, Fwd, Extra)                                                       \
  MOVRA_SLOT_GRADIENT(F, Class, Target, Name, Fwd, MOVRA_NOTHING, MOVRA_NOTHING, 0)                          \
  MOVRA_SLOT_GRADIENT(F, Class, Target, Name, Fwd, MOVRA_COMMA int materialIndex, MOVRA_COMMA materialIndex, \
                      materialIndex)

// Four overloads: with or without a layer, and with or without a start. NormalizedTime(animator,
// 1, "Run", 1.f, 2) takes layer 1, state "Run", to 1 and duration 2; without the leading 1 it
// would use layer 0. Layer, state and fade time are all set before To reads the start, so the
// value read belongs to the chosen state and layer.
#define MOVRA_FORMS_STATE(F, Class, Target, Name, Fwd, Extra)                                                          \
  F(Class, Name, Fwd, (Target & target, std::string clipName, const Class::ValueType& to, float duration),             \
    (target, clipName, to, duration),                                                                                  \
    (::Zyn::Movrakit::Movra::Detail::To(                                                                               \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetLayerIndex(0).SetState(clipName).SetFadeTime(0), to,   \
        duration)))                                                                                                    \
  F(Class, Name, Fwd,                                                                                                  \
    (Target & target, std::string clipName, const Class::ValueType& from, const Class::ValueType& to, float duration), \
    (target, clipName, from, to, duration),                                                                            \
    (::Zyn::Movrakit::Movra::Detail::FromTo(                                                                           \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetLayerIndex(0).SetState(clipName).SetFadeTime(0), from, \
        to, duration)))                                                                                                \
  F(Class, Name, Fwd,                                                                                                  \
    (Target & target, int layerIndex, std::string clipName, const Class::ValueType& to, float duration),               \
    (target, layerIndex, clipName, to, duration),                                                                      \
    (::Zyn::Movrakit::Movra::Detail::To(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)                           \
                                            .SetLayerIndex(layerIndex)                                                 \
                                            .SetState(clipName)                                                        \
                                            .SetFadeTime(0),                                                           \
                                        to, duration)))                                                                \
  F(Class, Name, Fwd,                                                                                                  \
    (Target & target, int layerIndex, std::string clipName, const Class::ValueType& from, const Class::ValueType& to,  \
     float duration),                                                                                                  \
    (target, layerIndex, clipName, from, to, duration),                                                                \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)                       \
                                                .SetLayerIndex(layerIndex)                                             \
                                                .SetState(clipName)                                                    \
                                                .SetFadeTime(0),                                                       \
                                            from, to, duration)))

// The PLAIN part sets no group, so the default group comes from the tweener itself and not from
// this macro. Volume(mixer, "Music", 0.5f, 2) matches the EXTRA part: group "Music", to 0.5,
// duration 2. A number in second place selects PLAIN's from form of the same length.
#define MOVRA_FORMS_GROUP(F, Class, Target, Name, Fwd, Extra) \
  MOVRA_FORMS_PLAIN(F, Class, Target, Name, Fwd, Extra)       \
  MOVRA_FORMS_EXTRA(F, Class, Target, Name, Fwd, (std::string, group, SetGroup))

// Target and Extra are accepted to keep the signature common to all forms, but are not used. Begin
// is called with an empty pack, so no SetTarget runs. The to form still calls SetCurrent2From, so
// the tweener class must be able to read its value without a target.
#define MOVRA_FORMS_GLOBAL(F, Class, Target, Name, Fwd, Extra)                                          \
  F(Class, Name, Fwd, (const Class::ValueType& to, float duration), (to, duration),                     \
    (::Zyn::Movrakit::Movra::Detail::To(::Zyn::Movrakit::Movra::Detail::Begin<Class>(), to, duration))) \
  F(Class, Name, Fwd, (const Class::ValueType& from, const Class::ValueType& to, float duration),       \
    (from, to, duration),                                                                               \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(), from, to, duration)))

// The two-argument overloads differ in their first argument, a gradient or an end value.
#define MOVRA_FORMS_GLOBAL_COLOR(F, Class, Target, Name, Fwd, Extra)                                            \
  MOVRA_FORMS_GLOBAL(F, Class, Target, Name, Fwd, Extra)                                                        \
  F(Class, Name, Fwd, (std::shared_ptr<Core::Gradient> gradient, float duration), (gradient, duration),         \
    (::Zyn::Movrakit::Movra::Detail::Along(::Zyn::Movrakit::Movra::Detail::Begin<Class>(), std::move(gradient), \
                                           duration)))

// The callbacks for F: declarations and definitions of factories (Name = the factory) and of shortcuts (Name = the
// method, Fwd = the factory they forward to).
// MOVRA_DEFAULT(= value) in a parameter list gives a default argument in the declarations only (the row includers
// define it).
#define MOVRA_DECLARE_OVERLOAD(Class, Name, Fwd, Params, Args, Body) Class& Name Params;
// Params already carries its parentheses and so forms the function's parameter list as it stands.
// Body must be an expression: a form that passes () would produce `return ();`, which does not
// compile, so such forms cannot be used for factory definitions.
#define MOVRA_DEFINE_FACTORY(Class, Name, Fwd, Params, Args, Body) \
  Class& Name Params { return Body; }
// Ignores Body and calls the factory Fwd with Args, which is why shortcut-only forms may leave the
// body empty. The names in Args must match those in Params, and their order must match the
// factory's parameters. Shared pointers and strings are passed by name, so the factory gets its
// own copy.
#define MOVRA_DEFINE_SHORTCUT(Class, Name, Fwd, Params, Args, Body) \
  Class& Name Params { return MOVRA_FACTORIES::Fwd Args; }

// The switch is set before To reads the start. The default argument goes through MOVRA_DEFAULT
// because C++ rejects a definition that repeats the default of its declaration in the same scope.
// Four arguments can fit both overloads by number, (to, duration, richText) or (from, to,
// duration) after the target; the types of the third and fourth then decide.
#define MOVRA_FORMS_RICH(F, Class, Target, Name, Fwd, Extra)                                                        \
  F(Class, Name, Fwd,                                                                                               \
    (Target & target, const Class::ValueType& to, float duration, bool richText MOVRA_DEFAULT(= true)),             \
    (target, to, duration, richText),                                                                               \
    (::Zyn::Movrakit::Movra::Detail::To(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetRichText(richText), \
                                        to, duration)))                                                             \
  F(Class, Name, Fwd,                                                                                               \
    (Target & target, const Class::ValueType& from, const Class::ValueType& to, float duration,                     \
     bool richText MOVRA_DEFAULT(= true)),                                                                          \
    (target, from, to, duration, richText),                                                                         \
    (::Zyn::Movrakit::Movra::Detail::FromTo(                                                                        \
        ::Zyn::Movrakit::Movra::Detail::Begin<Class>(target).SetRichText(richText), from, to, duration)))

// Shortcut-only forms, over hand-written factories (no factory body).
#define MOVRA_FORMS_SPACE(F, Class, Target, Name, Fwd, Extra)                                   \
  F(Class, Name, Fwd,                                                                           \
    (Target & target, const Class::ValueType& to, float duration,                               \
     SpaceMode spaceMode MOVRA_DEFAULT(= SpaceMode::World)),                                    \
    (target, to, duration, spaceMode), ())                                                      \
  F(Class, Name, Fwd,                                                                           \
    (Target & target, const Class::ValueType& from, const Class::ValueType& to, float duration, \
     SpaceMode spaceMode MOVRA_DEFAULT(= SpaceMode::World)),                                    \
    (target, from, to, duration, spaceMode), ())
// Names float and Vector3 directly in place of Class::ValueType, so that one shortcut name accepts
// a single number or a vector. The factory named by Fwd must offer matching overloads for all four
// lists.
#define MOVRA_FORMS_SCALE(F, Class, Target, Name, Fwd, Extra)                                                    \
  F(Class, Name, Fwd, (Target & target, float to, float duration), (target, to, duration), ())                   \
  F(Class, Name, Fwd, (Target & target, float from, float to, float duration), (target, from, to, duration), ()) \
  F(Class, Name, Fwd, (Target & target, Vector3 to, float duration), (target, to, duration), ())                 \
  F(Class, Name, Fwd, (Target & target, Vector3 from, Vector3 to, float duration), (target, from, to, duration), ())
// Both ends are given as transforms by reference, so the caller needs two existing objects, and
// there is no form that starts from the current pose.
#define MOVRA_FORMS_POSES(F, Class, Target, Name, Fwd, Extra)                                              \
  F(Class, Name, Fwd, (Target & target, Engine::Transform & from, Engine::Transform & to, float duration), \
    (target, from, to, duration), ())
// Three ways to describe a shake: a shared data object, three vectors, or three plain numbers. The
// last two have seven parameters each and are told apart by the types of the three amounts, so
// these should be all vectors or all numbers. The mode comes first and the count comes just before
// the duration.
#define MOVRA_FORMS_SHAKE(F, Class, Target, Name, Fwd, Extra)                                                          \
  F(Class, Name, Fwd, (Target & target, std::shared_ptr<TweenShakeData> shakeData, float duration),                    \
    (target, shakeData, duration), ())                                                                                 \
  F(Class, Name, Fwd,                                                                                                  \
    (Target & target, ShakeMode shakeMode, Vector3 shakePosition, Vector3 shakeRotation, Vector3 shakeScale,           \
     int shakeCount, float duration),                                                                                  \
    (target, shakeMode, shakePosition, shakeRotation, shakeScale, shakeCount, duration), ())                           \
  F(Class, Name, Fwd,                                                                                                  \
    (Target & target, ShakeMode shakeMode, float shakePosition, float shakeRotation, float shakeScale, int shakeCount, \
     float duration),                                                                                                  \
    (target, shakeMode, shakePosition, shakeRotation, shakeScale, shakeCount, duration), ())
// One amount and no mode. In (target, 0.5f, 10, 1) the amount is 0.5, the count 10 and the
// duration 1. Count and duration convert into each other implicitly, so swapping them still
// compiles and gives a different shake.
#define MOVRA_FORMS_SHAKE_PART(F, Class, Target, Name, Fwd, Extra)                       \
  F(Class, Name, Fwd, (Target & target, Vector3 amount, int shakeCount, float duration), \
    (target, amount, shakeCount, duration), ())                                          \
  F(Class, Name, Fwd, (Target & target, float amount, int shakeCount, float duration),   \
    (target, amount, shakeCount, duration), ())

// Has PLAIN's second signature but no body, so it forwards to a factory written by hand. There is
// no to form: the start must be given.
#define MOVRA_FORMS_FROM_TO(F, Class, Target, Name, Fwd, Extra)                                                    \
  F(Class, Name, Fwd, (Target & target, const Class::ValueType& from, const Class::ValueType& to, float duration), \
    (target, from, to, duration), ())
// A slide between two named locations.
#define MOVRA_FORMS_LOCATION(F, Class, Target, Name, Fwd, Extra)                                              \
  F(Class, Name, Fwd,                                                                                         \
    (Target & target, RectTransformLocationType startLocationType, RectTransformLocationType endLocationType, \
     float duration, bool autoPosition MOVRA_DEFAULT(= true)),                                                \
    (target, startLocationType, endLocationType, duration, autoPosition),                                     \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)              \
                                                .SetStartLocationType(startLocationType)                      \
                                                .SetEndLocationType(endLocationType)                          \
                                                .SetAutoPosition(autoPosition),                               \
                                            0.f, 1.f, duration)))

// Expands to nothing, for a row that should yield no overloads here. The row macros paste the
// form's name into a macro name, so even this case needs a macro of its own; without it the pasted
// name would remain in the code as an unknown call.
#define MOVRA_FORMS_NONE(F, Class, Target, Name, Fwd, Extra)

// Blends between two materials: (start, end), (to, start, end), (from, to, start, end); from 0 and to 1 when not given.
#define MOVRA_BLEND(Class, Name, Fwd, F, Target, Lead, LeadArgs, Pick)                                                \
  F(Class, Name, Fwd,                                                                                                 \
    (Target & target Lead, Engine::Material & startMaterial, Engine::Material & endMaterial, float duration),         \
    (target LeadArgs, startMaterial, endMaterial, duration),                                                          \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)                      \
                                                Pick.SetStartMaterial(startMaterial)                                  \
                                                    .SetEndMaterial(endMaterial),                                     \
                                            0.f, 1.f, duration)))                                                     \
  F(Class, Name, Fwd,                                                                                                 \
    (Target & target Lead, float to, Engine::Material& startMaterial, Engine::Material& endMaterial, float duration), \
    (target LeadArgs, to, startMaterial, endMaterial, duration),                                                      \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)                      \
                                                Pick.SetStartMaterial(startMaterial)                                  \
                                                    .SetEndMaterial(endMaterial),                                     \
                                            0.f, to, duration)))                                                      \
  F(Class, Name, Fwd,                                                                                                 \
    (Target & target Lead, float from, float to, Engine::Material& startMaterial, Engine::Material& endMaterial,      \
     float duration),                                                                                                 \
    (target LeadArgs, from, to, startMaterial, endMaterial, duration),                                                \
    (::Zyn::Movrakit::Movra::Detail::FromTo(::Zyn::Movrakit::Movra::Detail::Begin<Class>(target)                      \
                                                Pick.SetStartMaterial(startMaterial)                                  \
                                                    .SetEndMaterial(endMaterial),                                     \
                                            from, to, duration)))
// MOVRA_BLEND takes F in fourth place, after Class, Name and Fwd, unlike the form macros. An empty
// Pick makes SetStartMaterial follow Begin directly. All three overloads end in FromTo, so the
// current blend is never read: (target, 0.5f, a, b, 2) runs from 0 to 0.5 in a duration of 2.
#define MOVRA_FORMS_MATERIALS(F, Class, Target, Name, Fwd, Extra) \
  MOVRA_BLEND(Class, Name, Fwd, F, Target, MOVRA_NOTHING, MOVRA_NOTHING, MOVRA_NOTHING)
// Six overloads, where the second argument's type matters: (target, 1.f, a, b, 2) blends slot 0 up
// to 1, while (target, 1, a, b, 2) blends slot 1 from 0 to 1, because an int matches materialIndex
// exactly. A double such as 0.5 converts equally well to int and float and is rejected as
// ambiguous, so write 0.5f. Pick sets the slot before the two materials are assigned.
#define MOVRA_FORMS_SLOT_MATERIALS(F, Class, Target, Name, Fwd, Extra)                               \
  MOVRA_BLEND(Class, Name, Fwd, F, Target, MOVRA_NOTHING, MOVRA_NOTHING, .SetMaterialIndex(0))       \
  MOVRA_BLEND(Class, Name, Fwd, F, Target, MOVRA_COMMA int materialIndex, MOVRA_COMMA materialIndex, \
              .SetMaterialIndex(materialIndex))

// What a row gives, for the includers of the tables: F is one of the callbacks above.
#define MOVRA_FACTORY_ROW(F, Class, Target, Factory, Forms, Extra) \
  MOVRA_FORMS_##Forms(F, ::Zyn::Movrakit::Class, Target, Factory, Factory, Extra)
// Method becomes the function's name and Factory the one it forwards to, whereas a factory row
// uses Factory for both. With AudioSourceExtension, TweenVolume and Volume, it yields
// AudioSourceExtension::TweenVolume, which calls MOVRA_FACTORIES::Volume. The namespace is
// reopened by every row, so many rows can add to the same one. Forms is pasted as written, without
// macro expansion, so it must be the literal form name.
#define MOVRA_SHORTCUT_ROW(F, Class, Target, Factory, Extension, Method, Forms, Extra) \
  namespace Extension {                                                                \
  MOVRA_FORMS_##Forms(F, ::Zyn::Movrakit::Class, Target, Method, Factory, Extra)       \
  }
