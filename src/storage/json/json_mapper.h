#pragma once

// Values of any described type to JSON text and back, by their reflection descriptions (see "core/type.h").
//
// Writing a value, first rule that matches: null (an empty Any, optional, pointer or handle) is null; text is a
// string; float, double, 32-bit and 64-bit integers and bools are numbers and literals; arrays and lists are arrays;
// a dictionary is an object whose member names are its keys' text; a registered exporter for exactly the type; the
// built-in exporters (8- and 16-bit integers as numbers, unsigned 32- and 64-bit ones as unsigned numbers, a char as
// a one-character string, a decimal with all its places, a date-time as "MM/dd/yyyy HH:mm:ss", an identifier in its
// hyphenated form, a texture as the Base64 of its PNG file, and vectors, rotations and colours as strings of their
// components joined by ","); an enumeration as its number (unsigned for 64-bit ones); any other struct or class as
// an object of its public properties, then its public fields (own ones before inherited ones, in declaration order),
// leaving out members marked `JsonIgnore` and properties that cannot be read. Nesting deeper than `MaxNestingDepth`
// raises JsonException, so a cyclic graph fails instead of running away.
//
// Reading a value of a type from JSON text: null gives null to nullable kinds and raises JsonException for the
// others; an array fills a list or array; an object fills a dictionary (every name is an entry) or the members of a
// struct or class made new with its default constructor (unknown members are skipped); a scalar goes into its type
// as it is or through the importers: a registered one, then the built-in conversions (a 32-bit integer into every
// other integer width and float and double, a 64-bit one into unsigned 32-bit, a one-character string into a char,
// date-time, identifier and texture strings (a texture whose text is no image stays 1 x 1), the component strings
// into vectors, rotations and colours; numbers range-checked with OverflowError), an
// enumeration's number, else JsonException. Double, decimal and unsigned 64-bit targets parse the number's own
// digits, so that every such number written reads back exactly.
//
// Thread safety: every call may run on any thread. `ToJson(value, pretty)` shares one writer under a lock; the
// member caches and the importer and exporter tables are locked, so registration may overlap conversions (a
// conversion sees the table before or after the change).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "storage/json/json_exception.h"
#include "storage/json/json_reader.h"
#include "storage/json/json_writer.h"

namespace Zyn::Data::Json {

/// A member that the mapper writes or reads: a field (`IsField`) or a property, and its declared type.
struct PropertyMetadata {
  const Core::MemberInfo* Info = nullptr;
  bool IsField = false;
  const Core::Type* Type = nullptr;
};

/// Writes exactly one JSON value for the value it is given.
using ExporterFunc = Core::ActionOf<const Core::Any&, JsonWriter&>;
/// Converts a JSON scalar (int32_t, int64_t, uint64_t, float, double, std::string or bool) into a target value.
using ImporterFunc = Core::Func<Core::Any, const Core::Any&>;

class JsonMapper {
 public:
  static constexpr int MaxNestingDepth = 100;

  /// The JSON text of `value`, an object of exactly `type`, compact or pretty. Null raises ArgumentNullError "obj".
  static std::string ToJson(const Core::Type& type, const void* value, bool pretty = false);
  template <class T>
  static std::string ToJson(const T& value, bool pretty = false) {
    return ToJson(Core::Type::Of<T>(), &value, pretty);
  }
  /// Writes `value` into a writer that the caller owns; no lock, and null writes null.
  static void ToJson(const Core::Type& type, const void* value, JsonWriter& writer);
  template <class T>
  static void ToJson(const T& value, JsonWriter& writer) {
    ToJson(Core::Type::Of<T>(), &value, writer);
  }

  /// A new value of `type` read from the text; empty when the text holds no value.
  static Core::Any ToObject(const Core::Type& type, std::string_view json);
  static Core::Any ToObject(const Core::Type& type, std::istream& input);
  static Core::Any ToObject(const Core::Type& type, JsonReader& reader);
  /// A T read from the text. No value gives the empty T when T is nullable (pointer, optional, text, container), and
  /// raises JsonException for other types.
  template <class T>
  static T ToObject(std::string_view json) {
    JsonReader reader(json);
    return ToObject<T>(reader);
  }
  template <class T>
  static T ToObject(std::istream& input) {
    JsonReader reader(input);
    return ToObject<T>(reader);
  }
  template <class T>
  static T ToObject(JsonReader& reader) {
    T value{};
    if (!ReadInto(Core::Type::Of<T>(), &value, reader)) RequireNullable(Core::Type::Of<T>());
    return value;
  }
  /// Reads one value into `target`, an object of exactly `type`; false, leaving it alone, when there is none.
  static bool ReadInto(const Core::Type& type, void* target, JsonReader& reader);

  /// Writes values of exactly T with `exporter`, a callable taking `const T&` and the writer, from now on, in place
  /// of an earlier one.
  template <class T, class F>
  static void RegisterExporter(F exporter) {
    RegisterExporter(Core::Type::Of<T>(), ExporterFunc([exporter](const Core::Any& value, JsonWriter& writer) {
                       exporter(value.Get<T>(), writer);
                     }));
  }
  static void RegisterExporter(const Core::Type& type, ExporterFunc exporter);
  static void UnRegisterExporters();

  /// Converts JSON scalars of TJson into TValue targets with `importer`, a callable from `const TJson&` to TValue,
  /// from now on, in place of an earlier one.
  template <class TJson, class TValue, class F>
  static void RegisterImporter(F importer) {
    RegisterImporter(Core::Type::Of<TJson>(), Core::Type::Of<TValue>(),
                     ImporterFunc([importer](const Core::Any& value) -> Core::Any {
                       return Core::Any(TValue(importer(value.Get<TJson>())));
                     }));
  }
  static void RegisterImporter(const Core::Type& json, const Core::Type& value, ImporterFunc importer);
  static void UnRegisterImporters();

  /// The members written for a type, in order; built once per type.
  static const std::vector<PropertyMetadata>& TypeProperties(const Core::Type& type);
  /// Whether a member carries a mark that keeps it out of JSON.
  static bool CheckIgnore(const Core::MemberInfo& member);

 private:
  static void RequireNullable(const Core::Type& type);
};

}  // namespace Zyn::Data::Json
