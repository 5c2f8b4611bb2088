#include "desktop/java/placeholder_ads.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/maths/rect.h"
#include "desktop/java/block_text.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/system/log.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace Desktop::Java {

namespace {

constexpr Core::Rect FullUv{0, 0, 1, 1};
constexpr Core::Color32 Ink{255, 255, 255, 255};
constexpr Core::Color32 Shade{0, 0, 0, 190};

Core::Color32 PanelColour(PublisherAdKind kind) {
  switch (kind) {
    case PublisherAdKind::Reward: return {46, 139, 87, 255};
    case PublisherAdKind::Interstitial: return {52, 101, 164, 255};
    case PublisherAdKind::FullScreen: return {117, 80, 123, 255};
    case PublisherAdKind::Native: return {32, 128, 128, 255};
    case PublisherAdKind::Banner: return {85, 87, 83, 255};
    case PublisherAdKind::Splash: return {206, 92, 0, 255};
    case PublisherAdKind::House: return {143, 89, 2, 255};
  }
  return {85, 87, 83, 255};
}

std::string Title(const AdView& view) {
  switch (view.kind) {
    case PublisherAdKind::Reward: return "REWARDED AD";
    case PublisherAdKind::Interstitial: return "INTERSTITIAL AD";
    case PublisherAdKind::FullScreen: return "FULLSCREEN AD";
    case PublisherAdKind::Native: return "NATIVE AD";
    case PublisherAdKind::Banner: return "BANNER AD";
    case PublisherAdKind::Splash: return "SPLASH AD";
    case PublisherAdKind::House: return "HOUSE AD";
  }
  return "AD";
}

// The interface font, or null on a machine without it (labels are then drawn in blocks).
const std::shared_ptr<Engine::Font>& LabelFont() {
  static const std::shared_ptr<Engine::Font> font = []() -> std::shared_ptr<Engine::Font> {
    try {
      return Engine::Font::Default();
    } catch (const std::exception& error) {
      Engine::Log::Warning(std::string("Java: placeholder ads are labelled without a font: ") + error.what());
      return nullptr;
    }
  }();
  return font;
}

// A line of text centred on `centreX` with its bottom at `y`, `height` pixels high, shrunk to fit `room` pixels.
void CentredLine(Engine::CanvasDrawList& list, const std::string& text, float centreX, float y, float height,
                 float room) {
  if (const std::shared_ptr<Engine::Font>& font = LabelFont()) {
    Engine::TextLayoutSettings settings;
    settings.font = font;
    settings.fontSize = height;
    settings.richText = false;
    settings.wrap = false;
    settings.alignment = Engine::TextAnchor::MiddleCenter;
    settings.size = {room, height * 1.5f};
    settings.pivot = {0, 0};
    settings.fontSize = Engine::BestFitSize(text, settings, 8, height);
    const Engine::TextLayout layout = Engine::LayOutText(text, settings);
    font->ApplyAtlas();
    const float left = centreX - room / 2;
    for (const Engine::LaidGlyph& glyph : layout.glyphs) {
      if (!glyph.visible) continue;
      list.AddQuad({left + glyph.quad.x, y + glyph.quad.y, glyph.quad.width, glyph.quad.height}, glyph.uv, Ink,
                   &font->Atlas());
    }
    return;
  }
  float pixel = height / 7;
  const float width = BlockTextWidth(text, pixel);
  if (width > room && width > 0) pixel *= room / width;
  DrawBlockText(list, text, {centreX - BlockTextWidth(text, pixel) / 2, y}, pixel, Ink);
}

void DrawPanel(Engine::CanvasDrawList& list, const Core::Rect& rect, const AdView& view, std::string status) {
  list.AddQuad(rect, FullUv, PanelColour(view.kind));
  const float edge = std::max(2.0f, rect.width / 120);
  const Core::Color32 rim{255, 255, 255, 90};
  list.AddQuad({rect.x, rect.y, rect.width, edge}, FullUv, rim);
  list.AddQuad({rect.x, rect.YMax() - edge, rect.width, edge}, FullUv, rim);
  list.AddQuad({rect.x, rect.y, edge, rect.height}, FullUv, rim);
  list.AddQuad({rect.XMax() - edge, rect.y, edge, rect.height}, FullUv, rim);

  std::vector<std::string> lines{Title(view), view.label};
  if (!status.empty()) lines.push_back(std::move(status));
  const float room = rect.width * 0.9f;
  const float textHeight = std::max(8.0f, std::min(rect.width / 12, rect.height / (1.8f * lines.size())));
  const float lineHeight = textHeight * 1.6f;
  float y = rect.y + rect.height / 2 + lineHeight * (static_cast<float>(lines.size()) / 2 - 1);
  for (const std::string& line : lines) {
    CentredLine(list, line, rect.x + rect.width / 2, y, textHeight, room);
    y -= lineHeight;
  }
}

std::string Countdown(const AdView& view, double now) {
  const int left = static_cast<int>(std::ceil(std::max(0.0, view.endsAt - now)));
  if (view.rewarded) return left > 0 ? "REWARD IN " + std::to_string(left) : "REWARD EARNED";
  return left > 0 ? "CLOSES IN " + std::to_string(left) : "CLOSING";
}

}  // namespace

void DrawPlaceholders(const std::vector<AdView>& views, double now, Engine::CanvasDrawList& list, float width,
                      float height) {
  for (const AdView& view : views) {
    if (view.place == AdView::Place::Fullscreen || now < view.shownAt) continue;
    if (view.place == AdView::Place::Banner) {
      const float strip = width * 50 / 320;
      const float y = view.bannerType == 0 ? height - strip : 0;
      DrawPanel(list, {0, y, width, strip}, view, {});
    } else {
      const float w = view.width > 0 ? static_cast<float>(view.width) : width;
      const float h = view.height > 0 ? static_cast<float>(view.height) : width * 0.3f;
      const float x = view.width > 0 ? static_cast<float>(view.left) : 0;
      DrawPanel(list, {x, height - static_cast<float>(view.top) - h, w, h}, view, {});
    }
  }
  for (const AdView& view : views) {
    if (view.place != AdView::Place::Fullscreen || now < view.shownAt) continue;
    list.AddQuad({0, 0, width, height}, FullUv, Shade);
    const Core::Rect panel{width * 0.1f, height * 0.25f, width * 0.8f, height * 0.5f};
    DrawPanel(list, panel, view, Countdown(view, now));
  }
}

}  // namespace Desktop::Java
