#pragma once

// The immediate-mode debug GUI: windows, labels, buttons, toggles and scroll areas drawn over everything, rebuilt on
// every pass from the code that calls these functions.
//
// Code adds a drawer (`AddDrawer`); once a frame, after the canvases, the GUI runs a pass: `Begin`, every drawer in
// the order added, `End`, and its triangles go into the overlay. The widget functions are called only inside a
// pass. Positions and sizes are GUI units from the top left of the screen; `SetScale` sets screen pixels per unit
// for the pass (1 by default). The pointer and typed text come from Input and are not taken from the game. Labels
// show Chinese text. Main thread only.

#include <string_view>

#include "core/delegate.h"
#include "core/maths/color.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "engine/fwd.h"

namespace Engine {

class CanvasDrawList;

namespace DebugGui {

void AddDrawer(Action drawer);
void RemoveDrawer(const Action& drawer);
/// Runs one pass now, into `list` (the toolkit calls this each frame after drawing the canvases).
void DrawPass(CanvasDrawList& list);
/// Starts and ends a pass by hand (DrawPass does both); End draws into `list`.
void Begin();
void End(CanvasDrawList& list);
/// Whether a pass is running.
bool InPass();
/// Whether the pointer was over a GUI window in the last pass.
bool WantsPointer();

void SetScale(float x, float y);

/// A draggable window titled `title` at `rect` (GUI units); `rect` takes the place it was dragged to. Returns whether
/// its contents are visible. Always pair with EndWindow.
bool BeginWindow(std::string_view title, Core::Rect& rect);
void EndWindow();
void Label(std::string_view text);
void Label(std::string_view text, const Core::Color& color);
void Heading(std::string_view text);
/// A button; true in the pass it is clicked. A zero size fits the label.
bool Button(std::string_view label, Vector2 size = {});
/// A check box; returns true when it was clicked (and `value` flipped).
bool Toggle(std::string_view label, bool& value);
void SameLine();
void Separator();
/// A scrolling area `height` units high (0 fills the rest); `scroll` receives its position. Pair with EndScroll.
void BeginScroll(std::string_view id, Vector2& scroll, float height, bool border = true);
void EndScroll();
/// The colour of text and the tint of buttons from now until the matching Pop.
void PushColor(const Core::Color& color);
void PopColor();

}  // namespace DebugGui

}  // namespace Engine
