#pragma once

// What a person does about a panel that lies over the place they mean to touch. The settings dialog and its pages are
// no windows of the stack: they may lie over the top window, the world map or the heads-up display, and a person
// closes them by their own close buttons, the topmost first, until the place is free.

#include "core/maths/vector2.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"

namespace Play {

/// The object that a touch at `at` reaches first, or null.
const Engine::SceneObject* TopAt(Core::Vector2 at);
/// Whether a touch at `at` reaches `object` or a part of it first.
bool Reaches(const Engine::SceneObject& object, Core::Vector2 at);
/// The close button that uncovers `at` a step: of the nearest part above the object touched there, short of a
/// window, that holds a usable close (cancel, back, exit) button that a touch at its centre reaches. Null when a
/// window is touched there, or no such button is found.
Engine::Button* CloseOver(Core::Vector2 at);
/// The panel that a touch at `at` meets when it is no window of the stack (a dialog, one of its pages, a page made
/// as a copy inside it), by its root: the nearest object above the close button that uncovers `at` (CloseOver) that
/// holds a canvas of its own, else the outermost one below the window controller, a window or the root canvas. Null
/// when there is no such close button.
const Engine::SceneObject* PanelAt(Core::Vector2 at);
/// The centre of an object of the interface on the screen; the origin for an object that is not in it.
Core::Vector2 Centre(const Engine::SceneObject& object);

}  // namespace Play
