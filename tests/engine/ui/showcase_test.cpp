// Builds a settings and upgrade panel with every widget, Chinese text, rounded panels, outlined numbers and an icon
// on every button, and keeps pictures of it at both screen sizes in the build folder (ui/showcase-*.png), so that a
// person can judge the look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

Core::Color Hex(uint32_t rgb, float alpha = 1) {
  return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
}

// Every body is drawn in a square of 128 units, so shape coordinates run from 0 to 128 whatever
// size the icon has on screen.
std::string Svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>" + body + "</svg>";
}

/// The points of a star around (cx, cy).
std::string Star(float cx, float cy, float outer, float inner) {
  std::string points;
  // Ten points alternate between the outer and the inner radius, 36 degrees apart. SVG's y axis
  // points down, so the start at -90 degrees is the top: Star(64, 62, 30, 13) begins at (64, 32),
  // and i = 5 gives the inner point (64, 75) at the bottom.
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 ? inner : outer;
    const float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
    points += std::to_string(cx + radius * std::cos(angle)) + "," + std::to_string(cy + radius * std::sin(angle)) + " ";
  }
  return points;
}

// SVG sources that become sprites only when a widget asks the shelf for them. Icon() applies no
// tint, so the colours written here are the ones shown: plain white shapes go on coloured badges
// and buttons, the others bring their own colours.
struct Icons {
  std::string coin =
      Svg("<circle cx='64' cy='64' r='60' fill='#E59400'/><circle cx='64' cy='60' r='56' fill='#FFC93C'/>"
          "<circle cx='64' cy='60' r='42' fill='#FFB000'/><polygon points='" +
          Star(64, 62, 30, 13) + "' fill='#FFE9A0'/>");
  std::string diamond =
      Svg("<polygon points='64,8 118,46 64,122 10,46' fill='#2FA8E0'/><polygon points='64,8 92,46 64,122 36,46' "
          "fill='#6FD6FF'/><polygon points='10,46 118,46 92,46 64,8 36,46' fill='#B8EEFF'/>");
  std::string music =
      Svg("<rect x='52' y='18' width='14' height='76' rx='6' fill='#ffffff'/><path d='M60 18 C86 24 96 36 100 56 C88 "
          "44 78 40 62 40 Z' fill='#ffffff'/><ellipse cx='42' cy='96' rx='26' ry='20' fill='#ffffff'/>");
  std::string speaker =
      Svg("<polygon points='14,48 40,48 72,20 72,108 40,80 14,80' fill='#ffffff'/><path d='M86 40 Q104 64 86 88' "
          "stroke='#ffffff' stroke-width='10' fill='none'/><path d='M98 26 Q126 64 98 102' stroke='#ffffff' "
          "stroke-width='10' fill='none'/>");
  std::string globe =
      Svg("<circle cx='64' cy='64' r='50' stroke='#ffffff' stroke-width='10' fill='none'/><ellipse cx='64' cy='64' "
          "rx='22' ry='50' stroke='#ffffff' stroke-width='8' fill='none'/><line x1='14' y1='64' x2='114' y2='64' "
          "stroke='#ffffff' stroke-width='8'/>");
  std::string pencil =
      Svg("<polygon points='86,14 114,42 48,108 20,80' fill='#ffffff'/><polygon points='20,80 48,108 12,116' "
          "fill='#ffffff'/>");
  // The screen's #5BC0EB equals the badge colour Build() passes for this icon, so the screen looks
  // like a hole in the phone. Change both together.
  std::string phone =
      Svg("<rect x='36' y='14' width='56' height='100' rx='12' fill='#ffffff'/><rect x='44' y='26' width='40' "
          "height='70' rx='4' fill='#5BC0EB'/><path d='M18 44 L10 64 L18 84' stroke='#ffffff' stroke-width='8' "
          "fill='none'/><path d='M110 44 L118 64 L110 84' stroke='#ffffff' stroke-width='8' fill='none'/>");
  std::string video =
      Svg("<rect x='8' y='24' width='112' height='80' rx='20' fill='#ffffff'/><polygon points='52,44 88,64 52,84' "
          "fill='#8E44EC'/>");
  std::string cart =
      Svg("<path d='M10 22 L30 22 L44 82 L104 82 L116 38 L36 38' stroke='#ffffff' stroke-width='12' fill='none'/>"
          "<circle cx='50' cy='104' r='11' fill='#ffffff'/><circle cx='98' cy='104' r='11' fill='#ffffff'/>");
  std::string close =
      Svg("<circle cx='64' cy='64' r='60' fill='#B8322B'/><circle cx='64' cy='58' r='56' fill='#FF5A4E'/><path d='M40 "
          "34 L88 82 M88 34 L40 82' stroke='#ffffff' stroke-width='18' fill='none'/>");
  std::string arrow = Svg("<polygon points='24,44 104,44 64,92' fill='#7A5230'/>");
  std::string broom =
      Svg("<rect x='58' y='6' width='14' height='70' rx='6' fill='#A0652E' transform='rotate(20 64 64)'/><polygon "
          "points='30,70 94,70 110,120 14,120' fill='#FFC93C'/><rect x='26' y='64' width='72' height='14' rx='6' "
          "fill='#E05A47'/>");
  std::string truck =
      Svg("<rect x='6' y='36' width='74' height='56' rx='10' fill='#3DA5F4'/><path d='M80 52 L104 52 L122 74 L122 92 "
          "L80 92 Z' fill='#1F7BC9'/><circle cx='34' cy='96' r='16' fill='#2F3640'/><circle cx='98' cy='96' r='16' "
          "fill='#2F3640'/>");
  std::string bolt = Svg("<polygon points='74,6 22,72 58,72 46,122 106,50 68,50' fill='#FFB000'/>");
  std::string magnet =
      Svg("<path d='M30 20 L30 66 A34 34 0 0 0 98 66 L98 20' stroke='#E63946' stroke-width='26' fill='none'/><rect "
          "x='17' y='12' width='26' height='18' fill='#DDDDDD'/><rect x='85' y='12' width='26' height='18' "
          "fill='#DDDDDD'/>");
  std::string chest =
      Svg("<rect x='12' y='52' width='104' height='64' rx='10' fill='#C07A3A'/><path d='M12 56 Q12 16 64 16 Q116 16 "
          "116 56 Z' fill='#E0954F'/><rect x='12' y='50' width='104' height='10' fill='#8A5226'/><rect x='54' y='46' "
          "width='20' height='26' rx='4' fill='#FFC93C'/>");
  std::string check = Svg("<path d='M24 66 L52 94 L104 34' stroke='#ffffff' stroke-width='20' fill='none'/>");
};

// Builds the whole scene through small helpers that create objects under a parent and return what
// the caller still has to adjust. The sprite pointers are null until Sprites() has run, and they
// refer to sprites handed out by the shelf, so the Showcase has to stay alive while the scene is
// drawn.
struct Showcase {
  SpriteShelf shelf;
  Icons icons;
  Sprite* r12 = nullptr;
  Sprite* r24 = nullptr;
  Sprite* r48 = nullptr;
  Sprite* circle = nullptr;

  void Sprites() {
    r12 = &shelf.Rounded(12);
    r24 = &shelf.Rounded(24);
    r48 = &shelf.Rounded(48);
    // White, so that each Image can tint it: the same sprite serves as switch knob, slider handle
    // and orange dot. Radius 62 leaves two units free on each side of the 128 square.
    circle = &shelf.FromSvg(Svg("<circle cx='64' cy='64' r='62' fill='#ffffff'/>"), 128);
  }

  // Without a sprite this is a plain rectangle. With one, slicing keeps the corners at a fixed
  // size while the middle stretches. A larger multiplier draws the corners smaller, which thin
  // boxes need: the slider track (40 high) and the scrollbar (18 wide) pass 2.
  Image& Box(SceneObject& object, Sprite* sprite, const Core::Color& color, float pixelsPerUnitMultiplier = 1) {
    Image& image = AddImage(object, color);
    if (sprite) {
      image.SetSprite(sprite);
      image.SetType(ImageType::Sliced);
      image.SetPixelsPerUnitMultiplier(pixelsPerUnitMultiplier);
    }
    return image;
  }

  /// A rounded panel with a darker edge under it, as chunky game panels have.
  SceneObject& Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                     const Core::Color& face, const Core::Color& edge, Sprite* sprite, float depth = 10,
                     Vector2 anchor = {0.5f, 0.5f}) {
    // The root carries no graphic, and both children ignore the pointer, so a caller that wants
    // clicks must add a graphic that takes them. The given size is the face's; the edge hangs out
    // below it and is not counted by a layout group.
    SceneObject& root = Element(name, parent, position, size, anchor);
    // The insets run left, bottom, right, top. A negative bottom inset pushes the edge out of the
    // root: with depth 10 it ends 10 units lower than the face. It is created before the face
    // because later siblings are drawn on top.
    Box(Stretched("Edge", &root.GetTransform(), 0, -depth, 0, 0), sprite, edge).raycastTarget = false;
    Box(Stretched("Face", &root.GetTransform()), sprite, face).raycastTarget = false;
    return root;
  }

  // Returns the image so that callers can move its pivot. With anchor and pivot both at {0, 0.5},
  // position.x is the distance from the parent's left edge to the icon's left edge; with the pivot
  // left alone it places the icon's centre.
  Image& Icon(const std::string& svg, Transform* parent, Vector2 position, float size, Vector2 anchor = {0.5f, 0.5f}) {
    SceneObject& object = Element("Icon", parent, position, {size, size}, anchor);
    Image& image = AddImage(object);
    image.SetSprite(&shelf.FromSvg(svg, 128));
    image.SetPreserveAspect(true);
    // An icon lies on top of its button, so it must let the pointer through to the graphic below.
    image.raycastTarget = false;
    return image;
  }

  TextMeshLabel& Label(SceneObject& object, const std::string& text, float size, const Core::Color& color,
                       TextAnchor alignment = TextAnchor::MiddleLeft, float outline = 0,
                       const Core::Color& outlineColor = Hex(0x5A3A1A)) {
    TextMeshLabel& label = object.AddComponent<TextMeshLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetOutlineWidth(outline);
    label.SetOutlineColor(outlineColor);
    label.raycastTarget = false;
    // Only outlined text turns bold; with an outline of 0 the font style is left untouched.
    if (outline > 0) label.SetFontStyle(FontStyle::Bold);
    return label;
  }

  /// A counter pill of the top bar: icon, outlined number and a plus button.
  void Counter(Transform* parent, Vector2 position, const std::string& icon, const std::string& amount) {
    SceneObject& pill =
        Panel("Counter", parent, position, {340, 92}, Hex(0x2B3A55, 0.78f), Hex(0x1B2538, 0.6f), r48, 6);
    // The icon is taller than the pill (104 against 92) and starts 16 units left of it, so it
    // spans x from -16 to 88. The number's box therefore starts at 92. On the right it ends at 340
    // - 74 = 266, exactly where the plus button begins (340 - 10 - 64).
    Icon(icon, &pill.GetTransform(), {-16, 4}, 104, {0, 0.5f}).GetRectTransform()->SetPivot({0, 0.5f});
    // Numbers stay on one line and shrink to fit.
    TextMeshLabel& number = Label(Stretched("Amount", &pill.GetTransform(), 92, 0, 74, 0), amount, 48,
                                  Core::Color::white, TextAnchor::MiddleCenter, 4, Hex(0x1B2538));
    number.SetEnableWordWrapping(false);
    // Auto sizing picks a size between the two limits below. The upper one repeats the 48 given to
    // Label(), so a short amount keeps its full size.
    number.SetEnableAutoSizing(true);
    number.SetFontSizeMin(28);
    number.SetFontSizeMax(48);
    SceneObject& plus =
        Panel("Add", &pill.GetTransform(), {-10, 0}, {64, 64}, Hex(0x5CD65C), Hex(0x2E9E3E), r24, 6, {1, 0.5f});
    Rect(plus).SetPivot({1, 0.5f});
    // The order matters: the search runs before the next line gives the button an image of its
    // own, so it finds one of the panel's images and not the transparent one.
    plus.AddComponent<Button>().SetTargetGraphic(plus.GetComponentInChildren<Image>());
    // Panel() switches off the pointer for its edge and face, so this invisible image is what
    // receives the click.
    AddImage(plus).SetColor({1, 1, 1, 0});
    Label(Stretched("Plus", &plus.GetTransform(), 0, 4, 0, 0), "+", 56, Core::Color::white, TextAnchor::MiddleCenter, 3,
          Hex(0x2E9E3E));
  }

  /// A row of the settings list: a white strip with a coloured icon badge and a caption.
  SceneObject& Row(Transform* list, const std::string& caption, const std::string& icon, const Core::Color& badge) {
    SceneObject& row = Panel("Row " + caption, list, {}, {860, 112}, Core::Color::white, Hex(0xE8D9B8), r24, 6);
    // The column in Build() controls the heights of its children, so the row has to ask for its
    // 112 here; the size given to Panel() does not decide it.
    row.AddComponent<LayoutElement>().SetPreferredHeight(112);
    // The edge is the badge colour darkened by a quarter. Scaling also takes alpha from 1 to 0.75,
    // and Hex(0, 0.25f), black with alpha 0.25, brings it back to 1. For 0xFFB400 red goes from 1
    // to 0.75 and green from 0.71 to 0.53.
    SceneObject& chip =
        Panel("Badge", &row.GetTransform(), {18, 2}, {84, 84}, badge, badge * 0.75f + Hex(0, 0.25f), r24, 5, {0, 0.5f});
    Rect(chip).SetPivot({0, 0.5f});
    Icon(icon, &chip.GetTransform(), {}, 56);
    // 122 is the badge's left 18 plus its width 84 plus a gap of 20.
    Label(Element("Caption", &row.GetTransform(), {122, 0}, {300, 90}, {0, 0.5f}), caption, 42, Hex(0x5A3A1A))
        .GetRectTransform()
        ->SetPivot({0, 0.5f});
    return row;
  }

  /// A switch: a grey track with the knob on the left, covered when on by a green track with the knob on the right.
  Toggle& Switch(Transform* row, bool on) {
    SceneObject& object = Element("Switch", row, {-24, 0}, {150, 72}, {1, 0.5f});
    Rect(object).SetPivot({1, 0.5f});
    Box(object, r48, Hex(0xC9C3B8));
    // This knob is never hidden by code. When the switch is on, the opaque green track simply
    // covers it, so "On" must stay a later sibling. A 60 knob in a 72 high track leaves 6 above
    // and below, the same as the 6 at the side.
    Image& knobOff = AddImage(Element("Knob", &object.GetTransform(), {6, 0}, {60, 60}, {0, 0.5f}));
    knobOff.SetSprite(circle);
    knobOff.GetRectTransform()->SetPivot({0, 0.5f});
    SceneObject& check = Stretched("On", &object.GetTransform());
    Image& track = Box(check, r48, Hex(0x4CD964));
    Image& knob = AddImage(Element("Knob", &check.GetTransform(), {-6, 0}, {60, 60}, {1, 0.5f}));
    knob.SetSprite(circle);
    knob.GetRectTransform()->SetPivot({1, 0.5f});
    Toggle& toggle = object.AddComponent<Toggle>();
    // The toggle fades this one graphic. Fading an image leaves its children alone, which is why
    // the knob on the track needs a fade of its own below.
    toggle.graphic = &track;
    // Comes after graphic is assigned, so that the starting state can be applied to the track.
    toggle.SetIsOnWithoutNotify(on);
    // The knob fades with the track that carries it.
    knob.CrossFadeAlpha(on ? 1.f : 0.f, 0, true);
    // The listener outlives this call and may outlive the knob, so it holds a Ref and tests it
    // before use. A change fades over 0.1, while the starting state above is set with a duration
    // of 0.
    toggle.onValueChanged.AddListener([knob = Ref<Image>(&knob)](bool value) {
      if (knob) knob->CrossFadeAlpha(value ? 1.f : 0.f, 0.1f, true);
    });
    return toggle;
  }

  /// A card of the upgrade list.
  void Card(Transform* grid, const std::string& name, const std::string& icon, int level, const std::string& cost) {
    // No position or size is given because the grid sets both, 388 by 190 per cell. The offsets
    // below are made for that cell: the badge ends at 16 + 120 = 136, the texts start at 152, and
    // the 230 wide ones end at 382.
    SceneObject& card = Element("Card " + name, grid);
    // Unlike a Panel, the card has its image on the object itself, and that image still takes the
    // pointer, so the button needs no transparent extra.
    Box(card, r24, Core::Color::white);
    card.AddComponent<Button>();
    SceneObject& badge =
        Panel("Badge", &card.GetTransform(), {16, 0}, {120, 120}, Hex(0xFFF1D0), Hex(0xF2D49B), r24, 4, {0, 0.5f});
    Rect(badge).SetPivot({0, 0.5f});
    Icon(icon, &badge.GetTransform(), {}, 92);
    Label(Element("Name", &card.GetTransform(), {152, 36}, {230, 56}, {0, 0.5f}), name, 38, Hex(0x5A3A1A))
        .GetRectTransform()
        ->SetPivot({0, 0.5f});
    Label(Element("Level", &card.GetTransform(), {152, -4}, {230, 40}, {0, 0.5f}), "Lv." + std::to_string(level), 32,
          Hex(0xFF8A00), TextAnchor::MiddleLeft)
        .GetRectTransform()
        ->SetPivot({0, 0.5f});
    SceneObject& price =
        Panel("Price", &card.GetTransform(), {152, -48}, {200, 56}, Hex(0x5CD65C), Hex(0x2E9E3E), r24, 5, {0, 0.5f});
    Rect(price).SetPivot({0, 0.5f});
    // The coin spans 6 to 52 and the cost's box starts at 52, so the two meet without overlapping.
    Icon(icons.coin, &price.GetTransform(), {6, 2}, 46, {0, 0.5f}).GetRectTransform()->SetPivot({0, 0.5f});
    Label(Stretched("Cost", &price.GetTransform(), 52, 2, 6, 0), cost, 36, Core::Color::white, TextAnchor::MiddleCenter,
          3, Hex(0x2E7A33));
  }

  /// A big action button: a coloured face on a darker edge, an icon and an outlined caption.
  Button& ActionButton(Transform* parent, Vector2 position, const std::string& caption, const std::string& icon,
                       const Core::Color& face, const Core::Color& edge, const std::string& price = {}) {
    SceneObject& object = Panel("Button " + caption, parent, position, {400, 140}, face, edge, r48, 12);
    // Edge and face ignore the pointer, so the click lands on this invisible image over the whole
    // button.
    AddImage(object).SetColor({1, 1, 1, 0});
    Button& button = object.AddComponent<Button>();
    // Looks the face up by the name Panel() gives it, so that the button's state colours change
    // the face and leave the edge as it is. Renaming that child in Panel() would break this line.
    button.SetTargetGraphic(object.GetTransform().Find("Face")->Owner().GetComponent<Image>());
    Icon(icon, &object.GetTransform(), {34, 4}, 84, {0, 0.5f}).GetRectTransform()->SetPivot({0, 0.5f});
    // Without a price the caption has the full height at size 54. With one, it shrinks to 44 and
    // keeps the upper 100 of 140 units, while the cost row takes the 64 units between the insets 6
    // and 70.
    if (price.empty()) {
      Label(Stretched("Caption", &object.GetTransform(), 120, 4, 20, 0), caption, 54, Core::Color::white,
            TextAnchor::MiddleCenter, 5, edge);
    } else {
      Label(Stretched("Caption", &object.GetTransform(), 120, 40, 20, 0), caption, 44, Core::Color::white,
            TextAnchor::MiddleCenter, 4, edge);
      SceneObject& cost = Stretched("Cost", &object.GetTransform(), 120, 6, 20, 70);
      // The pivot stays at its default centre here, so the 50 wide coin spans 15 to 65, just short
      // of the amount at 70.
      Icon(icons.coin, &cost.GetTransform(), {40, 0}, 50, {0, 0.5f});
      Label(Stretched("Amount", &cost.GetTransform(), 70, 0, 0, 0), price, 46, Hex(0xFFF3B0), TextAnchor::MiddleCenter,
            4, edge);
    }
    return button;
  }

  // Call once, after the display is open. Siblings are drawn in the order they are created, so the
  // sky comes first and the panel covers it.
  void Build() {
    // Must run first: Box() takes a null sprite without complaint and would quietly draw square
    // corners.
    Sprites();
    SceneObject& canvas = MakeCanvas("Canvas");
    Transform* root = &canvas.GetTransform();

    // The sky behind: a soft gradient.
    auto gradient = std::make_shared<Texture>(1, 64);
    for (int y = 0; y < 64; ++y) {
      // Dividing by 63, the last row, lets t reach exactly 1, so both end colours appear unmixed.
      // One column is enough because the image stretches it over the full width.
      const float t = float(y) / 63.f;
      gradient->SetPixel(0, y, Core::Color::Lerp(Hex(0x9BE7D8), Hex(0x5DC2F2), t));
    }
    gradient->Apply();
    // RawImage is given a bare pointer, and the local shared_ptr ends with this method. The copy
    // on the shelf keeps the texture alive for later frames.
    shelf.textures.push_back(gradient);
    RawImage& sky = Stretched("Sky", root).AddComponent<RawImage>();
    sky.SetTexture(gradient.get());

    // The top bar.
    SceneObject& bar = Element("TopBar", root, {0, -70}, {1080, 120}, {0.5f, 1});
    // Measured from the bar's centre, the counters cover -490 to -150 and -110 to 230; the chest,
    // 40 from the right end of the 1080 bar, covers 380 to 500.
    Counter(&bar.GetTransform(), {-320, 0}, icons.coin, "12,580");
    Counter(&bar.GetTransform(), {60, 0}, icons.diamond, "368");
    SceneObject& chestButton = Panel("Chest", &bar.GetTransform(), {-40, 0}, {120, 120}, Hex(0xFFFFFF, 0.95f),
                                     Hex(0xE8D9B8), circle, 6, {1, 0.5f});
    Rect(chestButton).SetPivot({1, 0.5f});
    chestButton.AddComponent<Button>();
    Image& ring = AddImage(Element("Ring", &chestButton.GetTransform(), {}, {112, 112}), Hex(0xFF9F1C));
    // Drawn in white and tinted orange by the image. The stroke reaches from radius 49 to 63, just
    // inside the 64 of the square.
    ring.SetSprite(
        &shelf.FromSvg(Svg("<circle cx='64' cy='64' r='56' stroke='#ffffff' stroke-width='14' fill='none'/>"), 128));
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillOrigin(2);
    // The arc and the "65%" caption below are separate constants and have to be changed together.
    ring.SetFillAmount(0.65f);
    Icon(icons.chest, &chestButton.GetTransform(), {0, 4}, 70);
    Label(Element("Percent", &chestButton.GetTransform(), {0, -62}, {160, 44}), "65%", 36, Core::Color::white,
          TextAnchor::MiddleCenter, 4, Hex(0xB35C00));

    // The panel.
    SceneObject& panel = Panel("Panel", root, {0, -70}, {960, 1560}, Hex(0xFFF6E0), Hex(0xD9B77E), r48, 16);
    Transform* inside = &panel.GetTransform();
    SceneObject& ribbon =
        Panel("Ribbon", inside, {0, 20}, {560, 130}, Hex(0xFF9F1C), Hex(0xC86A00), r48, 12, {0.5f, 1});
    Label(Stretched("Title", &ribbon.GetTransform(), 0, 6, 0, 0), "游戏设置", 68, Core::Color::white,
          TextAnchor::MiddleCenter, 6, Hex(0x9C4A00));
    SceneObject& close = Element("Close", inside, {-8, 8}, {112, 112}, {1, 1});
    Image& closeImage = AddImage(close);
    closeImage.SetSprite(&shelf.FromSvg(icons.close, 128));
    close.AddComponent<Button>();

    // 50 units on each side leave 960 - 100 = 860, the width used for the rows; the 120 on top
    // keeps the first row below the ribbon.
    SceneObject& list = Stretched("List", inside, 50, 40, 50, 120);
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(22);
    // Spare height is not shared out among the children. Since the column controls heights, each
    // child must carry a LayoutElement, as Row() and the blocks below do.
    column.SetChildForceExpandHeight(false);
    column.SetChildControlHeight(true);

    Switch(&Row(&list.GetTransform(), "背景音乐", icons.music, Hex(0xFF6B9A)).GetTransform(), true);
    Switch(&Row(&list.GetTransform(), "震动反馈", icons.phone, Hex(0x5BC0EB)).GetTransform(), false);

    // The volume slider.
    SceneObject& volumeRow = Row(&list.GetTransform(), "音量", icons.speaker, Hex(0xFFB400));
    // The slider starts at 860 - 30 - 500 = 330 and the caption at 122, which leaves about 208
    // units for the caption before the two collide.
    SceneObject& sliderObject = Element("Slider", &volumeRow.GetTransform(), {-30, 0}, {500, 40}, {1, 0.5f});
    Rect(sliderObject).SetPivot({1, 0.5f});
    Box(sliderObject, r24, Hex(0xE6DCCB), 2);
    SceneObject& fillArea = Stretched("Fill Area", &sliderObject.GetTransform());
    SceneObject& fill = Stretched("Fill", &fillArea.GetTransform());
    Box(fill, r24, Hex(0xFFB400), 2);
    // The insets of 20 shorten the handle's path to 460 units: at 0.7 its centre sits at 20 + 322
    // = 342. At either end the 64 wide handle sticks out 12 beyond the track.
    SceneObject& handleArea = Stretched("Handle Area", &sliderObject.GetTransform(), 20, 0, 20, 0);
    // The handle spans the area's height (40) and 24 more: a circle of 64.
    SceneObject& handle = Element("Handle", &handleArea.GetTransform(), {}, {64, 24});
    Image& knob = AddImage(handle);
    knob.SetSprite(circle);
    Image& dot = AddImage(Element("Dot", &handle.GetTransform(), {}, {30, 30}), Hex(0xFFB400));
    dot.SetSprite(circle);
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = &Rect(fill);
    slider.handleRect = &Rect(handle);
    slider.SetTargetGraphic(&knob);
    // Set last, when fill and handle are already wired, so that the value can place both.
    slider.SetValue(0.7f);

    // The language dropdown.
    SceneObject& languageRow = Row(&list.GetTransform(), "语言", icons.globe, Hex(0x4CAF50));
    SceneObject& dropObject = Element("Dropdown", &languageRow.GetTransform(), {-30, 0}, {340, 80}, {1, 0.5f});
    Rect(dropObject).SetPivot({1, 0.5f});
    Box(dropObject, r24, Hex(0xFFF1D0));
    Dropdown& dropdown = dropObject.AddComponent<Dropdown>();
    // Starts empty because the dropdown writes the chosen option into it. The right inset of 70
    // keeps long options off the arrow, which takes up 60.
    TextMeshLabel& caption = Label(Stretched("Label", &dropObject.GetTransform(), 26, 0, 70, 0), "", 38, Hex(0x5A3A1A));
    dropdown.captionText = &caption;
    Icon(icons.arrow, &dropObject.GetTransform(), {-20, 0}, 40, {1, 0.5f}).GetRectTransform()->SetPivot({1, 0.5f});
    dropdown.AddOptions({"简体中文", "English", "日本語"});

    // The name field.
    SceneObject& nameRow = Row(&list.GetTransform(), "昵称", icons.pencil, Hex(0x9B5DE5));
    SceneObject& field = Element("InputField", &nameRow.GetTransform(), {-30, 0}, {500, 80}, {1, 0.5f});
    Rect(field).SetPivot({1, 0.5f});
    // The border is made of two boxes: this darker one shows 4 units wide around the white one
    // inside it. This one also receives the click, since the inner box and both texts ignore the
    // pointer.
    Box(field, r24, Hex(0xE0D2B4));
    Box(Stretched("Inner", &field.GetTransform(), 4, 4, 4, 4), r24, Core::Color::white).raycastTarget = false;
    InputField& input = field.AddComponent<InputField>();
    Text& typed = AddText(Stretched("Text", &field.GetTransform(), 26, 0, 26, 0), "", 36, TextAnchor::MiddleLeft);
    typed.SetColor(Hex(0x5A3A1A));
    typed.raycastTarget = false;
    Text& hint = AddText(Stretched("Placeholder", &field.GetTransform(), 26, 0, 26, 0), "请输入昵称（最多8个字）", 34,
                         TextAnchor::MiddleLeft);
    hint.SetColor(Hex(0xB5A58A));
    hint.SetFontStyle(FontStyle::Italic);
    hint.raycastTarget = false;
    input.textComponent = &typed;
    input.placeholder = &hint;
    // The hint above names the same limit of 8, so change both. The limit is set before the text;
    // the five characters of the sample name fit.
    input.characterLimit = 8;
    input.SetText("扫地小能手");

    // The upgrade list: a scroll view that clips its cards, with a scrollbar.
    SceneObject& heading = Element("Heading", &list.GetTransform());
    heading.AddComponent<LayoutElement>().SetPreferredHeight(64);
    Label(Stretched("Text", &heading.GetTransform(), 10, 0, 0, 0),
          "升级项目  <size=30><color=#A08060>向上滑动查看更多</color></size>", 46, Hex(0x5A3A1A),
          TextAnchor::MiddleLeft, 0);
    // With depth 0 the edge lies exactly under the face, so no rim shows.
    SceneObject& view =
        Panel("Scroll View", &list.GetTransform(), {}, {860, 440}, Hex(0xF3E6C8), Hex(0xE2CDA0), r24, 0);
    view.AddComponent<LayoutElement>().SetPreferredHeight(440);
    // The right inset of 44 makes room for the scrollbar, which covers the strip from 12 to 30
    // units off the edge.
    SceneObject& viewport = Stretched("Viewport", &view.GetTransform(), 14, 14, 44, 14);
    viewport.AddComponent<RectMask2D>();
    // The view's own images ignore the pointer, so this invisible one lets a drag begin in the
    // gaps between cards.
    AddImage(viewport).SetColor({1, 1, 1, 0});
    SceneObject& content = Element("Content", &viewport.GetTransform(), {}, {0, 0}, {0, 1});
    // Anchored along the viewport's top edge with the pivot at its top, the content keeps the
    // viewport's width and grows downwards as cards are added.
    Rect(content).SetAnchors({0, 1}, {1, 1});
    Rect(content).SetPivot({0.5f, 1});
    Rect(content).SetSizeDelta({0, 0});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // Two cells and one gap need 2 * 388 + 16 = 792 of the viewport's 860 - 14 - 44 = 802 units.
    grid.SetCellSize({388, 190});
    grid.SetSpacing({16, 16});
    grid.SetPadding({0, 0, 0, 0});
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    // Takes the height from the grid: six cards in two columns make three rows, 3 * 190 + 2 * 16 =
    // 602, more than the viewport shows, so there is something to scroll.
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Card(&content.GetTransform(), "扫帚宽度", icons.broom, 3, "500");
    Card(&content.GetTransform(), "车辆容量", icons.truck, 5, "1,200");
    Card(&content.GetTransform(), "移动速度", icons.bolt, 2, "350");
    Card(&content.GetTransform(), "拾取范围", icons.magnet, 4, "880");
    Card(&content.GetTransform(), "收入加成", icons.coin, 1, "2,000");
    Card(&content.GetTransform(), "卡车速度", icons.truck, 2, "650");
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &Rect(content);
    scroll.viewport = &Rect(viewport);
    scroll.horizontal = false;
    SceneObject& track = Element("Scrollbar", &view.GetTransform(), {-12, 0}, {18, -28}, {1, 0.5f});
    // Once the anchors span the full height, the size's -28 means 28 less than the view: 14 free
    // at each end, in line with the viewport.
    Rect(track).SetAnchors({1, 0}, {1, 1});
    Rect(track).SetPivot({1, 0.5f});
    Box(track, r12, Hex(0xE2CDA0), 2);
    SceneObject& slide = Stretched("Sliding Area", &track.GetTransform());
    SceneObject& bead = Stretched("Handle", &slide.GetTransform());
    Box(bead, r12, Hex(0xC8A468), 2);
    Scrollbar& scrollbar = track.AddComponent<Scrollbar>();
    scrollbar.handleRect = &Rect(bead);
    // Puts value 1 at the top, which matches the scroll position 1 that the test sets for the
    // start of the list.
    scrollbar.SetDirection(SliderDirection::BottomToTop);
    scroll.SetVerticalScrollbar(&scrollbar);

    // Terms with rich text and links.
    SceneObject& terms = Element("Terms", &list.GetTransform());
    terms.AddComponent<LayoutElement>().SetPreferredHeight(120);
    Label(terms,
          "继续即表示同意<color=#2E86DE><link=terms>《用户协议》</link></color>和<color=#2E86DE><link=privacy>"
          "《隐私政策》</link></color>，每天可免费领取<color=#FF6B00><b>3</b></color>次奖励，观看视频可获得双倍金币。",
          34, Hex(0x8A6A45), TextAnchor::MiddleLeft);

    // The two actions: buy in green, watch a video in purple.
    SceneObject& actions = Element("Actions", &list.GetTransform());
    actions.AddComponent<LayoutElement>().SetPreferredHeight(160);
    // The buttons cover -415 to -15 and 15 to 415. Raising them by 6 centres face and edge
    // together: the face spans -64 to 76 and the 12 deep edge reaches down to -76.
    ActionButton(&actions.GetTransform(), {-215, 6}, "购买", icons.cart, Hex(0x5CD65C), Hex(0x2E9E3E), "500");
    ActionButton(&actions.GetTransform(), {215, 6}, "看视频", icons.video, Hex(0xA66CFF), Hex(0x6B3FC7));
  }
};

// The assertion only covers logged errors; how the pictures look is left to the person who opens
// them.
TEST(Showcase, DrawsEveryWidgetAtBothSizes) {
  ::Testing::TestEngine engine;
  // With drawEachFrame off, frames update the scene without drawing, so each picture needs its own
  // DrawFrame() before SaveFrame().
  Display::Open({.mode = DisplayMode::Offscreen, .width = 540, .height = 960, .drawEachFrame = false});
  Showcase showcase;
  showcase.Build();
  // Layout has to run before the scroll position is set, because that position depends on the
  // content's height.
  engine.Frames(3);
  // The list starts at its top; its third row peeks out under the view's lower edge, clipped.
  if (auto* scroll = FindObjectOfType<ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
  engine.Frames(2);
  std::filesystem::create_directories(::Testing::BuildPath("ui"));
  Renderer::DrawFrame();
  Renderer::SaveFrame(::Testing::BuildPath("ui/showcase-540x960.png"));

  // The same scene is reused, not rebuilt, so the second picture also shows whether a live layout
  // follows a change of screen size. The frames after it give the layout time to do so.
  Display::SetScreenSize(1080, 1920);
  engine.Frames(2);
  Renderer::DrawFrame();
  Renderer::SaveFrame(::Testing::BuildPath("ui/showcase-1080x1920.png"));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
