// The common converter's table, and converters registered for exact pairs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "binding/data_converter.h"
#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "core/text/number_format.h"

namespace Zyn::DataBinding {
namespace {

TEST(CommonConverter, ConvertsByTheTableAndGivesTheZeroValueOnFailure) {
  const DataConverter& common = DataConverter::Default();
  // Values and results are held as Any so that pairs of unlike types fit in one table.
  struct Row {
    Core::Any value;
    const Core::Type& to;
    Core::Any expected;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while truncation would give 3
  // for the second. Text that does not parse gives the zero of the wanted type, but an empty value
  // stays empty and does not become 0.
  const Row rows[] = {
      {Core::Any(5), Core::Type::Of<std::string>(), Core::Any(std::string("5"))},
      {Core::Any(std::string("2.5")), Core::Type::Of<float>(), Core::Any(2.5f)},
      {Core::Any(2.5f), Core::Type::Of<int>(), Core::Any(2)},
      {Core::Any(3.5f), Core::Type::Of<int>(), Core::Any(4)},
      {Core::Any(std::string("abc")), Core::Type::Of<int>(), Core::Any(0)},
      {Core::Any(true), Core::Type::Of<int>(), Core::Any(1)},
      {Core::Any(std::string("9")), Core::Type::Of<Core::Color>(), Core::Any(Core::Color(0, 0, 0, 0))},
      {Core::Any(), Core::Type::Of<int>(), Core::Any()},
      // Wanted as the universal type, any value passes unchanged.
      {Core::Any(7), Core::Type::Of<Core::Any>(), Core::Any(7)},
      {Core::Any(Core::Color(1, 0, 0, 1)), Core::Type::Of<Core::Any>(), Core::Any(Core::Color(1, 0, 0, 1))},
      {Core::Any(Core::Vector3(1, 2, 3)), Core::Type::Of<Core::Any>(), Core::Any(Core::Vector3(1, 2, 3))},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(common.To(row.value, row.to), row.expected) << row.to.FullName();
  }
}

TEST(CommonConverter, ParsesInTheInvariantFormatWhateverTheDeviceFormat) {
  Core::NumberFormat comma;
  // With these separators a parser that followed the current format would meet the point in "2.5"
  // as a group separator, not as the decimal one.
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  Core::NumberFormat::SetCurrent(comma);
  EXPECT_EQ(DataConverter::Default().To(Core::Any(std::string("2.5")), Core::Type::Of<float>()), Core::Any(2.5f));
}

TEST(DataConverter, ARegisteredConverterServesOnlyItsExactPair) {
  struct Stars : DataConverter {
    Core::Any To(const Core::Any& value, const Core::Type&) const override {
      // The value must hold an int, which is the source type this converter is registered for; 3
      // gives three stars.
      return Core::Any(std::string(static_cast<size_t>(value.Get<int>()), '*'));
    }
  };
  DataConverter::Register(Core::Type::Of<int>(), Core::Type::Of<std::string>(), std::make_shared<Stars>());
  const Core::Type& text = Core::Type::Of<std::string>();
  EXPECT_EQ(DataConverter::GetConverter(Core::Type::Of<int>(), text).To(Core::Any(3), text),
            Core::Any(std::string("***")));
  // Registering for int does not cover int16_t, although both are integers. Comparing addresses
  // shows that the shared default converter itself is returned.
  EXPECT_EQ(&DataConverter::GetConverter(Core::Type::Of<int16_t>(), text), &DataConverter::Default());
}

}  // namespace
}  // namespace Zyn::DataBinding
