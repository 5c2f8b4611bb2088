/*
 * Builds, combines, inverts and prints 4x4 matrices held as sixteen named floats. The table
 * kFields ties the position column * 4 + row to a field; the public indexers check their arguments
 * before using it, while loops with fixed bounds may read it directly. Translate, Rotate, Scale
 * and LookAt all go through TRS, which shares RotationBasis with InverseTRS. Inverse and
 * Determinant copy the fields into a glm double matrix and narrow the outcome to float at the end.
 */
#include "core/maths/matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "core/errors.h"
#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

// The multiplication copies the fields as one array of 16 floats.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

/// The fields in column-major order; indexing goes through this table rather than pointer arithmetic.
constexpr float Matrix4x4::*kFields[16] = {&Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
                                           &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
                                           &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
                                           &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Row 1 of column 2 gives 9, the slot of m12. Row and column are checked separately because a bad
// pair can still give an index within 0..15: row 5 of column 0 would land on m11.
int CheckedIndex(int row, int column) {
  if (row < 0 || row > 3) ThrowIndexOutOfRange(row, 4);
  if (column < 0 || column > 3) ThrowIndexOutOfRange(column, 4);
  return column * 4 + row;
}

/// The rotation part of a unit quaternion, as rows r[row][column].
struct Basis {
  float r[3][3];
};

// Uses the doubled products of the components, which give a pure rotation only for a unit
// quaternion; the length is not checked here. A quarter turn about z has z = w = 0.7071, so zz and
// wz are both 1 and the rows come out as (0, -1, 0), (1, 0, 0), (0, 0, 1), taking x to y.
Basis RotationBasis(Quaternion q) {
  const float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {
      {{1.f - (yy + zz), xy - wz, xz + wy}, {xy + wz, 1.f - (xx + zz), yz - wx}, {xz - wy, yz + wx, 1.f - (xx + yy)}}};
}

}  // namespace

float Matrix4x4::operator[](int index) const {
  if (index < 0 || index > 15) ThrowIndexOutOfRange(index, 16);
  return this->*kFields[index];
}

float& Matrix4x4::operator[](int index) {
  if (index < 0 || index > 15) ThrowIndexOutOfRange(index, 16);
  return this->*kFields[index];
}

float Matrix4x4::operator()(int row, int column) const { return this->*kFields[CheckedIndex(row, column)]; }
float& Matrix4x4::operator()(int row, int column) { return this->*kFields[CheckedIndex(row, column)]; }

Vector4 Matrix4x4::GetColumn(int index) const {
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

// A bad index throws on the first element, before anything is written, so the matrix is left
// unchanged. SetRow behaves the same way.
void Matrix4x4::SetColumn(int index, Vector4 column) {
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::Inverse() const {
  glm::dmat4 source;
  for (int column = 0; column < 4; ++column) {
    // glm indexes the column first, matching the order of the table.
    for (int row = 0; row < 4; ++row) source[column][row] = this->*kFields[column * 4 + row];
  }
  const double determinant = glm::determinant(source);
  // Four float factors reach only about 1e154, well within a double, so a determinant that is not
  // finite comes from elements that were not finite already. The test for 0 is exact, so a tiny
  // determinant still goes on to be inverted.
  if (determinant == 0.0 || !std::isfinite(determinant)) return zero;
  const glm::dmat4 inverse = glm::inverse(source);
  Matrix4x4 result;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      const float value = static_cast<float>(inverse[column][row]);
      // A nearly singular matrix can still overflow a float.
      if (!std::isfinite(value)) return zero;
      result.*kFields[column * 4 + row] = value;
    }
  }
  return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
  }
  return result;
}

// A result of 0 does not prove that Inverse gives the zero matrix. A uniform scale of 1e-16 has
// the determinant 1e-48, too small for a float, yet Inverse tests the double and returns finite
// elements of 1e16.
float Matrix4x4::Determinant() const {
  glm::dmat4 source;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) source[column][row] = this->*kFields[column * 4 + row];
  }
  return static_cast<float>(glm::determinant(source));
}

// Compares each element exactly, unlike ==, so a matrix that has drifted slightly through
// multiplication is no longer the identity here.
bool Matrix4x4::IsIdentity() const {
  for (int index = 0; index < 16; ++index) {
    if (this->*kFields[index] != identity.*kFields[index]) return false;
  }
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector3 affine = MultiplyPoint3x4(point);
  // The bottom row gives the divisor. For a Perspective matrix it is -z, so a point 10 units in
  // front of the camera is divided by 10; for an affine matrix it is 1.
  const float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
  return w != 0.f ? affine / w : affine;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  return {m00 * point.x + m01 * point.y + m02 * point.z + m03, m10 * point.x + m11 * point.y + m12 * point.z + m13,
          m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
  return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
          m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Quaternion Matrix4x4::Rotation() const {
  // The first column is not read, so a mirrored x axis leaves no trace in the result.
  return Quaternion::LookRotation(Vector3{m02, m12, m22}, Vector3{m01, m11, m21});
}

Vector3 Matrix4x4::LossyScale() const {
  return {Vector3{m00, m10, m20}.Magnitude(), Vector3{m01, m11, m21}.Magnitude(), Vector3{m02, m12, m22}.Magnitude()};
}

std::string Matrix4x4::ToString(int decimals) const {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      FixedText::AppendFixed(text, (*this)(row, column), decimals);
      // The last row ends with a newline too.
      text += column < 3 ? '\t' : '\n';
    }
  }
  return text;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Basis basis = RotationBasis(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  Matrix4x4 result;
  for (int row = 0; row < 3; ++row) {
    // Scaling the columns, not the rows, applies the scale along the object's own axes before the
    // rotation. The bottom row keeps the zeros of the default matrix until m33 is set.
    for (int column = 0; column < 3; ++column) result(row, column) = basis.r[row][column] * s[column];
  }
  result.m03 = position.x;
  result.m13 = position.y;
  result.m23 = position.z;
  result.m33 = 1.f;
  return result;
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Basis basis = RotationBasis(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  Matrix4x4 result;
  // Inverse scale times the transposed rotation; a flattened axis stays flat instead of becoming infinite.
  for (int row = 0; row < 3; ++row) {
    const float inverseScale = s[row] != 0.f ? 1.f / s[row] : 0.f;
    // The swapped indices read the transpose, which inverts a rotation. The scale goes by row here
    // because it has to act after the rotation is undone.
    for (int column = 0; column < 3; ++column) result(row, column) = basis.r[column][row] * inverseScale;
  }
  // The inverse must take `position` to the origin, so its translation is the negated image of
  // `position` under the finished 3x3 part; this cannot move above the loop. For position (2, 0,
  // 0), scale 2 and no rotation, m00 is 0.5 and m03 is -1: x = 4 goes back to 1, which TRS takes
  // to 4.
  const Vector3 moved = result.MultiplyVector(position);
  result.m03 = -moved.x;
  result.m13 = -moved.y;
  result.m23 = -moved.z;
  result.m33 = 1.f;
  return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::identity, Vector3::one); }
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

// Maps the object's space to the world; a view matrix would go the other way.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// The -1 in m32 makes w the distance in front of the camera, so the divide shrinks far things.
// With planes at 1 and 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3
// = 1. The aspect must not be 0 and the two planes must differ.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  const float focal = 1.f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 result;
  result.m00 = focal / aspect;
  result.m11 = focal;
  result.m22 = (zFar + zNear) / (zNear - zFar);
  result.m23 = 2.f * zFar * zNear / (zNear - zFar);
  result.m32 = -1.f;
  return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 result;
  result.m00 = 2.f / (right - left);
  result.m11 = 2.f / (top - bottom);
  result.m22 = -2.f / (zFar - zNear);
  result.m03 = -(right + left) / (right - left);
  result.m13 = -(top + bottom) / (top - bottom);
  result.m23 = -(zFar + zNear) / (zFar - zNear);
  result.m33 = 1.f;
  return result;
}

// The product applies `b` first, then `a`. Plain arrays stand in for the named fields so that the
// loops can compute their indices; the size assertion above is what makes the copies valid.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  float left[16], right[16], product[16];
  std::memcpy(left, &a, sizeof left);
  std::memcpy(right, &b, sizeof right);
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) sum += left[k * 4 + row] * right[column * 4 + k];
      product[column * 4 + row] = sum;
    }
  }
  Matrix4x4 result;
  std::memcpy(&result, product, sizeof product);
  return result;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int column = 0; column < 4; ++column) {
    if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
  }
  return true;
}

}  // namespace Core
