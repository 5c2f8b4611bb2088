#pragma once

#include <string_view>
#include <vector>

#include "storage/json/j_token.h"

namespace Zyn::Data::Json {

/// A node with member nodes: JObject or JArray.
class JCollection : public JToken {
 public:
  int Count() const override = 0;
  /// The member nodes in enumeration order.
  virtual std::vector<JTokenPtr> Members() const = 0;
  /// Splits the path at every "." (empty parts count) and looks each part up by name in turn.
  JTokenPtr Get(std::string_view path) const override;

  std::shared_ptr<JCollection> AsCollection() const override { return Self<JCollection>(); }
  std::shared_ptr<JCollection> GetCollection() const override { return Self<JCollection>(); }
  using JToken::OptCollection;
  std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection>) const override {
    return Self<JCollection>();
  }
  /// Only the same node.
  bool Equals(const JToken& other) const override { return this == &other; }
  size_t Hash() const override { return std::hash<const void*>()(this); }
  REFLECT(JCollection);

 protected:
  explicit JCollection(JType type) : JToken(type) {}
};

}  // namespace Zyn::Data::Json
