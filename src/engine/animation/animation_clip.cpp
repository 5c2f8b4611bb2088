/*
 * Stores keyframe curves and writes their values at a given time into an object tree.
 * SampleAnimation builds a PropertyBinding for each curve that has keys; the binding turns the
 * path and property texts into a target, a kind and an axis, channel or member, and Write then
 * switches on that kind. A binding that finds nothing keeps the kind None and is skipped. The
 * Describe functions give reflection the names of the stored fields.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "core/any.h"
#include "core/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

// Path and property together are the key, so a clip built through here holds one curve for each
// pair, and a replaced curve keeps its place in the list.
void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
  for (ClipCurve& existing : curves) {
    if (existing.path == path && existing.property == property) {
      existing.curve = std::move(curve);
      return;
    }
  }
  curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  events.push_back(std::move(event));
  // The stable sort leaves events with equal times in the order they were added, which is also the
  // order in which they are sent.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::Length() const {
  float length = length_;
  // A curve's Length is its number of keys, not seconds, and the test keeps back() off an empty
  // list. With a set length of 1 and a last key at 2.5 the result is 2.5; with a set length of 3
  // it is 3.
  for (const ClipCurve& c : curves)
    if (c.curve.Length() > 0) length = std::max(length, c.curve.Keys().back().time);
  return length;
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  for (const ClipCurve& c : curves) {
    if (c.curve.Length() == 0) continue;
    // Resolved afresh on each call, so children or components added or removed since the last
    // sample are taken into account.
    PropertyBinding binding(root, c.path, c.property);
    if (binding.Valid()) binding.Write(c.curve.Evaluate(time));
  }
}

// Tries the forms in turn: a transform axis, the active flag, a material value, then a component's
// member. The kind is set only once the target is known, so each early return leaves the binding
// invalid.
PropertyBinding::PropertyBinding(SceneObject& root, const std::string& path, const std::string& property) {
  Transform* transform = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
  if (!transform) return;
  SceneObject& object = transform->Owner();
  auto axisOf = [](char c) { return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1; };
  auto vectorProperty = [&](const char* prefix, Kind kind) {
    const std::string p = prefix;
    // Accepts exactly the prefix, a dot and one letter: localScale.y has 12 characters, 10 for the
    // prefix and 2 for the rest, and gives axis 1.
    if (property.size() == p.size() + 2 && property.starts_with(p) && property[p.size()] == '.') {
      const int axis = axisOf(property.back());
      if (axis < 0) return false;
      kind_ = kind;
      axis_ = axis;
      target_ = transform;
      return true;
    }
    return false;
  };
  if (vectorProperty("localPosition", Kind::Position) || vectorProperty("localEulerAngles", Kind::Euler) ||
      vectorProperty("localScale", Kind::Scale))
    return;
  if (property == "active") {
    kind_ = Kind::Active;
    target_ = &object;
    return;
  }
  if (property.starts_with("material.")) {
    Renderer* renderer = object.GetComponent<Renderer>();
    if (!renderer) return;
    std::string name = property.substr(9);
    const size_t dot = name.rfind('.');
    // A channel is a single letter after the last dot. In material._Color.a the remaining name
    // _Color.a has 8 characters with the dot at 6, so the channel is split off; other endings stay
    // part of the name and the value is a plain float.
    if (dot != std::string::npos && dot + 2 == name.size()) {
      static const std::string channels = "rgbaxyzw";
      const size_t found = channels.find(name.back());
      if (found != std::string::npos) {
        // The two spellings share their numbers: a is at 3 and w at 7, and both give channel 3.
        channel_ = int(found % 4);
        name = name.substr(0, dot);
      }
    }
    kind_ = Kind::Material;
    target_ = renderer;
    name_ = name;
    return;
  }
  const size_t dot = property.find('.');
  if (dot == std::string::npos) return;
  const Type* type = Type::Find(property.substr(0, dot));
  if (!type) return;
  const std::string member = property.substr(dot + 1);
  // The first component of the class, or of one derived from it, decides. If it lacks the member,
  // the binding stays invalid and later components are not tried.
  for (const auto& component : object.Components()) {
    if (!type->IsAssignableFrom(component->GetType())) continue;
    if (const FieldInfo* field = component->GetType().FindField(member)) {
      // Stored as a MemberInfo pointer before it becomes void, so the way back must also go
      // through MemberInfo; casting the void pointer straight to FieldInfo or PropertyInfo could
      // give a wrong address.
      member_ = static_cast<const MemberInfo*>(field);
      isField_ = true;
    } else if (const PropertyInfo* info = component->GetType().FindProperty(member); info && info->CanWrite()) {
      // Writable properties only, as Write calls the setter without asking again.
      member_ = static_cast<const MemberInfo*>(info);
    } else {
      return;
    }
    kind_ = Kind::Member;
    target_ = component.get();
    return;
  }
}

namespace {

/// The object as the class that declares `member`, as reflection's accessors take it.
void* Instance(Object& object, const MemberInfo& member) {
  // The cast to void gives the address of the complete object, which matches GetType(); Upcast
  // then moves from there to the part that declares the member. The plain Object pointer could
  // differ from that address.
  return object.GetType().Upcast(dynamic_cast<void*>(&object), member.DeclaringType());
}

// Flags read as 1 or 0, in line with the 0.5 threshold for writing them. A value of another type
// reads as 0.
float FromAny(const Any& value) {
  if (const float* f = value.TryGet<float>()) return *f;
  if (const int* i = value.TryGet<int>()) return float(*i);
  if (const bool* b = value.TryGet<bool>()) return *b ? 1.f : 0.f;
  if (const double* d = value.TryGet<double>()) return float(*d);
  return 0;
}

// Turns the curve's float into the member's own type. Whole numbers are rounded, not cut off, so
// 2.7 becomes 3; a flag is on above 0.5, so exactly 0.5 is off.
Any LikeAny(const Type& type, float value) {
  switch (type.Kind()) {
    case TypeKind::Int32: return Any(int(std::lround(value)));
    case TypeKind::Boolean: return Any(value > 0.5f);
    case TypeKind::Double: return Any(double(value));
    default: return Any(value);
  }
}

}  // namespace

float PropertyBinding::Read() const {
  // The target is held by reference and looked up on each call; once it is gone, Read gives 0 and
  // Write does nothing.
  Object* target = target_.Get();
  if (!target) return 0;
  switch (kind_) {
    case Kind::Position: return static_cast<Transform*>(target)->LocalPosition()[axis_];
    case Kind::Euler: return static_cast<Transform*>(target)->LocalEulerAngles()[axis_];
    case Kind::Scale: return static_cast<Transform*>(target)->LocalScale()[axis_];
    case Kind::Active: return static_cast<SceneObject*>(target)->ActiveSelf() ? 1.f : 0.f;
    case Kind::Material: {
      auto* renderer = static_cast<Renderer*>(target);
      MaterialPropertyBlock block;
      renderer->GetPropertyBlock(block);
      // An override in the property block hides the material's value, so it is asked first. The
      // shared material answers only for names the block does not have.
      if (block.HasProperty(name_)) {
        return channel_ < 0 ? block.GetFloat(name_) : block.GetVector(name_)[channel_];
      }
      const auto material = renderer->SharedMaterial();
      if (!material) return 0;
      return channel_ < 0 ? material->GetFloat(name_) : material->GetVector(name_)[channel_];
    }
    case Kind::Member: {
      void* instance = Instance(*target, *static_cast<const MemberInfo*>(member_));
      if (isField_)
        return FromAny(static_cast<const FieldInfo*>(static_cast<const MemberInfo*>(member_))->GetValue(instance));
      const auto* info = static_cast<const PropertyInfo*>(static_cast<const MemberInfo*>(member_));
      // Binding asks only that a property can be written, so one without a getter reads as 0.
      return info->CanRead() ? FromAny(info->GetValue(instance)) : 0.f;
    }
    case Kind::None: break;
  }
  return 0;
}

void PropertyBinding::Write(float value) const {
  Object* target = target_.Get();
  if (!target) return;
  switch (kind_) {
    case Kind::Position: {
      auto* t = static_cast<Transform*>(target);
      // A curve drives a single axis, so the vector is read, changed in one place and set again;
      // the other two keep what they had, including what earlier curves of the same sample wrote.
      Vector3 v = t->LocalPosition();
      v[axis_] = value;
      t->SetLocalPosition(v);
      break;
    }
    case Kind::Euler: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->LocalEulerAngles();
      v[axis_] = value;
      t->SetLocalEulerAngles(v);
      break;
    }
    case Kind::Scale: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->LocalScale();
      v[axis_] = value;
      t->SetLocalScale(v);
      break;
    }
    case Kind::Active: static_cast<SceneObject*>(target)->SetActive(value > 0.5f); break;
    case Kind::Material: {
      auto* renderer = static_cast<Renderer*>(target);
      MaterialPropertyBlock block;
      // Starts from the renderer's current block, because setting a new one with this value alone
      // would lose the overrides that other curves made.
      renderer->GetPropertyBlock(block);
      if (channel_ < 0) {
        block.SetFloat(name_, value);
      } else {
        // The channels this curve does not drive come from the block, else from the shared
        // material, else they are 0. For a material colour of 1, 1, 1, 1, writing 0.25 to channel
        // 3 gives 1, 1, 1, 0.25, and a later curve for another channel builds on that.
        Vector4 v = block.HasProperty(name_) ? block.GetVector(name_) : Vector4{};
        if (!block.HasProperty(name_)) {
          if (const auto material = renderer->SharedMaterial()) v = material->GetVector(name_);
        }
        v[channel_] = value;
        // The name alone chooses the setter: one that contains Color is set as a colour, the rest
        // as vectors.
        const bool colour = name_.find("Color") != std::string::npos;
        colour ? block.SetColor(name_, {v.x, v.y, v.z, v.w}) : block.SetVector(name_, v);
      }
      renderer->SetPropertyBlock(block);
      break;
    }
    case Kind::Member: {
      // The instance is worked out from the live target on each write and goes with the member's
      // declaring class, which can be a base of the component's class.
      void* instance = Instance(*target, *static_cast<const MemberInfo*>(member_));
      if (isField_) {
        const auto* field = static_cast<const FieldInfo*>(static_cast<const MemberInfo*>(member_));
        field->SetValue(instance, LikeAny(field->FieldType(), value));
      } else {
        const auto* info = static_cast<const PropertyInfo*>(static_cast<const MemberInfo*>(member_));
        info->SetValue(instance, LikeAny(info->PropertyType(), value));
      }
      break;
    }
    case Kind::None: break;
  }
}

void Describe(TypeBuilder<ClipCurve>& type) {
  type.Name("ClipCurve", "Engine")
      .Module("Engine")
      .Field("path", &ClipCurve::path)
      .Field("property", &ClipCurve::property)
      .Field("curve", &ClipCurve::curve);
}

void Describe(TypeBuilder<AnimationEvent>& type) {
  type.Name("AnimationEvent", "Engine")
      .Module("Engine")
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("intParameter", &AnimationEvent::intParameter);
}

// The length goes through its accessors, so reading it back can give more than was set when a key
// lies later.
void Describe(TypeBuilder<AnimationClip>& type) {
  type.Name("AnimationClip", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events)
      .Property("length", &AnimationClip::Length, &AnimationClip::SetLength);
}

}  // namespace Engine
