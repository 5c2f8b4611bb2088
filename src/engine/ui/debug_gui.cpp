/*
 * Runs Dear ImGui passes on the engine's input and turns the resulting draw lists into overlay
 * triangles. Begin creates the context on first use, feeds in the screen size, pointer and text,
 * and opens a frame; the widget functions then act on that frame, and End renders and converts it.
 * ImGui measures y from the top and the overlay from the bottom, so y is flipped on the way in and
 * again on the way out.
 */
#include "engine/ui/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/font.h"

namespace Engine {
namespace {

struct GuiState {
  ImGuiContext* context = nullptr;
  std::unique_ptr<Texture> atlas;
  std::vector<Action> drawers;
  bool inPass = false;
  bool wantsPointer = false;
  float scaleX = 1;
  float scaleY = 1;
  int colors = 0;
};

GuiState& State() {
  static auto* state = new GuiState;
  return *state;
}

// Glyphs are rasterised at 26 pixels and shown at 16/26 of that, so text is 16 GUI units high at
// any scale.
constexpr float FontPixels = 26;

void Create() {
  GuiState& state = State();
  if (state.context) return;
  state.context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  const std::string path = Font::Default()->Path();
  // If the font file can't be loaded, ImGui's built-in font is used instead.
  if (!io.Fonts->AddFontFromFileTTF(path.c_str(), FontPixels, &config,
                                    io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
    io.Fonts->AddFontDefault();
  io.FontGlobalScale = 16.f / FontPixels;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  // The GUI's rows run from the top, a texture's from the bottom: the atlas is stored upside down and v flipped.
  state.atlas = std::make_unique<Texture>(width, height, TextureFormat::Alpha8);
  state.atlas->name = "DebugGui";
  std::vector<uint8_t> rows(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    std::copy(pixels + long(y) * width, pixels + long(y + 1) * width, rows.begin() + long(height - 1 - y) * width);
  state.atlas->SetPixelData(0, 0, width, height, rows);
  state.atlas->Apply();
  // End gets this pointer back from each draw command and casts it to a Texture, so the atlas must
  // live as long as the context.
  io.Fonts->SetTexID(static_cast<ImTextureID>(state.atlas.get()));
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
}

ImVec4 ToImGui(const Core::Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

// Installing here lets the GUI run even when no canvas exists. A drawer added twice runs twice.
void DebugGui::AddDrawer(Action drawer) {
  CanvasUpdate::Install();
  State().drawers.push_back(std::move(drawer));
}

// Removes the first equal drawer only; one that was never added is ignored.
void DebugGui::RemoveDrawer(const Action& drawer) {
  auto& drawers = State().drawers;
  auto found = std::find(drawers.begin(), drawers.end(), drawer);
  if (found != drawers.end()) drawers.erase(found);
}

bool DebugGui::InPass() { return State().inPass; }
bool DebugGui::WantsPointer() { return State().wantsPointer; }

// The scale stays for later passes. End converts the whole pass with the last values set, so two
// scales can't be mixed in one pass.
void DebugGui::SetScale(float x, float y) {
  GuiState& state = State();
  state.scaleX = x > 0 ? x : 1;
  state.scaleY = y > 0 ? y : 1;
  if (state.inPass) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(Display::ScreenWidth()) / state.scaleX, float(Display::ScreenHeight()) / state.scaleY};
  }
}

void DebugGui::Begin() {
  Create();
  GuiState& state = State();
  state.inPass = true;
  state.colors = 0;
  ImGuiIO& io = ImGui::GetIO();
  const float width = float(Display::ScreenWidth()), height = float(Display::ScreenHeight());
  io.DisplaySize = {width / state.scaleX, height / state.scaleY};
  // ImGui needs a time step above zero; unscaled time keeps the GUI working while game time stands
  // still.
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.f / 240);
  const Vector3 mouse = Input::MousePosition();
  // On a screen 1920 high at scale 2, a pointer at y 1900 becomes GUI y 10.
  io.MousePos = {mouse.x / state.scaleX, (height - mouse.y) / state.scaleY};
  for (int button = 0; button < 3; ++button) io.MouseDown[button] = Input::GetMouseButton(button);
  io.MouseWheel = Input::MouseScrollDelta().y;
  const std::string typed = Input::InputString();
  std::string printable;
  // Drops control characters such as backspace and newline. The unsigned cast matters: where char
  // is signed, the bytes of multi-byte UTF-8 characters are negative and would be dropped as well.
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 32) printable += c;
  if (!printable.empty()) io.AddInputCharactersUTF8(printable.c_str());
  ImGui::NewFrame();
}

void DebugGui::End(CanvasDrawList& list) {
  GuiState& state = State();
  if (!state.inPass) return;
  while (state.colors > 0) PopColor();
  // Render closes the frame, so colours still pushed are popped before it. The draw data belongs
  // to ImGui and lasts until the next NewFrame.
  ImGui::Render();
  state.inPass = false;
  state.wantsPointer = ImGui::GetIO().WantCaptureMouse;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  const float height = float(Display::ScreenHeight());
  std::vector<CanvasVertex> vertices;
  std::vector<uint32_t> indices;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* commands = data->CmdLists[n];
    vertices.clear();
    for (const ImDrawVert& vertex : commands->VtxBuffer) {
      const ImU32 c = vertex.col;
      // The reverse of the pointer's conversion: GUI y 10 at scale 2 on a screen 1920 high becomes
      // 1900. The v coordinate is flipped to match the atlas, which is stored upside down.
      vertices.push_back({{vertex.pos.x * state.scaleX, height - vertex.pos.y * state.scaleY},
                          {vertex.uv.x, 1 - vertex.uv.y},
                          {uint8_t(c >> IM_COL32_R_SHIFT), uint8_t(c >> IM_COL32_G_SHIFT),
                           uint8_t(c >> IM_COL32_B_SHIFT), uint8_t(c >> IM_COL32_A_SHIFT)}});
    }
    for (const ImDrawCmd& command : commands->CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      indices.clear();
      // Indices count from the command's own vertex offset, while the whole list's vertices are
      // passed on, so the offset is added.
      for (unsigned i = 0; i < command.ElemCount; ++i)
        indices.push_back(uint32_t(commands->IdxBuffer[int(command.IdxOffset + i)]) + command.VtxOffset);
      const ImVec4& clip = command.ClipRect;
      // The flip swaps the edges: the clip's bottom (w) gives the lower y. From 10 to 60 at scale
      // 2 on height 1920 becomes 1800 to 1900.
      list.PushClip(Core::Rect::MinMaxRect(clip.x * state.scaleX, height - clip.w * state.scaleY, clip.z * state.scaleX,
                                           height - clip.y * state.scaleY));
      list.AddTriangles(vertices, indices, static_cast<const Texture*>(command.GetTexID()));
      list.PopClip();
    }
  }
}

void DebugGui::DrawPass(CanvasDrawList& list) {
  GuiState& state = State();
  if (state.drawers.empty() || state.inPass) return;
  Begin();
  // Iterates over a copy, because a drawer may add or remove drawers; such changes take effect in
  // the next pass.
  const std::vector<Action> drawers = state.drawers;
  for (const Action& drawer : drawers) {
    try {
      drawer();
    } catch (const std::exception& error) {
      Log::Exception(error);
      // A drawer that fails leaves its windows open; they are closed here so that the pass still ends cleanly.
      ImGui::ErrorCheckEndFrameRecover(nullptr, nullptr);
    }
  }
  End(list);
}

bool DebugGui::BeginWindow(std::string_view title, Core::Rect& rect) {
  const std::string name(title);
  // The position is applied just once per title; after that ImGui's own position wins and is
  // written back to rect. The size is applied on every pass.
  ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Once);
  ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Always);
  const bool open = ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  const ImVec2 position = ImGui::GetWindowPos();
  rect.x = position.x;
  rect.y = position.y;
  return open;
}

void DebugGui::EndWindow() { ImGui::End(); }

// Passing the end pointer means the text needs no terminator, and percent signs are not treated as
// formatting.
void DebugGui::Label(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void DebugGui::Label(std::string_view text, const Core::Color& color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  Label(text);
  ImGui::PopStyleColor();
}

void DebugGui::Heading(std::string_view text) {
  Label(text, {1, 0.85f, 0.3f, 1});
  ImGui::Separator();
}

bool DebugGui::Button(std::string_view label, Vector2 size) {
  const std::string name(label);
  return ImGui::Button(name.c_str(), {size.x, size.y});
}

bool DebugGui::Toggle(std::string_view label, bool& value) {
  const std::string name(label);
  return ImGui::Checkbox(name.c_str(), &value);
}

void DebugGui::SameLine() { ImGui::SameLine(); }
void DebugGui::Separator() { ImGui::Separator(); }

void DebugGui::BeginScroll(std::string_view id, Vector2& scroll, float height, bool border) {
  const std::string name(id);
  ImGui::BeginChild(name.c_str(), {0, height}, border);
  // The position is only reported; ImGui keeps it under the id, and changing scroll does not move
  // the area.
  scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void DebugGui::EndScroll() { ImGui::EndChild(); }

void DebugGui::PushColor(const Core::Color& color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  ++State().colors;
}

void DebugGui::PopColor() {
  GuiState& state = State();
  // A surplus pop is ignored, since popping ImGui's empty colour stack is an error.
  if (state.colors <= 0) return;
  ImGui::PopStyleColor();
  --state.colors;
}

}  // namespace Engine
