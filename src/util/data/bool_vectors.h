/*
 * Small value types whose flags all start false, with queries over the flags and memberwise
 * equality.
 */
#pragma once

// Vectors of two, three and four flags.

namespace Zyn::Data {

struct Bool2 {
  bool X = false;
  bool Y = false;

  // The queries pair up as opposites: AnyFalse is the negation of AllTrue, and AllFalse of
  // AnyTrue. A mixed vector such as (true, false) therefore answers true to both Any queries and
  // false to both All queries.
  bool AnyTrue() const { return X || Y; }
  bool AllTrue() const { return X && Y; }
  bool AnyFalse() const { return !X || !Y; }
  bool AllFalse() const { return !X && !Y; }
  friend bool operator==(const Bool2&, const Bool2&) = default;
};

struct Bool3 {
  bool X = false;
  bool Y = false;
  bool Z = false;

  bool AnyTrue() const { return X || Y || Z; }
  bool AllTrue() const { return X && Y && Z; }
  bool AnyFalse() const { return !X || !Y || !Z; }
  bool AllFalse() const { return !X && !Y && !Z; }
  friend bool operator==(const Bool3&, const Bool3&) = default;
};

struct Bool4 {
  bool X = false;
  bool Y = false;
  bool Z = false;
  bool W = false;

  bool AnyTrue() const { return X || Y || Z || W; }
  bool AllTrue() const { return X && Y && Z && W; }
  bool AnyFalse() const { return !X || !Y || !Z || !W; }
  bool AllFalse() const { return !X && !Y && !Z && !W; }
  friend bool operator==(const Bool4&, const Bool4&) = default;
};

}  // namespace Zyn::Data
