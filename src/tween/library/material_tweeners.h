#pragma once

// Shader-property tweeners. The material group writes into a material itself, so every renderer that shares it
// changes. The renderer group reaches one material slot of a renderer through its `MaterialData`, which sends each
// write to a property block of that slot (Property mode: the materials stay untouched), to the renderer's own material
// copies (Instance) or to its shared materials (Shared). Reads never look into the block: Property mode reads the
// material the slot draws, Instance mode the renderer's own copy, Shared mode the shared material. Texture tiling and
// offset live in the vector "<texture>_ST" (x, y tiling; z, w offset).

#include <string>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tween/engine/fluent.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

enum class TweenMaterialMode { Property = 0, Instance = 1, Shared = 2 };
REFLECT_ENUM(TweenMaterialMode, Property, Instance, Shared);

/// Where a renderer-group tweener reads and writes. A negative Index, no renderer or an unlisted mode make reads give
/// zero and writes do nothing; an Index past the renderer's slots fails.
class TweenMaterialData {
 public:
  TweenMaterialMode Mode = TweenMaterialMode::Property;
  int Index = -1;
  std::string Property;
  /// The renderer seen by the last `Cache`.
  Ref<Engine::Renderer> Renderer;

  /// Remembers the renderer (nothing when it is the one already held). A null renderer is remembered too: reads then
  /// give zero and writes do nothing.
  void Cache(Engine::Renderer* renderer);
  float GetFloat() const;
  Color GetColor() const;
  Vector4 GetVector() const;
  /// A Property-mode write starts from the slot's current block, so the slot keeps its other overrides.
  void SetFloat(float value);
  void SetColor(const Color& value);
  void SetVector(const Vector4& value);
  /// Mode Property, Index -1, Property empty, the block emptied; the renderer stays.
  void Reset();

 private:
  const Engine::Material* Read() const;
  Engine::Material* Write();
  bool Usable() const;
  template <class Apply>
  void Store(Apply&& apply);
  // Reused for every write, so that a warm tweener allocates nothing.
  Engine::MaterialPropertyBlock block_;

 public:
  REFLECT(TweenMaterialData);
};

/// A material-group tweener: the material is the target, `Property` the shader property (kept through Reset).
template <class Self, class Kind>
class MaterialTweener : public Fluent<Self, Kind, Engine::Material> {
 public:
  std::string Property;
  Self& SetPropertyName(std::string name) {
    Property = std::move(name);
    return this->self();
  }
};

/// A renderer-group tweener: the renderer is the target, the slot and property in `MaterialData`.
template <class Self, class Kind>
class RendererMaterialTweener : public Fluent<Self, Kind, Engine::Renderer> {
 public:
  TweenMaterialData MaterialData;
  Self& SetMaterialMode(TweenMaterialMode mode) { return MaterialData.Mode = mode, this->self(); }
  Self& SetMaterialIndex(int index) { return MaterialData.Index = index, this->self(); }
  Self& SetPropertyName(std::string name) { return MaterialData.Property = std::move(name), this->self(); }
  void Reset() override {
    Kind::Reset();
    MaterialData.Reset();
  }

 protected:
  TweenMaterialData& Data() const {
    auto& data = const_cast<TweenMaterialData&>(MaterialData);
    // Without a live renderer (never set, destroyed, or right after Reset) the data holds none and stays inert.
    data.Cache(static_cast<Engine::Renderer*>(this->TargetObject()));
    return data;
  }
};

#define MOVRA_MATERIAL_TWEENER(Class, Group, Kind)        \
  class Class final : public Group<Class, Kind> {         \
   public:                                                \
    Kind::ValueType Value() const override;               \
    void SetValue(const Kind::ValueType& value) override; \
    REFLECT(Class);                                       \
  }
MOVRA_MATERIAL_TWEENER(TweenMaterialFloat, MaterialTweener, TweenValueFloat);
/// A write keeps the colour's red, green and blue.
MOVRA_MATERIAL_TWEENER(TweenMaterialAlpha, MaterialTweener, TweenValueFloat);
MOVRA_MATERIAL_TWEENER(TweenMaterialColor, MaterialTweener, TweenValueColor);
MOVRA_MATERIAL_TWEENER(TweenMaterialVector4, MaterialTweener, TweenValueVector4);
MOVRA_MATERIAL_TWEENER(TweenMaterialOffset, MaterialTweener, TweenValueVector2);
MOVRA_MATERIAL_TWEENER(TweenMaterialTilling, MaterialTweener, TweenValueVector2);
MOVRA_MATERIAL_TWEENER(TweenMaterialPropertyFloat, RendererMaterialTweener, TweenValueFloat);
/// A write keeps the red, green and blue read from the material, even in Property mode.
MOVRA_MATERIAL_TWEENER(TweenMaterialPropertyAlpha, RendererMaterialTweener, TweenValueFloat);
MOVRA_MATERIAL_TWEENER(TweenMaterialPropertyColor, RendererMaterialTweener, TweenValueColor);
MOVRA_MATERIAL_TWEENER(TweenMaterialPropertyVector4, RendererMaterialTweener, TweenValueVector4);
#undef MOVRA_MATERIAL_TWEENER

/// A texture's tiling-and-offset vector; Reset runs tiling (1, 1) with the offset from (0, 0) to (1, 1).
class TweenMaterialPropertyTexture final
    : public RendererMaterialTweener<TweenMaterialPropertyTexture, TweenValueVector4> {
 public:
  Vector4 Value() const override;
  void SetValue(const Vector4& value) override;
  void Reset() override;
  REFLECT(TweenMaterialPropertyTexture);
};

/// Blends the target material from Start to End (every colour and float property) by the stored value.
class TweenMaterial final : public Fluent<TweenMaterial, TweenValueFloat, Engine::Material> {
 public:
  Ref<Engine::Material> Start;
  Ref<Engine::Material> End;
  float StoredValue = 0;

  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override;
  TweenMaterial& SetStartMaterial(Engine::Material& material) { return Start = material, *this; }
  TweenMaterial& SetEndMaterial(Engine::Material& material) { return End = material, *this; }
  /// From 0, To 1, both materials cleared.
  void Reset() override;
  REFLECT(TweenMaterial);
};

/// Blends the renderer's own material copy at MaterialIndex from Start to End by the stored value.
class TweenMaterialProperties final : public Fluent<TweenMaterialProperties, TweenValueFloat, Engine::Renderer> {
 public:
  int MaterialIndex = -1;
  Ref<Engine::Material> Start;
  Ref<Engine::Material> End;
  float StoredValue = 0;

  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override;
  TweenMaterialProperties& SetMaterialIndex(int index) { return MaterialIndex = index, *this; }
  TweenMaterialProperties& SetStartMaterial(Engine::Material& material) { return Start = material, *this; }
  TweenMaterialProperties& SetEndMaterial(Engine::Material& material) { return End = material, *this; }
  /// From 0, To 1, MaterialIndex -1, both materials cleared.
  void Reset() override;
  REFLECT(TweenMaterialProperties);
};

}  // namespace Zyn::Movrakit
