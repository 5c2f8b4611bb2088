#pragma once

// A world label: text drawn in world space at its object, such as a name over a station or a number over the player.
//
// The text is laid out as the interface labels lay it out (rich text, Chinese line breaking; see
// "engine/ui/text_layout.h") in label units, `fontSize` of them to the font's size, and one label unit is
// `unitSize` world units times the object's scale. The text sits around the object's position as `alignment` says:
// MiddleCenter centres it there, LowerCenter stands it on the point. With `maxWidth` above 0 lines wrap at that many
// label units. An outline of `outlineWidth` label units in `outlineColor` is drawn under the glyphs.
//
// Facing: `Camera` turns the text to face the main camera, upright on its screen, at every frame; `Fixed` lays it in
// the object's own x-y plane, reading along +x and seen from -z. Glyphs are rendered at about the size they cover on
// the main camera's screen (in quarter-octave steps, so moving labels reuse their glyphs).
//
// Enabled labels add their quads to `Renderer::WorldOverlay()` when each frame is drawn; with `depthTest` off they
// show through the scene. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/color.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_layout.h"

namespace Engine {

class Font;
class Camera;
class WorldDrawList;

enum class LabelFacing : uint8_t { Camera, Fixed };
REFLECT_ENUM(LabelFacing, Camera, Fixed);

class WorldLabel : public Component {
 public:
  WorldLabel();
  ~WorldLabel() override;

  std::string text;
  /// Null draws in the default font.
  std::shared_ptr<Engine::Font> font;
  float fontSize = 36;     // label units
  float unitSize = 0.01f;  // world units per label unit
  Core::Color color = Core::Color::white;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Wrap lines at this width (label units); 0 never wraps.
  float maxWidth = 0;
  float lineSpacing = 1;   // times the font's line height
  float outlineWidth = 0;  // label units
  Core::Color outlineColor = Core::Color::black;
  LabelFacing facing = LabelFacing::Camera;
  bool depthTest = true;

  /// Adds the label's triangles to `list` as seen by `camera` (which sets the facing and the glyph size; null faces
  /// the object's own plane and renders glyphs at one pixel per label unit).
  void Draw(WorldDrawList& list, const Camera* camera);
  /// The text's rectangle in label units around the object's position, as last laid out.
  Core::Rect Extent() const { return extent_; }

  /// Every enabled label of a live object, in the order they were enabled.
  static std::vector<WorldLabel*> All();

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(WorldLabel);

 private:
  float PixelScale(const Camera* camera) const;

  TextLayout layout_;
  std::string laidText_;
  TextLayoutSettings laidSettings_;
  bool laid_ = false;
  Core::Rect extent_;
  int listIndex_ = -1;
};

}  // namespace Engine
