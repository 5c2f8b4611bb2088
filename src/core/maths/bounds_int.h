#pragma once

#include <string>

#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"

namespace Core {

/// An axis-aligned box of ints: a corner `position` and a `size`, either of which may be negative per axis; the
/// minimum and maximum read through the signs. A box holds the cells from its minimum (included) to its maximum
/// (excluded). Sums wrap around on overflow. Comparison is exact.
struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  /// The cells of a box, x fastest, then y, then z, each from the minimum up to the maximum minus one.
  class Positions {
   public:
    class Iterator {
     public:
      using value_type = Vector3Int;
      using difference_type = long long;

      Vector3Int operator*() const { return current_; }
      Iterator& operator++();
      Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const Iterator& other) const {
        return done_ == other.done_ && (done_ || current_ == other.current_);
      }

     private:
      friend class Positions;
      Vector3Int min_, max_, current_;
      bool done_ = true;
    };

    Iterator begin() const;
    Iterator end() const { return {}; }

   private:
    friend struct BoundsInt;
    Vector3Int min_, max_;
  };

  constexpr Vector3Int Min() const {
    const Vector3Int end = position + size;
    return Vector3Int::Min(position, end);
  }
  constexpr Vector3Int Max() const {
    const Vector3Int end = position + size;
    return Vector3Int::Max(position, end);
  }
  constexpr Vector3 Center() const {
    return {static_cast<float>(position.x) + static_cast<float>(size.x) / 2.f,
            static_cast<float>(position.y) + static_cast<float>(size.y) / 2.f,
            static_cast<float>(position.z) + static_cast<float>(size.z) / 2.f};
  }
  constexpr void SetMinMax(Vector3Int min, Vector3Int max) {
    position = min;
    size = max - min;
  }

  /// Whether the cell lies inside: minimum included, maximum excluded.
  constexpr bool Contains(Vector3Int cell) const {
    const Vector3Int min = Min(), max = Max();
    return cell.x >= min.x && cell.y >= min.y && cell.z >= min.z && cell.x < max.x && cell.y < max.y && cell.z < max.z;
  }
  /// Shrinks this box to the part inside `bounds`.
  void ClampToBounds(BoundsInt bounds);
  Positions AllPositionsWithin() const;
  /// "Position: (0, 0, 0), Size: (1, 1, 1)".
  std::string ToString() const;
};

constexpr bool operator==(BoundsInt a, BoundsInt b) { return a.position == b.position && a.size == b.size; }

}  // namespace Core
