#pragma once

#include <string>

#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "core/maths/vector4.h"

namespace Core {

/// A 4x4 float matrix for column vectors (`m * v`), stored column by column: mRC is row R of column C, and the fields
/// run m00, m10, m20, m30, m01, ... The translation of an affine transform is the last column.
///
/// No operation yields NaN from finite input: the inverse of a singular matrix (a scale of 0, say) is the zero matrix,
/// and InverseTRS inverts a scale of 0 as 0. `==` compares the columns as Vector4 (approximately).
struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  /// Element `index` in column-major order (0..15); others throw IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);
  /// Element at `row` and `column` (0..3 each); others throw IndexOutOfRangeError.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  /// The inverse, or the zero matrix when there is none.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  bool IsIdentity() const;

  /// The point transformed with the projective divide (skipped when w comes out 0).
  Vector3 MultiplyPoint(Vector3 point) const;
  /// The point transformed by the upper 3x4 part, for affine matrices (faster; no divide).
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  /// The direction transformed by the upper-left 3x3 part (no translation).
  Vector3 MultiplyVector(Vector3 vector) const;

  /// The translation (the last column).
  constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }
  /// The rotation of an affine transform, as looking along its third column with its second as up.
  Quaternion Rotation() const;
  /// The lengths of the first three columns: the scale of a TRS matrix, with signs lost.
  Vector3 LossyScale() const;
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
  /// Rows separated by newlines, columns by tabs, `decimals` digits (invariant).
  std::string ToString(int decimals = 5) const;

  /// Translate * Rotate * Scale: scales, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// The inverse of TRS(position, rotation, scale), taking 1/0 as 0 for a zero scale, so it stays finite.
  static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  /// The transform of an object at `from` that looks at `to`, with `up` as up.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
  /// Projections into the clip cube -1..1 of the drawing API, for a camera that looks along its -z.
  /// `fieldOfView` is vertical, in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace Core
