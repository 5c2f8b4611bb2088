#pragma once

namespace Engine {

/// Describes the drawing and animation classes, registers their components (so that content can name them) and adds
/// the resource loaders of models (".model", a Mesh), icons (".svg", a Texture 256 pixels wide) and images (".png",
/// ".jpg", a Texture). Call once at start, after Engine::Initialize; calling again does nothing.
void RegisterRenderTypes();

}  // namespace Engine
