#pragma once

// Converters turn a value into the data type of the binder that receives it, so that the sources and destinations
// of one key need not share a type. A converter registered for an exact pair of types wins; every other pair goes
// through the common converter:
//   1. an absent value stays absent;
//   2. a value of exactly the wanted type, or any value wanted as the universal type (Core::Any), is returned as it is;
//   3. text is the value's own text;
//   4. otherwise the one scalar conversion (ObjectExtension::TryCastType, invariant format: halves round to even,
//      text is parsed);
//   5. a conversion that fails gives the wanted type's zero value (absent for nullable types). Nothing escapes.
// The registry lives for the process; entries are replaced, never removed. Main thread only.

#include <memory>

#include "core/any.h"

namespace Zyn::DataBinding {

class DataConverter {
 public:
  virtual ~DataConverter() = default;
  virtual Core::Any To(const Core::Any& value, const Core::Type& convertType) const = 0;

  /// The common converter.
  static const DataConverter& Default();
  /// Stores the converter for exactly (source, target), replacing one registered before.
  static void Register(const Core::Type& sourceType, const Core::Type& targetType,
                       std::shared_ptr<const DataConverter> converter);
  /// The converter registered for exactly that pair, else the common converter; no search over bases.
  static const DataConverter& GetConverter(const Core::Type& sourceType, const Core::Type& targetType);
};

class CommonConverter final : public DataConverter {
 public:
  Core::Any To(const Core::Any& value, const Core::Type& convertType) const override;
};

}  // namespace Zyn::DataBinding
