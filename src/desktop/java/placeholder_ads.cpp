#include "desktop/java/placeholder_ads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "desktop/java/block_text.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/system/log.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace Desktop::Java {

namespace {

constexpr Core::Rect FullUv{0, 0, 1, 1};
constexpr Core::Color32 Ink{255, 255, 255, 255};
constexpr Core::Color32 DarkInk{60, 60, 60, 255};
constexpr Core::Color32 Shade{0, 0, 0, 160};
constexpr Core::Color32 Gold{255, 196, 0, 255};
constexpr Core::Color32 Unlit{200, 200, 200, 255};

Core::Color32 PanelColour(PublisherAdKind kind) {
  // No default case, so a compiler that warns about unhandled enumerators points here when a kind
  // is added. A value outside the enum falls through to the banner's grey.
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

// The interface font, or null on a machine without it (labels are then drawn in blocks).
const std::shared_ptr<Engine::Font>& LabelFont() {
  static const std::shared_ptr<Engine::Font> font = []() -> std::shared_ptr<Engine::Font> {
    // Caught inside the initialiser so that a failure counts as the result: null is kept and the
    // warning logged once. An exception that escaped would leave the static unset and repeat the
    // lookup for each label.
    try {
      return Engine::Font::Default();
    } catch (const std::exception& error) {
      Engine::Log::Warning(std::string("Java: placeholder ads are labelled without a font: ") + error.what());
      return nullptr;
    }
  }();
  return font;
}

// A label in two forms: Chinese for the font, short English for the block letters.
struct Words {
  const char* font;
  const char* blocks;
};

Words Title(PublisherAdKind kind) {
  switch (kind) {
    case PublisherAdKind::Reward: return {"激励视频", "VIDEO"};
    case PublisherAdKind::Interstitial: return {"插屏广告", "AD"};
    case PublisherAdKind::FullScreen: return {"全屏广告", "FULL AD"};
    case PublisherAdKind::Native: return {"原生广告", "NATIVE"};
    case PublisherAdKind::Banner: return {"横幅广告", "BANNER"};
    case PublisherAdKind::Splash: return {"开屏广告", "SPLASH"};
    case PublisherAdKind::House: return {"精品推荐", "HOUSE"};
  }
  return {"广告", "AD"};
}

// A line of text centred on `centre`, `height` pixels high, shrunk until it fits `room` pixels of width.
void CentredLine(Engine::CanvasDrawList& list, const Words& words, Core::Vector2 centre, float height, float room,
                 Core::Color32 colour = Ink) {
  if (const std::shared_ptr<Engine::Font>& font = LabelFont()) {
    Engine::TextLayoutSettings settings;
    settings.font = font;
    settings.fontSize = std::max(1.0f, std::floor(height));
    settings.richText = false;
    settings.wrap = false;
    settings.alignment = Engine::TextAnchor::MiddleCenter;
    settings.size = {room * 4, height * 3};
    settings.pivot = {0.5f, 0.5f};
    // The first pass only measures, at the wished size. If the line is too wide, the size shrinks
    // in proportion and is rounded down: size 40 measuring 320 wide in a room of 200 gives 40 *
    // 200 / 320 = 25. The second pass then lays out the glyphs at the final size, which is at
    // least 1.
    settings.measureOnly = true;
    const float wide = Engine::LayOutText(words.font, settings).contentSize.x;
    if (wide > room && wide > 0) settings.fontSize = std::max(1.0f, std::floor(settings.fontSize * room / wide));
    settings.measureOnly = false;
    const Engine::TextLayout layout = Engine::LayOutText(words.font, settings);
    font->ApplyAtlas();
    for (const Engine::LaidGlyph& glyph : layout.glyphs) {
      if (!glyph.visible) continue;
      // With the centre pivot and middle alignment the glyph quads lie around the origin, so
      // adding `centre` is all the placing they need.
      list.AddQuad({centre.x + glyph.quad.x, centre.y + glyph.quad.y, glyph.quad.width, glyph.quad.height}, glyph.uv,
                   colour, &font->Atlas());
    }
    return;
  }
  // Block letters count as 7 cells high, so a height of 70 makes a cell of 10 and the text starts
  // 35 below the centre. The width is measured again after shrinking, because the left edge
  // depends on the final cell size.
  float pixel = height / 7;
  const float wide = BlockTextWidth(words.blocks, pixel);
  if (wide > room && wide > 0) pixel *= room / wide;
  DrawBlockText(list, words.blocks, {centre.x - BlockTextWidth(words.blocks, pixel) / 2, centre.y - 3.5f * pixel},
                pixel, colour);
}

void Frame(Engine::CanvasDrawList& list, const Core::Rect& rect, Core::Color32 fill, Core::Color32 rim, float edge) {
  // The fill goes first and the four rim bars over it, inside `rect`, so a thicker edge does not
  // enlarge the panel.
  list.AddQuad(rect, FullUv, fill);
  list.AddQuad({rect.x, rect.y, rect.width, edge}, FullUv, rim);
  list.AddQuad({rect.x, rect.YMax() - edge, rect.width, edge}, FullUv, rim);
  list.AddQuad({rect.x, rect.y, edge, rect.height}, FullUv, rim);
  list.AddQuad({rect.XMax() - edge, rect.y, edge, rect.height}, FullUv, rim);
}

Core::Vector2 Centre(const Core::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// A banner or native view: its kind and its unit, side by side when the strip is low.
void DrawStrip(Engine::CanvasDrawList& list, const Core::Rect& rect, const AdView& view) {
  Frame(list, rect, PanelColour(view.kind), {255, 255, 255, 90}, std::max(2.0f, rect.width / 240));
  // Bounded both ways: a strip 1080 wide and 168.75 high takes 60.75 from its height, since 1080 /
  // 12 = 90 is larger; a narrow, tall one is held by its width.
  const float text = std::min(rect.height * 0.36f, rect.width / 12);
  CentredLine(list, Title(view.kind), {rect.x + rect.width * 0.3f, rect.y + rect.height / 2}, text, rect.width * 0.45f);
  // A unit's label is data with no translation, so the same text serves the font and the block
  // letters.
  CentredLine(list, {view.label.c_str(), view.label.c_str()}, {rect.x + rect.width * 0.72f, rect.y + rect.height / 2},
              text * 0.8f, rect.width * 0.45f);
  // The ad tag goes into the top left corner, y growing upwards, and is drawn last so that it
  // stays on top of the strip's text.
  const float tag = rect.height * 0.28f;
  list.AddQuad({rect.x, rect.YMax() - tag, tag * 1.6f, tag}, FullUv, {0, 0, 0, 110});
  CentredLine(list, {"广告", "AD"}, {rect.x + tag * 0.8f, rect.YMax() - tag / 2}, tag * 0.7f, tag * 1.4f);
}

void DrawCross(Engine::CanvasDrawList& list, const Core::Rect& box) {
  // Two bars drawn as turned quads.
  const Core::Vector2 c = Centre(box);
  const float half = box.width * 0.3f;
  const float thick = box.width * 0.06f;
  for (float sign : {1.0f, -1.0f}) {
    const Core::Vector2 along{half * 0.7071f, sign * half * 0.7071f};
    // `across` is `along` turned by a right angle, and 0.7071 is the sine and cosine of 45
    // degrees. Both are measured from the centre, so a box 100 wide gets bars 60 long and 12
    // thick; flipping `sign` gives the other diagonal.
    const Core::Vector2 across{-sign * thick * 0.7071f, thick * 0.7071f};
    const std::array<Engine::CanvasVertex, 4> corners{
        Engine::CanvasVertex{{c.x - along.x - across.x, c.y - along.y - across.y}, {0, 0}, Ink},
        Engine::CanvasVertex{{c.x - along.x + across.x, c.y - along.y + across.y}, {0, 1}, Ink},
        Engine::CanvasVertex{{c.x + along.x + across.x, c.y + along.y + across.y}, {1, 1}, Ink},
        Engine::CanvasVertex{{c.x + along.x - across.x, c.y + along.y - across.y}, {1, 0}, Ink}};
    list.AddQuad(std::span<const Engine::CanvasVertex, 4>(corners));
  }
}

void DrawFullscreen(Engine::CanvasDrawList& list, const AdView& view, double now, float width, float height) {
  const FullscreenLayout layout = LayOutFullscreen(width, height);
  list.AddQuad(layout.area, FullUv, PanelColour(view.kind));
  // A picture stand-in: a lighter card in the middle.
  const Core::Rect card{width * 0.08f, height * 0.3f, width * 0.84f, height * 0.4f};
  Frame(list, card, {255, 255, 255, 40}, {255, 255, 255, 110}, std::max(2.0f, width / 200));
  CentredLine(list, Title(view.kind), {width / 2, card.y + card.height * 0.62f}, width / 8, card.width * 0.9f);
  CentredLine(list, {view.label.c_str(), view.label.c_str()}, {width / 2, card.y + card.height * 0.3f}, width / 16,
              card.width * 0.9f);

  // The tag in the top left corner.
  const float tag = layout.close.height * 0.55f;
  // Centred on the height of the close control, so the tag and the countdown share one row.
  const Core::Rect tagBox{width * 0.04f, layout.close.y + (layout.close.height - tag) / 2, tag * 2, tag};
  list.AddQuad(tagBox, FullUv, Shade);
  CentredLine(list, {"广告", "AD"}, Centre(tagBox), tag * 0.62f, tagBox.width * 0.85f);

  // A call to action near the bottom, as ads have.
  const Core::Rect action{width * 0.2f, height * 0.12f, width * 0.6f, width * 0.14f};
  list.AddQuad(action, FullUv, {255, 255, 255, 230});
  CentredLine(list, {"了解详情", "MORE"}, Centre(action), action.height * 0.42f, action.width * 0.8f,
              PanelColour(view.kind));

  // The top right corner: the countdown, then the close control (an interstitial) or the reward's end.
  const int left = static_cast<int>(std::ceil(std::max(0.0, (view.rewarded ? view.endsAt : view.closableAt) - now)));
  const Core::Rect box = layout.close;
  list.AddQuad(box, FullUv, Shade);
  // The cross is for ads without a reward; a rewarded one goes on to show 0 and the earned text.
  if (!view.rewarded && left <= 0) {
    DrawCross(list, box);
    return;
  }
  const std::string seconds = std::to_string(std::max(left, 0));
  CentredLine(list, {seconds.c_str(), seconds.c_str()}, Centre(box), box.height * 0.5f, box.width * 0.8f);
  if (view.rewarded) {
    const std::string text = left > 0 ? "观看 " + seconds + " 秒后获得奖励" : "已获得奖励";
    const std::string blocks = left > 0 ? "REWARD IN " + seconds : "REWARD EARNED";
    // Hangs below the countdown box: its top edge is 0.3 of the box's height under it.
    const Core::Rect bar{width * 0.1f, box.y - box.height * 1.1f, width * 0.8f, box.height * 0.8f};
    list.AddQuad(bar, FullUv, Shade);
    CentredLine(list, {text.c_str(), blocks.c_str()}, Centre(bar), bar.height * 0.5f, bar.width * 0.9f);
  }
}

// A five-pointed star filling `box`: a fan of ten triangles around its centre.
void DrawStar(Engine::CanvasDrawList& list, const Core::Rect& box, Core::Color32 colour) {
  const Core::Vector2 c = Centre(box);
  const float outer = box.width * 0.45f;
  const float inner = outer * 0.45f;
  std::array<Engine::CanvasVertex, 11> vertices{};
  vertices[0] = {c, {0.5f, 0.5f}, colour};
  for (size_t i = 0; i < 10; ++i) {
    // Starts at a quarter turn, so the first tip points up, and goes on in steps of 36 degrees.
    // Even corners are tips on the outer radius, odd ones notches on the inner.
    const float angle = 1.5707964f + static_cast<float>(i) * 0.62831855f;
    const float radius = i % 2 == 0 ? outer : inner;
    vertices[i + 1] = {{c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)}, {0.5f, 0.5f}, colour};
  }
  std::array<uint32_t, 30> indices{};
  for (uint32_t i = 0; i < 10; ++i) {
    indices[i * 3] = 0;
    indices[i * 3 + 1] = i + 1;
    // The wrap joins the last triangle to the first rim vertex: i = 0 gives corners 1 and 2, i = 9
    // gives 10 and 1. Vertex 0 is the centre.
    indices[i * 3 + 2] = (i + 1) % 10 + 1;
  }
  list.AddTriangles(vertices, indices);
}

void DrawRating(Engine::CanvasDrawList& list, const RatingDialog& rating, float width, float height) {
  const RatingLayout layout = LayOutRating(width, height);
  list.AddQuad({0, 0, width, height}, FullUv, Shade);
  Frame(list, layout.panel, {255, 255, 255, 255}, {255, 196, 0, 255}, std::max(3.0f, width / 160));
  const Core::Rect& panel = layout.panel;
  CentredLine(list, {"喜欢这个游戏吗？", "RATE US"}, {Centre(panel).x, panel.YMax() - panel.height * 0.16f},
              panel.width / 12, panel.width * 0.85f, DarkInk);
  CentredLine(list, {"点击星星为我们评分", "TAP A STAR"}, {Centre(panel).x, panel.YMax() - panel.height * 0.3f},
              panel.width / 20, panel.width * 0.85f, DarkInk);
  for (size_t i = 0; i < layout.stars.size(); ++i) {
    const Core::Rect& star = layout.stars[i];
    // `stars` is a count and `i` an index, so a rating of 3 lights stars 0, 1 and 2.
    DrawStar(list, star, static_cast<int>(i) < rating.stars ? Gold : Unlit);
  }
  const bool usable = rating.stars > 0;
  // Faded until a star is lit, to show that there is nothing to submit yet.
  list.AddQuad(layout.submit, FullUv, usable ? Core::Color32{255, 160, 0, 255} : Core::Color32{255, 160, 0, 110});
  CentredLine(list, {"提交", "SUBMIT"}, Centre(layout.submit), layout.submit.height * 0.45f,
              layout.submit.width * 0.8f);
  list.AddQuad(layout.later, FullUv, {225, 225, 225, 255});
  CentredLine(list, {"以后再说", "LATER"}, Centre(layout.later), layout.later.height * 0.45f, layout.later.width * 0.8f,
              DarkInk);
}

}  // namespace

FullscreenLayout LayOutFullscreen(float width, float height) {
  // Sized by the shorter edge, so turning the view keeps the control's size. At 1080 x 1920 the
  // side is 118.8 and the margin 43.2, which puts its lower left corner at (918, 1758).
  const float side = std::min(width, height) * 0.11f;
  const float margin = std::min(width, height) * 0.04f;
  return {{0, 0, width, height}, {width - margin - side, height - margin - side, side, side}};
}

RatingLayout LayOutRating(float width, float height) {
  RatingLayout layout;
  const float w = width * 0.84f;
  // The height is capped by the panel's own width as well as by the view: at 1080 x 1920 w is
  // 907.2, and h is 725.76 rather than 806.4.
  const float h = std::min(height * 0.42f, w * 0.8f);
  layout.panel = {(width - w) / 2, (height - h) / 2, w, h};
  // Seven star widths make the panel, so five stars leave one free on either side.
  const float star = w / 7;
  const float starsLeft = layout.panel.x + (w - star * 5) / 2;
  const float starsY = layout.panel.y + h * 0.4f;
  for (size_t i = 0; i < layout.stars.size(); ++i) {
    layout.stars[i] = {starsLeft + star * static_cast<float>(i), starsY, star, star};
  }
  const float button = h * 0.17f;
  const float buttonWidth = w * 0.38f;
  const float buttonY = layout.panel.y + h * 0.08f;
  layout.later = {layout.panel.x + w * 0.08f, buttonY, buttonWidth, button};
  // Placed from the right edge as `later` is from the left; with 0.08 margins and 0.38 widths,
  // 0.08 of the panel stays between the buttons.
  layout.submit = {layout.panel.XMax() - w * 0.08f - buttonWidth, buttonY, buttonWidth, button};
  return layout;
}

Core::Rect BannerStrip(float width, float height, int bannerType) {
  const float strip = width * 50 / 320;
  // The origin is at the bottom, so type 0 starts one strip below the top edge and any other value
  // lies at y = 0. A width of 1080 makes a strip 168.75 high.
  return {0, bannerType == 0 ? height - strip : 0, width, strip};
}

// Not interchangeable with PublisherAdKindName: Reward is "rewarded" here and "reward" there.
std::string PlaceholderKindName(PublisherAdKind kind) {
  switch (kind) {
    case PublisherAdKind::Reward: return "rewarded";
    case PublisherAdKind::Interstitial: return "interstitial";
    case PublisherAdKind::FullScreen: return "fullscreen";
    case PublisherAdKind::Native: return "native";
    case PublisherAdKind::Banner: return "banner";
    case PublisherAdKind::Splash: return "splash";
    case PublisherAdKind::House: return "house";
  }
  return "ad";
}

void DrawPlaceholders(const std::vector<AdView>& views, const RatingDialog& rating, double now,
                      Engine::CanvasDrawList& list, float width, float height) {
  for (const AdView& view : views) {
    // Fullscreen ads wait for the second loop, so that they cover the dialog too. A view whose
    // `shownAt` is still ahead is skipped, but its end is not tested: it is drawn for as long as
    // it is in the list.
    if (view.place == AdView::Place::Fullscreen || now < view.shownAt) continue;
    if (view.place == AdView::Place::Banner) {
      DrawStrip(list, BannerStrip(width, height, view.bannerType), view);
    } else {
      const float w = view.width > 0 ? static_cast<float>(view.width) : width;
      // Sizes of zero or below mean "not given": the view then takes the full width, ignoring
      // `left`, or a height of 0.3 of the screen width.
      const float h = view.height > 0 ? static_cast<float>(view.height) : width * 0.3f;
      const float x = view.width > 0 ? static_cast<float>(view.left) : 0;
      // `top` counts down from the upper edge while the canvas counts up, hence the flip: top 100
      // and h 324 in a view 1920 high give y = 1496.
      DrawStrip(list, {x, height - static_cast<float>(view.top) - h, w, h}, view);
    }
  }
  if (rating.open) DrawRating(list, rating, width, height);
  for (const AdView& view : views) {
    if (view.place != AdView::Place::Fullscreen || now < view.shownAt) continue;
    DrawFullscreen(list, view, now, width, height);
  }
}

}  // namespace Desktop::Java
