/*
 * Defines a few reflected sample types and uses them to check conversion between boxed values,
 * access to members by name, copying, marks and method signatures. The Describe functions supply
 * the names, members and marks that the later tests look up, so a change there alters expectations
 * in several of them. Failed casts give a default value and write a log line instead of throwing,
 * which is why the tests count log entries beside comparing results.
 */
#include "extensions/object_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "engine/system/log.h"
#include "extensions/assembly_extension.h"
#include "extensions/method_info_extension.h"
#include "extensions/type_extension.h"

namespace Sample {

enum class Hue { Red, Green, Blue };
// Makes the enumerator names available, so Hue::Blue can be written as "Blue" and read back.
REFLECT_ENUM(Hue, Red, Green, Blue);

// Serves as a mark as well as a plain value; the size tells the mark on the Widget type, 1, from
// those on members, 0.
struct Pooled {
  int size = 0;
};
// A mark of this derived type is also found when Pooled is asked for, which the tests on marks
// depend on.
struct Special : Pooled {};

struct Item {
  int count = 0;
};

class Widget {
 public:
  virtual ~Widget() = default;
  int Count = 0;
  std::string Label;
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  std::string Load(Item item, int count) { return std::to_string(item.count + count); }
  void Reset() { size_ = 0; }

 private:
  int size_ = 0;
  REFLECT(Widget);
};

class Gadget : public Widget {
 public:
  REFLECT(Gadget);
};

void Describe(Core::TypeBuilder<Pooled>& type) { type.Name("Pooled", "Sample").Module("Sample"); }
void Describe(Core::TypeBuilder<Special>& type) { type.Name("Special", "Sample").Module("Sample").Base<Pooled>(); }
void Describe(Core::TypeBuilder<Item>& type) { type.Name("Item", "Sample").Module("Sample"); }
// Mark and NonPublic apply to the entry just before them, so their place in the chain matters.
// Pooled{1} comes before any member and marks the type itself, the next Pooled marks Count,
// Special marks Size, and NonPublic hides only Reset.
void Describe(Core::TypeBuilder<Widget>& type) {
  type.Name("Widget", "Sample")
      .Module("Sample")
      .Mark(Pooled{1})
      .Field("Count", &Widget::Count)
      .Mark(Pooled{})
      .Field("Label", &Widget::Label)
      .Property("Size", &Widget::Size, &Widget::SetSize)
      .Mark(Special{})
      .Method("Load", &Widget::Load, {"item", "count"})
      .Method("Reset", &Widget::Reset)
      .NonPublic();
}
// Size is declared again with its own Pooled mark and without a setter. The type itself gets no
// mark, so one found on Gadget comes from Widget.
void Describe(Core::TypeBuilder<Gadget>& type) {
  type.Name("Gadget", "Sample").Module("Sample").Base<Widget>().Property("Size", &Gadget::Size).Mark(Pooled{});
}

}  // namespace Sample

namespace Zyn::Extension {
namespace {

using Core::Any;
using Core::Type;
using namespace ObjectExtension;

// Counts the ordinary log lines written while it lives.
class LogCounter {
 public:
  LogCounter() {
    Engine::Log::SetWritesStandardError(false);
    token_ = Engine::Log::AddHook([this](const Engine::LogEntry& entry) {
      if (entry.kind == Engine::LogKind::Log) ++count_;
    });
  }
  // The hook captures this object, so it must be removed before the object goes away, or later log
  // lines would reach a dead counter.
  ~LogCounter() { Engine::Log::RemoveHook(token_); }
  int Count() const { return count_; }

 private:
  Engine::Log::HookToken token_;
  int count_ = 0;
};

struct Case {
  Any from;
  const Type* to;
  Any expected;  // empty: the conversion fails and gives the zero value
};

// Text is trimmed before parsing. Group separators are accepted for double but not for int, so
// "1,000.5" parses and "1,000" to int fails. Text turns into a char16_t only when it is a single
// UTF-16 unit, which the two UTF-8 bytes of U+00E9 are and "ab" is not.
TEST(ObjectExtension, CastTypeFollowsTheConversionTable) {
  const Type& i32 = Type::Of<int32_t>();
  const Type& text = Type::Of<std::string>();
  // Fractions go to the nearest integer with halves to even, so 2.5 gives 2 and 3.5 gives 4.
  // Values beyond the target's range fail, such as 300 to uint8_t or 1e39 to float, but 1e-50
  // quietly becomes 0. Floats are written with up to 7 significant digits and doubles with up to
  // 15. An enum converts to a number or a name, yet neither "Red" nor 0 converts to the enum.
  const Case cases[] = {
      {"12", &i32, 12},
      {" -7 ", &i32, -7},
      {"+7", &i32, 7},
      {"1,000", &i32, {}},
      {"", &i32, {}},
      {"3000000000", &i32, {}},
      {"true", &Type::Of<bool>(), true},
      {" FALSE ", &Type::Of<bool>(), false},
      {"yes", &Type::Of<bool>(), {}},
      {"1,000.5", &Type::Of<double>(), 1000.5},
      {"1e3", &Type::Of<float>(), 1000.0f},
      {"1e39", &Type::Of<float>(), {}},
      {"1e-50", &Type::Of<float>(), 0.0f},
      {2.5, &i32, 2},
      {3.5, &i32, 4},
      {-2.5, &i32, -2},
      {3e9, &i32, {}},
      {std::nan(""), &i32, {}},
      {2.5f, &Type::Of<int64_t>(), int64_t{2}},
      {Core::Decimal::Parse("2.5"), &i32, 2},
      {Core::Decimal::Parse("-3.5"), &Type::Of<int16_t>(), int16_t{-4}},
      {0.1f, &text, std::string("0.1")},
      {1.0f / 3, &text, std::string("0.3333333")},
      {12345678.0f, &text, std::string("1.234568E+07")},
      {0.00001f, &text, std::string("1E-05")},
      {1.0 / 3, &text, std::string("0.333333333333333")},
      {1e15, &text, std::string("1E+15")},
      {true, &text, std::string("True")},
      {int64_t{-42}, &text, std::string("-42")},
      {uint64_t{18446744073709551615u}, &text, std::string("18446744073709551615")},
      {Core::Decimal::Parse("1.50"), &text, std::string("1.50")},
      {Core::DateTime(2026, 7, 4, 18, 5, 9), &text, std::string("07/04/2026 18:05:09")},
      {Sample::Hue::Blue, &text, std::string("Blue")},
      {Sample::Hue::Blue, &i32, 2},
      {u'A', &i32, 65},
      {65, &Type::Of<char16_t>(), u'A'},
      {70000, &Type::Of<char16_t>(), {}},
      {u'A', &Type::Of<double>(), {}},
      {u'A', &text, std::string("A")},
      {"\xC3\xA9", &Type::Of<char16_t>(), char16_t{0xE9}},
      {"ab", &Type::Of<char16_t>(), {}},
      {-1, &Type::Of<uint32_t>(), {}},
      {300, &Type::Of<uint8_t>(), {}},
      {255, &Type::Of<uint8_t>(), uint8_t{255}},
      {std::numeric_limits<int64_t>::min(), &Type::Of<int64_t>(), std::numeric_limits<int64_t>::min()},
      {7, &Type::Of<Core::Decimal>(), Core::Decimal(7)},
      {0.1f, &Type::Of<Core::Decimal>(), Core::Decimal::Parse("0.1")},
      {1e30, &Type::Of<Core::Decimal>(), {}},
      {std::nan(""), &Type::Of<bool>(), true},
      {0, &Type::Of<bool>(), false},
      {Core::DateTime(2026, 7, 4), &i32, {}},
      {"07/04/2026 18:05:09", &Type::Of<Core::DateTime>(), Core::DateTime(2026, 7, 4, 18, 5, 9)},
      {"Red", &Type::Of<Sample::Hue>(), {}},
      {0, &Type::Of<Sample::Hue>(), {}},
      {Sample::Hue::Green, &Type::Of<Sample::Hue>(), Sample::Hue::Green},
      {5, &Type::Of<Any>(), 5},
      {"x", &Type::Of<std::optional<std::string>>(), std::optional<std::string>("x")},
  };
  for (const Case& c : cases) {
    LogCounter log;
    const Any result = CastType(c.from, *c.to);
    const std::string name = AsInvariantString(c.from) + " to " + c.to->Name();
    // The log count tells a real zero from a failure: 0 to bool gives false with no entry, while
    // "yes" gives the same default with one.
    if (c.expected.HasValue()) {
      EXPECT_EQ(result, c.expected) << name;
      EXPECT_EQ(log.Count(), 0) << name;
    } else {
      EXPECT_EQ(result, TypeExtension::DefaultValue(*c.to)) << name;
      EXPECT_EQ(log.Count(), 1) << name;
    }
  }
  EXPECT_TRUE(std::isnan(CastType<double>("NaN")));
  EXPECT_EQ(CastType<double>("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(ObjectExtension, NullAndObjectsConvertOnlyToThemselves) {
  LogCounter log;
  EXPECT_EQ(CastType<int32_t>(Any()), 0);
  EXPECT_EQ(log.Count(), 1);
  // Text can itself be absent, so an empty value and an empty optional both pass as empty without
  // a log line, and the count stays at 1.
  EXPECT_FALSE(CastType(Any(), Type::Of<std::string>()).HasValue());
  EXPECT_FALSE(CastType(Any(std::optional<std::string>()), Type::Of<std::string>()).HasValue());
  EXPECT_EQ(log.Count(), 1);

  const std::vector<int> list{1, 2};
  // A list does not convert even to Any, although the int 5 in the table does; asking for its
  // exact type works.
  EXPECT_FALSE(CastType(Any(list), Type::Of<Any>()).HasValue());
  EXPECT_EQ(CastType<std::vector<int>>(Any(list)), list);
  EXPECT_EQ(log.Count(), 2);

  // The exact type is required: an object of a derived class is not taken as its base.
  EXPECT_EQ(CastType<std::shared_ptr<Sample::Widget>>(Any(std::make_shared<Sample::Gadget>())), nullptr);
  EXPECT_EQ(log.Count(), 3);
  EXPECT_EQ(AsInt("42"), 42);
  EXPECT_EQ(AsFloat("0.5"), 0.5f);
  EXPECT_EQ(AsDecimal("1.50").ToString(), "1.50");
}

TEST(ObjectExtension, TextForms) {
  // Without a format, an empty value stays distinguishable from empty text; with a format it
  // becomes "".
  EXPECT_EQ(AsString(Any()), std::nullopt);
  EXPECT_EQ(AsInvariantString(Any()), "");
  EXPECT_EQ(AsString(Any(2.5)), "2.5");
  Core::NumberFormat comma;
  comma.decimalSeparator = ",";
  EXPECT_EQ(AsString(Any(2.5), comma), "2,5");
  EXPECT_EQ(AsString(Any(), comma), "");
  EXPECT_EQ(AsInvariantString(Any(Sample::Hue::Green)), "Green");
  EXPECT_EQ(ConvertTo<int>(Any("12"), 3), 12);
  // Unreadable text gives the caller's fallback, 3, instead of the type's zero value.
  EXPECT_EQ(ConvertTo<int>(Any("x"), 3), 3);
  // Unlike CastType, ConvertTo does read enumerator names.
  EXPECT_EQ(ConvertTo<Sample::Hue>(Any("Blue")), Sample::Hue::Blue);
  EXPECT_TRUE(CanConvertTo<double>(Any("1.5")));
  EXPECT_FALSE(CanConvertTo<int>(Any()));
}

TEST(ObjectExtension, MembersByNameAndCopies) {
  auto widget = std::make_shared<Sample::Widget>();
  // The boxed value shares ownership of the widget, so writes made through it show up in the
  // original object.
  const Any held(widget);
  SetField(held, "Count", Any(3));
  SetProperty(held, "Size", Any(8));
  // Writing an unknown field has no effect, and reading one or invoking an unknown method gives an
  // empty value instead of an error.
  SetField(held, "Missing", Any(1));
  EXPECT_EQ(widget->Count, 3);
  EXPECT_EQ(GetProperty(held, "Size"), Any(8));
  EXPECT_FALSE(GetField(held, "Missing").HasValue());
  // Load adds the item's count 2 to 5 and returns the sum as text.
  EXPECT_EQ(InvokeMethod(held, "Load", {Any(Sample::Item{2}), Any(5)}), Any(std::string("7")));
  EXPECT_FALSE(InvokeMethod(held, "Nothing").HasValue());
  EXPECT_TRUE(IsAssignableTo<Sample::Widget>(held));
  EXPECT_TRUE(IsInherits(Any(std::make_shared<Sample::Gadget>()), Type::Of<Sample::Widget>()));
  EXPECT_FALSE(IsInherits(held, Type::Of<Sample::Gadget>()));
  // A box that holds a null pointer counts as null, though it does hold a value.
  EXPECT_TRUE(IsNull(Any(std::shared_ptr<Sample::Widget>())));

  Sample::Widget copy;
  widget->Label = "w";
  CopyPropertiesAndFieldsFrom(copy, *widget);
  EXPECT_EQ(copy.Count, 3);
  EXPECT_EQ(copy.Label, "w");
  EXPECT_EQ(copy.Size(), 8);
  Sample::Widget partial;
  // The name passed here is left out of the copy, so Count arrives and Label stays empty.
  CopyFieldsFrom(partial, *widget, "Label");
  EXPECT_EQ(partial.Count, 3);
  EXPECT_EQ(partial.Label, "");
  Sample::Gadget other;
  try {
    // Gadget derives from Widget, but the copy demands identical types and must throw; ADD_FAILURE
    // catches the case where it does not.
    CopyFieldsFrom(other, *widget);
    ADD_FAILURE();
  } catch (const Core::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "The source type must be the same as the target");
  }
}

TEST(ObjectExtension, MarksOnMembersAndTypes) {
  Sample::Gadget gadget;
  // Size of Gadget overrides Widget's, so the Special mark of the base counts beside its own Pooled one.
  EXPECT_THROW(GetPropertiesWithAttribute<Sample::Pooled>(gadget), Core::AmbiguousMatchError);
  Sample::Widget widget;
  // Size is found although its mark is a Special, because that derives from Pooled. Label carries
  // no mark, so Count is the only field found.
  const auto properties = GetPropertiesWithAttribute<Sample::Pooled>(widget);
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0]->Name(), "Size");
  const auto fields = GetFieldsWithAttribute<Sample::Pooled>(widget);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->Name(), "Count");
  // Gadget has no mark of its own, so the search climbs to Widget and finds size 1. Passing false
  // stops it at Gadget.
  EXPECT_EQ(GetAttribute<Sample::Pooled>(Any(&Type::Of<Sample::Gadget>()))->size, 1);
  EXPECT_EQ(GetAttribute<Sample::Pooled>(Any(&Type::Of<Sample::Gadget>()), false), nullptr);
  EXPECT_EQ(GetAttributes<Sample::Pooled>(Any(std::make_shared<Sample::Widget>())).size(), 1u);

  // Asking the type lists both declarations of Size with their own marks, where asking the object
  // for a single mark is ambiguous.
  const auto marked = TypeExtension::GetPropertiesWithAttribute<Sample::Pooled>(Type::Of<Sample::Gadget>());
  ASSERT_EQ(marked.Size(), 2u);  // Gadget's own Size, then Widget's
  for (const auto& [property, marks] : marked) EXPECT_EQ(marks.size(), 1u);
}

TEST(ObjectExtension, TypeHelpers) {
  EXPECT_EQ(TypeExtension::DefaultValue(Type::Of<int>()), Any(0));
  EXPECT_EQ(TypeExtension::DefaultValue(Type::Of<Core::DateTime>()), Any(Core::DateTime()));
  EXPECT_FALSE(TypeExtension::DefaultValue(Type::Of<std::string>()).HasValue());
  // An optional does not count as a nullable type here, whereas a string does, and so its default
  // is an empty value.
  EXPECT_FALSE(TypeExtension::IsNullableType(Type::Of<std::optional<int>>()));
  EXPECT_TRUE(TypeExtension::IsNullableType(Type::Of<std::string>()));
  // A string is treated as a single value and not as a sequence of characters. For a map the
  // element type is that of the mapped values, float.
  EXPECT_EQ(TypeExtension::GetEnumerableElementType(&Type::Of<std::string>()), nullptr);
  EXPECT_EQ(TypeExtension::GetEnumerableElementType(&Type::Of<std::vector<int>>()), &Type::Of<int>());
  EXPECT_EQ(TypeExtension::GetEnumerableElementType(&Type::Of<std::map<std::string, float>>()), &Type::Of<float>());
  EXPECT_EQ(TypeExtension::GetFieldsWithType(Type::Of<Sample::Widget>(), Type::Of<std::string>()).size(), 1u);

  (void)Type::Of<Sample::Gadget>();
  const std::vector<const Type*> subTypes = TypeExtension::GetSubTypes(Type::Of<Sample::Widget>());
  // Only derived types are listed; Widget itself is not among its subtypes.
  EXPECT_EQ(subTypes, std::vector<const Type*>{&Type::Of<Sample::Gadget>()});
  const Assembly sample = Assembly::Of(Type::Of<Sample::Widget>());
  EXPECT_EQ(AssemblyExtension::GetTypeWithAttribute<Sample::Pooled>(sample), &Type::Of<Sample::Widget>());
  // Special marks only a property, and marks on members do not make their type a match.
  EXPECT_EQ(AssemblyExtension::GetTypesWithAttribute<Sample::Special>(sample).size(), 0u);
}

TEST(ObjectExtension, MethodSignatures) {
  const Type& widget = Type::Of<Sample::Widget>();
  // Parameters are joined by a comma without a space, and types appear under their reflected
  // names, such as Int32 for int.
  EXPECT_EQ(MethodInfoExtension::GetSignature(widget.FindMethod("Load")), "public String Load(Item item,Int32 count)");
  EXPECT_EQ(MethodInfoExtension::GetSignature(widget.FindMethod("Reset")), "private Void Reset()");
  EXPECT_EQ(MethodInfoExtension::GetSignature(nullptr), "");
  auto target = std::make_shared<Sample::Widget>();
  target->SetSize(4);
  // The non-public Reset can still be run through its method info, taking the size from 4 to 0.
  MethodInfoExtension::Run(*widget.FindMethod("Reset"), Any(target), {});
  EXPECT_EQ(target->Size(), 0);
  EXPECT_FALSE(MethodInfoExtension::IsExtensionMethod(*widget.FindMethod("Reset")));
}

}  // namespace
}  // namespace Zyn::Extension
