/*
 * Forward-declares the Core types so that headers can name them by pointer or reference without
 * including their definitions.
 */
#pragma once

#include <functional>

namespace Core {

class Any;
class Object;
class Type;
template <class T>
class Ref;
template <class Signature>
class Delegate;
// The default for Hash is given here; C++ forbids repeating a default template argument in the
// later definition.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap;

class AnimationCurve;
class DateTime;
class Decimal;
class FormatArg;
class Gradient;
class Group;
class Guid;
class Match;
class Regex;
class TimeSpan;

struct Bounds;
struct BoundsInt;
struct Color;
struct Color32;
struct GradientAlphaKey;
struct GradientColorKey;
struct Keyframe;
struct Matrix4x4;
struct NumberFormat;
struct Plane;
struct Quaternion;
struct Ray;
struct Rect;
struct RectInt;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector3Int;
struct Vector4;

}  // namespace Core
