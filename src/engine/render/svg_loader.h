#pragma once

// Icons: SVG files of plain shapes and paths, drawn into textures.
//
// Drawn: rect (with rx, ry), circle, ellipse, line, polyline, polygon and path (M, L, H, V, C, S, Q, T, A, Z, in both
// cases), inside nested groups and the svg element with its viewBox (scaled to fit, centred). Styles: fill, stroke,
// stroke-width, opacity, fill-opacity, stroke-opacity, fill-rule, as attributes or in a style attribute, inherited
// from groups; transforms translate, scale, rotate, matrix, skewX, skewY. Colours: #rgb, #rrggbb, rgb(), rgba() and
// the common names. Text, use, clip paths, masks, gradients (drawn as no paint) and definitions are ignored. Strokes
// have round joins and caps. Edges are smoothed.

#include <memory>
#include <string_view>

#include "engine/fwd.h"

namespace Engine {

class Texture;

/// Draws the icon into a new RGBA texture of `width` x `height` pixels; a height of 0 keeps the icon's aspect ratio.
/// Text that is no SVG (no svg element, broken markup) raises FormatError.
std::shared_ptr<Texture> LoadSvg(std::string_view text, int width, int height = 0);
/// Draws the icon over what `target` holds, fitted to its size.
void DrawSvg(std::string_view text, Texture& target);

}  // namespace Engine
