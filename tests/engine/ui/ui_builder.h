#pragma once

// Builds interface objects in a line each for the toolkit's tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/svg_loader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"

namespace Engine::UiTest {

inline RectTransform& Rect(SceneObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

/// A new object with a rect transform under `parent`, anchored at `anchor` (both corners), at `position` (the
/// anchored position) with `size`.
inline SceneObject& Element(const std::string& name, Transform* parent, Vector2 position = {},
                            Vector2 size = {100, 100}, Vector2 anchor = {0.5f, 0.5f}) {
  SceneObject& object = SceneObject::CreateWith<RectTransform>(name);
  RectTransform& rect = Rect(object);
  if (parent) rect.SetParent(parent, false);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

/// The same, stretched over the parent with insets (left, bottom, right, top).
inline SceneObject& Stretched(const std::string& name, Transform* parent, float left = 0, float bottom = 0,
                              float right = 0, float top = 0) {
  SceneObject& object = Element(name, parent);
  RectTransform& rect = Rect(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({left, bottom});
  rect.SetOffsetMax({-right, -top});
  return object;
}

/// A root canvas with a scaler to 1080 x 1920.
inline SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  RegisterUiTypes();
  SceneObject& object = SceneObject::CreateWith<RectTransform>(name);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  object.AddComponent<CanvasScaler>();
  return object;
}

inline Image& AddImage(SceneObject& object, Core::Color color = Core::Color::white) {
  Image& image = object.AddComponent<Image>();
  image.SetColor(color);
  return image;
}

inline Text& AddText(SceneObject& object, const std::string& text, int size = 40,
                     TextAnchor alignment = TextAnchor::MiddleCenter) {
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  return label;
}

/// Keeps the textures and sprites that tests make alive for the test's length.
struct SpriteShelf {
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<std::shared_ptr<Sprite>> sprites;

  Sprite& FromSvg(const std::string& svg, int size, Vector4 border = {}) {
    textures.push_back(LoadSvg(svg, size, size));
    sprites.push_back(Sprite::Create(Ref<Texture>(textures.back().get())));
    sprites.back()->border = border;
    return *sprites.back();
  }

  /// A white rounded rectangle for nine-slicing: `radius` pixels of corner in a texture of 4 x radius.
  Sprite& Rounded(int radius) {
    const int size = radius * 4;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
                            std::to_string(size) + "'><rect x='0' y='0' width='" + std::to_string(size) + "' height='" +
                            std::to_string(size) + "' rx='" + std::to_string(radius) + "' fill='#ffffff'/></svg>";
    const float b = float(radius) + 2;
    return FromSvg(svg, size, {b, b, b, b});
  }
};

}  // namespace Engine::UiTest
