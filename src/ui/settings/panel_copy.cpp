/*
 * Instantiates a template and forces a canvas update before handing back the copy.
 */
#include "ui/settings/panel_copy.h"

#include "engine/ui/canvas.h"

Engine::SceneObject& CopyPanel(const Engine::SceneObject& source, Engine::Transform* parent) {
  Engine::SceneObject& copy = Engine::Instantiate(source, parent);
  Engine::Canvas::ForceUpdateCanvases();
  return copy;
}
