#pragma once

#include <memory>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/json/j_collection.h"

namespace Zyn::Data::Json {

/// A JSON array. Storing a node here leaves its Name alone.
class JArray final : public JCollection {
 public:
  JArray() : JCollection(JType::Array) {}
  /// An array of `Create(element)` for each element.
  template <std::ranges::input_range R>
  explicit JArray(const R& values) : JArray() {
    AddRange(values);
  }

  /// The array of the text, or null when the text is empty or its value is an object; reader errors pass through.
  static std::shared_ptr<JArray> Parse(std::string_view json);
  /// The array of the text, or a new empty one; never fails.
  static std::shared_ptr<JArray> OptParse(std::string_view json);
  static std::shared_ptr<JArray> OptParse(std::string_view json, std::shared_ptr<JArray> defaultValue);

  /// Positions outside 0 <= index < Count raise JIndexOutOfRangeException.
  JTokenPtr operator[](int index) const override;
  void Set(int index, JTokenPtr value) override;
  /// A name that reads as a 32-bit integer (blanks and a sign allowed) stands for its position.
  JTokenPtr operator[](std::string_view name) const override;
  void Set(std::string_view name, JTokenPtr value) override;

  /// Appends; a null node becomes a JNull.
  void Add(JTokenPtr item) { List.push_back(item ? std::move(item) : NullNode()); }
  template <std::ranges::input_range R>
  void AddRange(const R& values) {
    for (const auto& value : values) List.push_back(Create(Core::Any(value)));
  }
  /// Inserts before `index` (0 to Count, else ArgumentOutOfRangeError).
  void Insert(int index, JTokenPtr item);
  /// Removes the first element equal to `item`; whether there was one.
  bool Remove(const JTokenPtr& item);
  /// ArgumentOutOfRangeError outside 0 <= index < Count.
  void RemoveAt(int index);
  void Clear() { List.clear(); }
  int Count() const override { return static_cast<int>(List.size()); }
  /// The position of the first element equal to `item`, or -1.
  int IndexOf(const JTokenPtr& item) const;
  bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
  /// Null when the array is empty.
  JTokenPtr First() const { return List.empty() ? nullptr : List.front(); }
  JTokenPtr Last() const { return List.empty() ? nullptr : List.back(); }
  auto begin() const { return List.begin(); }
  auto end() const { return List.end(); }
  std::vector<JTokenPtr> Members() const override { return List; }

  std::shared_ptr<JArray> AsArray() const override { return Self<JArray>(); }
  std::shared_ptr<JArray> GetArray() const override { return Self<JArray>(); }
  using JToken::OptArray;
  std::shared_ptr<JArray> OptArray(std::shared_ptr<JArray>) const override { return Self<JArray>(); }

  void Write(JsonWriter& writer) const override;

  /// An array of `convert(element)` for each element of `list`.
  template <class T, class Convert>
  static std::shared_ptr<JArray> From(const std::vector<T>& list, Convert convert) {
    auto array = std::make_shared<JArray>();
    for (const T& element : list) array->Add(convert(element));
    return array;
  }
  /// `convert(node)` for each element.
  template <class T, class Convert>
  std::vector<T> ToList(Convert convert) const {
    std::vector<T> list;
    list.reserve(List.size());
    for (const JTokenPtr& node : List) list.push_back(convert(node));
    return list;
  }

  std::vector<JTokenPtr> List;
  REFLECT(JArray);

 private:
  static JTokenPtr NullNode();
  void CheckIndex(int index) const;
};

}  // namespace Zyn::Data::Json
