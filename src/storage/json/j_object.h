#pragma once

#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/ordered_map.h"
#include "storage/json/j_collection.h"

namespace Zyn::Data::Json {

/// A JSON object: member nodes by exact name, enumerated in the order names were first added (a replaced member
/// keeps its place; a removed one's place is not reused).
class JObject final : public JCollection {
 public:
  using Map = Core::OrderedMap<std::string, JTokenPtr>;

  /// Enumerates the member nodes, not their names.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JTokenPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const JTokenPtr*;
    using reference = const JTokenPtr&;
    Iterator() = default;
    explicit Iterator(Map::const_iterator at) : at_(at) {}
    reference operator*() const { return at_->second; }
    pointer operator->() const { return &at_->second; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    Map::const_iterator at_;
  };

  JObject() : JCollection(JType::Object) {}

  /// The object of the text, or null when the text is empty or its value is an array; reader errors pass through.
  static std::shared_ptr<JObject> Parse(std::string_view json);
  /// The object of the text, or a new empty one; never fails.
  static std::shared_ptr<JObject> OptParse(std::string_view json);
  /// The object of the text, or `defaultValue`.
  static std::shared_ptr<JObject> OptParse(std::string_view json, std::shared_ptr<JObject> defaultValue);

  /// The member, or a new JNone with the name (which is not stored).
  JTokenPtr operator[](std::string_view name) const override;
  /// The member named by the position's digits.
  JTokenPtr operator[](int index) const override;
  /// Adds the member or replaces its node in place, and sets the node's Name; a null node becomes a JNull.
  void Set(std::string_view name, JTokenPtr value) override;
  void Set(int index, JTokenPtr value) override;
  /// The same as Set: an existing member is replaced.
  void Add(std::string_view name, JTokenPtr value) { Set(name, std::move(value)); }
  void Remove(std::string_view name) { Dict.Remove(std::string(name)); }
  int Count() const override { return static_cast<int>(Dict.Size()); }
  /// The member names in enumeration order, as a live view.
  auto Keys() const { return std::views::keys(Dict); }
  Iterator begin() const { return Iterator(Dict.begin()); }
  Iterator end() const { return Iterator(Dict.end()); }
  std::vector<JTokenPtr> Members() const override;

  std::shared_ptr<JObject> AsObject() const override { return Self<JObject>(); }
  std::shared_ptr<JObject> GetObject() const override { return Self<JObject>(); }
  using JToken::OptObject;
  std::shared_ptr<JObject> OptObject(std::shared_ptr<JObject>) const override { return Self<JObject>(); }

  /// Each member under its name in the map, whatever the node's Name says.
  void Write(JsonWriter& writer) const override;

  Map Dict;
  REFLECT(JObject);
};

}  // namespace Zyn::Data::Json
