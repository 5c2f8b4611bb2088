/*
 * Turns SVG text into pixels on the CPU. The text is parsed into a tree of elements, the first svg
 * element is located, and its shapes are walked in document order, each flattened to polygons in
 * pixel space, turned into per-pixel coverage and blended into a float RGBA buffer. Style and
 * transform pass down the walk by value, so a child cannot change what its siblings inherit. The
 * finished buffer is then written to a texture with its rows flipped. Malformed markup, numbers or
 * paths raise FormatError, while elements and properties the walk does not handle are passed over
 * silently.
 */
#include "engine/render/svg_loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/maths/mathf.h"
#include "core/maths/vector2.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

// Markup.

struct Element {
  // One tag with its attributes and nested tags; text between tags is not kept. The transparent
  // comparator std::less<> lets attributes be looked up by string_view without building a string.
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
};

// A forgiving, single-pass reader. End tags are not matched by name: each one closes the innermost
// open element, and elements still open when the text runs out are accepted as they stand.
class MarkupReader {
 public:
  explicit MarkupReader(std::string_view text) : text_(text) {}

  Element Document() {
    Element root;
    root.name = "#document";
    // The chain of open elements, outermost first, with the root always at the bottom. The
    // pointers stay valid because a child is appended only to the innermost open element, whose
    // earlier children have already been popped; a reallocation of that vector therefore moves
    // nothing the chain points at.
    std::vector<Element*> open{&root};
    while (at_ < text_.size()) {
      const size_t lt = text_.find('<', at_);
      if (lt == std::string_view::npos) break;
      at_ = lt;
      // The longer prefixes have to be tested before plain "<!". Otherwise a comment or CDATA
      // section containing '>' would end at that character and the rest of it would be read as
      // markup.
      if (Starts("<!--")) {
        Skip("-->");
      } else if (Starts("<![CDATA[")) {
        Skip("]]>");
      } else if (Starts("<?")) {
        Skip("?>");
      } else if (Starts("<!")) {
        Skip(">");
      } else if (Starts("</")) {
        const size_t gt = text_.find('>', at_);
        if (gt == std::string_view::npos) throw FormatError("not an SVG: an end tag is not closed");
        // A size of 1 means only the root is left, and it must not be popped because later tags
        // are appended to it.
        if (open.size() <= 1) throw FormatError("not an SVG: an end tag has no start");
        open.pop_back();
        at_ = gt + 1;
      } else {
        ++at_;
        Element element;
        element.name = Name();
        bool closed = false;
        while (true) {
          Space();
          if (at_ >= text_.size()) throw FormatError("not an SVG: a tag is not closed");
          // A slash only marks the tag as self-closing; the loop carries on to the '>' that really
          // ends it.
          if (text_[at_] == '/') {
            closed = true;
            ++at_;
            continue;
          }
          if (text_[at_] == '>') {
            ++at_;
            break;
          }
          std::string key = Name();
          // Name stops without moving at '=' or '<', so an empty key has to be an error here: at
          // '<' the loop would otherwise never advance.
          if (key.empty()) throw FormatError("not an SVG: a tag holds a stray character");
          Space();
          // An attribute with no '=' is stored with an empty value. If a key is repeated in a tag,
          // the last value wins.
          std::string value;
          if (at_ < text_.size() && text_[at_] == '=') {
            ++at_;
            Space();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
              throw FormatError("not an SVG: an attribute's value is not quoted");
            const char quote = text_[at_++];
            const size_t end = text_.find(quote, at_);
            if (end == std::string_view::npos) throw FormatError("not an SVG: an attribute's value is not closed");
            value = std::string(text_.substr(at_, end - at_));
            at_ = end + 1;
          }
          element.attributes[key] = Unescape(value);
        }
        open.back()->children.push_back(std::move(element));
        if (!closed) {
          // The chain includes the root, so 256 nested elements are allowed and opening one more
          // fails. The limit also bounds the recursion of code that later descends the tree, such
          // as FindSvg.
          if (open.size() > 256) throw FormatError("not an SVG: elements nest too deep");
          open.push_back(&open.back()->children.back());
        }
      }
    }
    return root;
  }

 private:
  bool Starts(std::string_view prefix) const { return text_.substr(at_, prefix.size()) == prefix; }
  // Moves past the next occurrence of `end`. If there is none, it moves to the end of the text, so
  // an unterminated comment swallows the rest without an error.
  void Skip(std::string_view end) {
    const size_t found = text_.find(end, at_);
    at_ = found == std::string_view::npos ? text_.size() : found + end.size();
  }
  void Space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  std::string Name() {
    const size_t start = at_;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == '>' || c == '/' || c == '<') break;
      ++at_;
    }
    return std::string(text_.substr(start, at_ - start));
  }
  // Replaces the five predefined XML entities in one pass, so "&amp;lt;" becomes "&lt;" and is not
  // decoded again. Anything else after an ampersand, numeric references included, is copied
  // unchanged.
  static std::string Unescape(const std::string& value) {
    if (value.find('&') == std::string::npos) return value;
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '&') {
        const size_t end = value.find(';', i);
        if (end != std::string::npos) {
          const std::string entity = value.substr(i + 1, end - i - 1);
          const char* plain = entity == "amp"    ? "&"
                              : entity == "lt"   ? "<"
                              : entity == "gt"   ? ">"
                              : entity == "quot" ? "\""
                              : entity == "apos" ? "'"
                                                 : nullptr;
          if (plain) {
            out += plain;
            // Lands on the semicolon; the loop's own increment then steps past it.
            i = end;
            continue;
          }
        }
      }
      out += value[i];
    }
    return out;
  }
  // A view, not a copy: the caller's text must outlive the reader. The elements it returns own
  // their strings and do not depend on it.
  std::string_view text_;
  size_t at_ = 0;
};

// Geometry.

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The square root of the area factor, which gives one length scale for a transform that may
  // stretch unevenly: scaling by 2 and 8 gives 4. It sets stroke widths and the number of points
  // on curves.
  float Scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// The product applies `n` first and then `m`. With m a move by 10 and n a scale by 2, x = 1
// becomes 2 and then 12; swapping them would give 22.
Affine operator*(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

/// Reads numbers from attribute and path text: signs, decimals, exponents, and runs like "1.5.5" or "1-2".
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}
  void Separators() {
    while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) ++at_;
  }
  bool AtNumber() {
    Separators();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  // Returns nothing, without failing, when the next character cannot begin a number; callers use
  // that to end their lists. Text that begins like a number but does not parse, such as a lone
  // "-", or that overflows a float, throws.
  std::optional<float> Next() {
    if (!AtNumber()) return std::nullopt;
    size_t end = at_;
    if (text_[end] == '-' || text_[end] == '+') ++end;
    // A second dot ends the number, so "1.5.5" reads as 1.5 and then .5.
    bool dot = false;
    while (end < text_.size()) {
      const char c = text_[end];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        ++end;
      } else if (c == '.' && !dot) {
        dot = true;
        ++end;
      } else {
        break;
      }
    }
    // The exponent is taken only if a digit follows it. In "2em" the number is 2 and the position
    // stays at the 'e'.
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      size_t exponent = end + 1;
      if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
      if (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent]))) {
        end = exponent;
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
      }
    }
    std::string_view word = text_.substr(at_, end - at_);
    // std::from_chars accepts a leading minus but not a leading plus.
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    float value = 0;
    auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || ptr == word.data()) throw FormatError("a number in the SVG is malformed");
    at_ = end;
    return std::isfinite(value) ? value : 0.f;
  }
  /// An arc's flag: one digit 0 or 1, which may run into the next number.
  std::optional<bool> Flag() {
    Separators();
    if (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) return text_[at_++] == '1';
    return std::nullopt;
  }
  bool AtEnd() {
    Separators();
    return at_ >= text_.size();
  }
  // Does not skip separators, so a caller sees exactly what follows the last number. After AtEnd
  // has returned false it is the next significant character; at the end of the text it is '\0'.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Advance() { ++at_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// Reads the leading number and ignores whatever follows, so "24px" and "24%" both give 24. Empty
// text or a word such as "auto" gives the fallback.
float Length(std::string_view text, float fallback) {
  Numbers numbers(text);
  const auto value = numbers.Next();
  return value ? *value : fallback;
}

// Multiplies the listed functions from left to right, so the rightmost acts on a point first:
// "translate(10) scale(2)" takes x = 1 to 12. An unknown name, or too few arguments, contributes
// the identity, and an unclosed bracket ends the list.
Affine ParseTransform(std::string_view text) {
  Affine result;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('(', at);
    if (open == std::string_view::npos) break;
    const size_t close = text.find(')', open);
    if (close == std::string_view::npos) break;
    // This also holds whatever separated the function from the previous one, hence the trimming of
    // spaces and leading commas.
    std::string_view name = text.substr(at, open - at);
    while (!name.empty() && (std::isspace(static_cast<unsigned char>(name.front())) || name.front() == ','))
      name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    Numbers numbers(text.substr(open + 1, close - open - 1));
    std::vector<float> v;
    while (auto n = numbers.Next()) v.push_back(*n);
    Affine m;
    if (name == "matrix" && v.size() >= 6) {
      m = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && !v.empty()) {
      m.e = v[0];
      m.f = v.size() > 1 ? v[1] : 0;
    } else if (name == "scale" && !v.empty()) {
      m.a = v[0];
      m.d = v.size() > 1 ? v[1] : v[0];
    } else if (name == "rotate" && !v.empty()) {
      const float r = v[0] * Mathf::Deg2Rad;
      Affine turn{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
      if (v.size() >= 3) {
        // Turning about a point: read from the right, move the centre to the origin, turn, then
        // move it back.
        m = Affine{1, 0, 0, 1, v[1], v[2]} * turn * Affine{1, 0, 0, 1, -v[1], -v[2]};
      } else {
        m = turn;
      }
    } else if (name == "skewX" && !v.empty()) {
      m.c = std::tan(v[0] * Mathf::Deg2Rad);
    } else if (name == "skewY" && !v.empty()) {
      m.b = std::tan(v[0] * Mathf::Deg2Rad);
    }
    result = result * m;
    at = close + 1;
  }
  return result;
}

// A plain colour with channels from 0 to 1 and alpha not multiplied in. By default it paints
// nothing, which is why a stroke has to be asked for.
struct Paint {
  bool none = true;
  float r = 0, g = 0, b = 0, a = 1;
};

// An empty result means "keep the inherited paint", which differs from a returned paint whose
// `none` is set: that one turns painting off. A colour that is not recognised comes back as opaque
// black.
std::optional<Paint> ParsePaint(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty() || text == "inherit") return std::nullopt;
  Paint paint;
  // Gradients and patterns are not resolved, so a url reference paints nothing.
  if (text == "none" || text == "transparent" || text.starts_with("url(")) return paint;
  paint.none = false;
  if (text == "currentColor") return paint;
  if (text[0] == '#') {
    uint32_t value = 0;
    const std::string_view digits = text.substr(1);
    auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || ptr != digits.data() + digits.size()) return paint;
    // A single hex digit divided by 15 equals the doubled digit divided by 255: in "#f80" the 8
    // gives 8/15, the same as 0x88/255. Digit counts other than 3, 6 and 8 leave the paint black.
    if (digits.size() == 3) {
      paint.r = float((value >> 8) & 15) / 15.f;
      paint.g = float((value >> 4) & 15) / 15.f;
      paint.b = float(value & 15) / 15.f;
    } else if (digits.size() == 6 || digits.size() == 8) {
      // Alpha sits in the lowest byte; once it is taken, the shift leaves the same layout as six
      // digits.
      if (digits.size() == 8) {
        paint.a = float(value & 255) / 255.f;
        value >>= 8;
      }
      paint.r = float((value >> 16) & 255) / 255.f;
      paint.g = float((value >> 8) & 255) / 255.f;
      paint.b = float(value & 255) / 255.f;
    }
    return paint;
  }
  if (text.starts_with("rgb")) {
    const size_t open = text.find('(');
    if (open == std::string_view::npos) return paint;
    std::string_view inside = text.substr(open + 1);
    float channels[4] = {0, 0, 0, 1};
    Numbers numbers(inside);
    for (int i = 0; i < 4; ++i) {
      const auto value = numbers.Next();
      if (!value) break;
      float v = *value;
      // The percent sign must directly follow the number. For a colour channel, 50% becomes 127.5
      // and then 0.5 after the division by 255; for alpha it becomes 0.5 at once.
      if (numbers.Peek() == '%') {
        numbers.Advance();
        v = v / 100.f * (i < 3 ? 255.f : 1.f);
      }
      channels[i] = i < 3 ? v / 255.f : v;
    }
    paint.r = Mathf::Clamp01(channels[0]);
    paint.g = Mathf::Clamp01(channels[1]);
    paint.b = Mathf::Clamp01(channels[2]);
    paint.a = Mathf::Clamp01(channels[3]);
    return paint;
  }
  static const std::map<std::string, uint32_t, std::less<>> names = {
      {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},    {"blue", 0x0000ff},
      {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}, {"gray", 0x808080},     {"grey", 0x808080},
      {"silver", 0xc0c0c0}, {"lime", 0x00ff00},   {"navy", 0x000080},   {"teal", 0x008080},     {"aqua", 0x00ffff},
      {"cyan", 0x00ffff},   {"maroon", 0x800000}, {"olive", 0x808000},  {"fuchsia", 0xff00ff},  {"magenta", 0xff00ff},
      {"pink", 0xffc0cb},   {"gold", 0xffd700},   {"brown", 0xa52a2a},  {"darkgray", 0xa9a9a9}, {"lightgray", 0xd3d3d3},
  };
  if (auto found = names.find(text); found != names.end()) {
    paint.r = float((found->second >> 16) & 255) / 255.f;
    paint.g = float((found->second >> 8) & 255) / 255.f;
    paint.b = float(found->second & 255) / 255.f;
  }
  return paint;
}

// The properties handed from parent to child. The initial values describe an element with no
// styling: an opaque black fill, no stroke and a width of 1.
struct Style {
  Paint fill{false, 0, 0, 0, 1};
  Paint stroke;
  float strokeWidth = 1;
  float opacity = 1;
  float fillOpacity = 1;
  float strokeOpacity = 1;
  bool evenOdd = false;
};

using Polygon = std::vector<Vector2>;

// Coverage rasteriser: 5 sub-scanlines a pixel, exact coverage along each.
class Raster {
 public:
  Raster(int width, int height) : width_(width), height_(height), coverage_(size_t(width) * size_t(height)) {}

  // Replaces the previous coverage with that of all the polygons taken together, so a hole is
  // simply another polygon in the list. Every polygon is closed implicitly by an edge from its
  // last point to its first.
  void Fill(const std::vector<Polygon>& polygons, bool evenOdd) {
    std::fill(coverage_.begin(), coverage_.end(), 0.f);
    struct Edge {
      float x0, y0, x1, y1;
      int winding;
    };
    std::vector<Edge> edges;
    float top = float(height_), bottom = 0;
    for (const Polygon& polygon : polygons) {
      for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // A horizontal edge never crosses a scanline and would divide by zero below; points that
        // are not finite are dropped with their edges.
        if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
        // Edges are stored running downwards, and the winding keeps the direction they had, which
        // the non-zero rule needs.
        const int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y) std::swap(a, b);
        edges.push_back({a.x, a.y, b.x, b.y, winding});
        top = std::min(top, a.y);
        bottom = std::max(bottom, b.y);
      }
    }
    // Coverage has already been cleared, so a Composite after this return paints nothing.
    if (edges.empty()) return;
    constexpr int sub = 5;
    const int firstRow = std::max(0, int(std::floor(top)));
    const int lastRow = std::min(height_ - 1, int(std::ceil(bottom)));
    std::vector<std::pair<float, int>> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
      float* line = &coverage_[size_t(row) * size_t(width_)];
      for (int s = 0; s < sub; ++s) {
        // The samples sit in the middle of each fifth of the row, at 0.1, 0.3, 0.5, 0.7 and 0.9,
        // and each contributes up to 0.2 of the coverage.
        const float y = float(row) + (float(s) + 0.5f) / float(sub);
        crossings.clear();
        for (const Edge& edge : edges) {
          // The top end counts and the bottom end does not. A vertex shared by two edges is then
          // crossed once, not twice, which would upset the winding for the rest of the line.
          if (y < edge.y0 || y >= edge.y1) continue;
          const float t = (y - edge.y0) / (edge.y1 - edge.y0);
          crossings.emplace_back(edge.x0 + (edge.x1 - edge.x0) * t, edge.winding);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        // Going left to right, the running winding describes the gap between this crossing and the
        // next. Two nested outlines in the same direction reach 2 in the middle: filled under
        // non-zero, a hole under even-odd.
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
          winding += crossings[i].second;
          const bool inside = evenOdd ? (winding & 1) != 0 : winding != 0;
          if (inside) Span(line, crossings[i].first, crossings[i + 1].first, 1.f / float(sub));
        }
      }
    }
  }

  /// Paints the covered pixels with `paint` at `opacity` over `pixels` (RGBA, rows from the top).
  void Composite(std::vector<float>& pixels, const Paint& paint, float opacity) const {
    for (size_t i = 0; i < coverage_.size(); ++i) {
      // Coverage summed from fifths can round to slightly above 1, hence the cap.
      const float alpha = std::min(coverage_[i], 1.f) * paint.a * opacity;
      if (alpha <= 0) continue;
      float* p = &pixels[i * 4];
      // Source-over blending with colours not multiplied by alpha, so each sum is divided by the
      // resulting alpha. Half-opaque red over opaque white gives an alpha of 1 and the colour (1,
      // 0.5, 0.5).
      const float out = alpha + p[3] * (1 - alpha);
      if (out <= 0) continue;
      p[0] = (paint.r * alpha + p[0] * p[3] * (1 - alpha)) / out;
      p[1] = (paint.g * alpha + p[1] * p[3] * (1 - alpha)) / out;
      p[2] = (paint.b * alpha + p[2] * p[3] * (1 - alpha)) / out;
      p[3] = out;
    }
  }

 private:
  // Adds the horizontal overlap of x0..x1 with each pixel, times `weight`. From 1.25 to 3.5, pixel
  // 1 gets 0.75, pixel 2 gets 1 and pixel 3 gets 0.5 of the weight.
  void Span(float* line, float x0, float x1, float weight) const {
    x0 = std::clamp(x0, 0.f, float(width_));
    x1 = std::clamp(x1, 0.f, float(width_));
    if (x1 <= x0) return;
    // When the span reaches the right border, x1 equals the width, one past the last pixel;
    // limiting `last` gives that pixel its full share and keeps the write inside the row.
    const int first = int(x0), last = std::min(int(x1), width_ - 1);
    if (first == last) {
      line[first] += (x1 - x0) * weight;
      return;
    }
    line[first] += (float(first + 1) - x0) * weight;
    for (int x = first + 1; x < last; ++x) line[x] += weight;
    if (last < width_) line[last] += (x1 - float(last)) * weight;
  }

  int width_, height_;
  // One value per pixel, rows from the top. Fill overwrites it and Composite reads it, so the two
  // must be called as a pair for each fill or stroke.
  std::vector<float> coverage_;
};

// Holds the picture while it is painted. Each shape goes through Shape to polygons, through the
// raster to coverage, and is then composited over what earlier shapes left, so later elements
// cover earlier ones.
class SvgPainter {
 public:
  SvgPainter(int width, int height) : width_(width), height_(height), raster_(width, height) {
    pixels_.assign(size_t(width) * size_t(height) * 4, 0.f);
  }

  // `under` is either empty, for a transparent start, or a full buffer of width * height * 4
  // floats in the same layout as `pixels_`, since it replaces that buffer whole.
  void Paint(const Element& svg, const std::vector<float>& under) {
    if (!under.empty()) pixels_ = under;
    // The view box fitted into the picture, centred.
    float vx = 0, vy = 0, vw = Length(Attribute(svg, "width"), float(width_)),
          vh = Length(Attribute(svg, "height"), float(height_));
    if (auto box = svg.attributes.find("viewBox"); box != svg.attributes.end()) {
      Numbers numbers(box->second);
      std::vector<float> v;
      while (auto n = numbers.Next()) v.push_back(*n);
      if (v.size() == 4 && v[2] > 0 && v[3] > 0) {
        vx = v[0];
        vy = v[1];
        vw = v[2];
        vh = v[3];
      }
    }
    // Written as a negation so that NaN is caught as well. Nothing is drawn then, and the picture
    // stays as it started.
    if (!(vw > 0) || !(vh > 0)) return;
    // The smaller ratio makes the whole box fit without distortion. A box of 24 by 12 in a 48 by
    // 48 picture gets a scale of 2 and is 24 pixels high, so it is moved down by 12 to be centred.
    const float scale = std::min(float(width_) / vw, float(height_) / vh);
    Affine fit{scale,
               0,
               0,
               scale,
               (float(width_) - vw * scale) * 0.5f - vx * scale,
               (float(height_) - vh * scale) * 0.5f - vy * scale};
    Walk(svg, Style{}, fit, 0);
  }

  const std::vector<float>& Pixels() const { return pixels_; }

 private:
  // The view points into the element's own string, so the element must outlive it. A missing
  // attribute looks the same as an empty one.
  static std::string_view Attribute(const Element& element, std::string_view name) {
    auto found = element.attributes.find(name);
    return found == element.attributes.end() ? std::string_view() : std::string_view(found->second);
  }

  // Applies one property on top of the inherited value. Names that are not listed are ignored.
  static void Apply(Style& style, std::string_view key, std::string_view value) {
    if (key == "fill") {
      if (auto paint = ParsePaint(value)) style.fill = *paint;
    } else if (key == "stroke") {
      if (auto paint = ParsePaint(value)) style.stroke = *paint;
    } else if (key == "stroke-width") {
      style.strokeWidth = std::max(0.f, Length(value, style.strokeWidth));
    } else if (key == "opacity") {
      // Opacity is multiplied into the inherited value, so a group at 0.5 holding a shape at 0.5
      // gives 0.25. The fill and stroke opacities replace what was inherited.
      style.opacity *= Mathf::Clamp01(Length(value, 1));
    } else if (key == "fill-opacity") {
      style.fillOpacity = Mathf::Clamp01(Length(value, 1));
    } else if (key == "stroke-opacity") {
      style.strokeOpacity = Mathf::Clamp01(Length(value, 1));
    } else if (key == "fill-rule") {
      style.evenOdd = value.find("evenodd") != std::string_view::npos;
    }
  }

  static Style StyleOf(const Element& element, Style style) {
    for (const char* key : {"fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity", "fill-rule"})
      if (auto found = element.attributes.find(key); found != element.attributes.end())
        Apply(style, key, found->second);
    // The inline style is applied after the attributes, so it wins where both set the same colour
    // or width.
    const std::string_view inline_ = Attribute(element, "style");
    size_t at = 0;
    while (at < inline_.size()) {
      size_t end = inline_.find(';', at);
      if (end == std::string_view::npos) end = inline_.size();
      const std::string_view item = inline_.substr(at, end - at);
      const size_t colon = item.find(':');
      if (colon != std::string_view::npos) {
        std::string_view key = item.substr(0, colon), value = item.substr(colon + 1);
        while (!key.empty() && std::isspace(static_cast<unsigned char>(key.front()))) key.remove_prefix(1);
        while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.remove_suffix(1);
        Apply(style, key, value);
      }
      at = end + 1;
    }
    return style;
  }

  // Paints an element and, for containers, its children. `transform` maps the parent's coordinates
  // to pixels.
  void Walk(const Element& element, Style inherited, Affine transform, int depth) {
    // Deeper content is left out without an error; this bounds the recursion.
    if (depth > 64) return;
    static const char* skipped[] = {
        "text",  "use",   "clipPath", "defs",     "mask",  "symbol", "linearGradient", "radialGradient", "pattern",
        "style", "title", "desc",     "metadata", "image", "marker", "filter",         "foreignObject"};
    // Returning here leaves out the whole subtree, so shapes inside "defs" or "clipPath" are not
    // painted as ordinary content.
    for (const char* name : skipped)
      if (element.name == name) return;
    if (Attribute(element, "display") == "none" || Attribute(element, "visibility") == "hidden") return;
    const Style style = StyleOf(element, inherited);
    // The element's own transform goes on the right, so it acts on its coordinates before those of
    // its ancestors.
    if (auto found = element.attributes.find("transform"); found != element.attributes.end())
      transform = transform * ParseTransform(found->second);
    // A nested "svg" is treated as a plain group; only the outermost one has its view box fitted,
    // in Paint.
    if (element.name == "g" || element.name == "svg" || element.name == "a" || element.name == "switch") {
      for (const Element& child : element.children) Walk(child, style, transform, depth + 1);
      return;
    }
    std::vector<Polygon> shapes;
    bool closed = true;
    Shape(element, transform, shapes, closed);
    (void)closed;
    if (shapes.empty()) return;
    // Open outlines (polylines, unclosed paths) fill as if closed; a line has no inside.
    if (!style.fill.none && element.name != "line") {
      raster_.Fill(shapes, style.evenOdd);
      raster_.Composite(pixels_, style.fill, style.opacity * style.fillOpacity);
    }
    // The stroke is painted after the fill, so its inner half covers the edge of the filled area.
    if (!style.stroke.none && style.strokeWidth > 0) {
      // The shapes are already in pixels, so the width has to be scaled to match. Under uneven
      // scaling the stroke gets one averaged width.
      const float width = style.strokeWidth * transform.Scale();
      std::vector<Polygon> outline;
      for (size_t i = 0; i < shapes.size(); ++i) Stroke(shapes[i], closedFlags_[i], width * 0.5f, outline);
      // The pieces of the outline overlap, so they need the non-zero rule whatever the element's
      // own fill rule is; even-odd would cut holes at the joins.
      raster_.Fill(outline, false);
      raster_.Composite(pixels_, style.stroke, style.opacity * style.strokeOpacity);
    }
  }

  float Number(const Element& element, std::string_view name, float fallback = 0) {
    return Length(Attribute(element, name), fallback);
  }

  void Ellipse(float cx, float cy, float rx, float ry, const Affine& m, std::vector<Polygon>& out) {
    if (rx <= 0 || ry <= 0) return;
    // The number of sides grows with the size on screen: a radius of 50 pixels gives 40 sides,
    // with at least 12 and at most 128.
    const int steps = std::clamp(int(std::max(rx, ry) * m.Scale() * 0.8f), 12, 128);
    Polygon polygon;
    for (int i = 0; i < steps; ++i) {
      const float angle = 2 * Mathf::PI * float(i) / float(steps);
      polygon.push_back(m.Apply({cx + rx * std::cos(angle), cy + ry * std::sin(angle)}));
    }
    out.push_back(std::move(polygon));
    closedFlags_.push_back(true);
  }

  // Appends the element's outlines to `out`, already in pixels. For each polygon added, one flag
  // goes into `closedFlags_`, and Walk pairs the two by index, so a new kind of shape must push
  // both. Elements with other names add nothing.
  void Shape(const Element& e, const Affine& m, std::vector<Polygon>& out, bool& closed) {
    closedFlags_.clear();
    const std::string& name = e.name;
    if (name == "rect") {
      const float x = Number(e, "x"), y = Number(e, "y"), w = Number(e, "width"), h = Number(e, "height");
      if (w <= 0 || h <= 0) return;
      // -1 marks a radius that is absent, and each one borrows the other: rx = 4 alone gives 4 by
      // 4. With both absent they stay at -1, are clamped to 0 and give square corners.
      float rx = Number(e, "rx", -1), ry = Number(e, "ry", -1);
      if (rx < 0) rx = ry;
      if (ry < 0) ry = rx;
      rx = std::clamp(rx, 0.f, w / 2);
      ry = std::clamp(ry, 0.f, h / 2);
      Polygon polygon;
      if (rx <= 0 || ry <= 0) {
        polygon = {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x + w, y + h}), m.Apply({x, y + h})};
      } else {
        const int steps = std::clamp(int(std::max(rx, ry) * m.Scale() * 0.4f), 3, 32);
        // Top right, bottom right, bottom left, top left, with y pointing down. Corner 0 sweeps
        // from -90 to 0 degrees and each next one continues 90 degrees on, so the arcs join up
        // through the straight sides.
        const Vector2 centres[4] = {
            {x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
        for (int corner = 0; corner < 4; ++corner) {
          for (int i = 0; i <= steps; ++i) {
            const float angle = (float(corner) - 1 + float(i) / float(steps)) * Mathf::PI * 0.5f;
            polygon.push_back(
                m.Apply({centres[corner].x + rx * std::cos(angle), centres[corner].y + ry * std::sin(angle)}));
          }
        }
      }
      out.push_back(std::move(polygon));
      closedFlags_.push_back(true);
    } else if (name == "circle") {
      const float r = Number(e, "r");
      Ellipse(Number(e, "cx"), Number(e, "cy"), r, r, m, out);
    } else if (name == "ellipse") {
      Ellipse(Number(e, "cx"), Number(e, "cy"), Number(e, "rx"), Number(e, "ry"), m, out);
    } else if (name == "line") {
      out.push_back({m.Apply({Number(e, "x1"), Number(e, "y1")}), m.Apply({Number(e, "x2"), Number(e, "y2")})});
      closedFlags_.push_back(false);
      closed = false;
    } else if (name == "polyline" || name == "polygon") {
      Numbers numbers(Attribute(e, "points"));
      Polygon polygon;
      while (true) {
        const auto x = numbers.Next();
        const auto y = numbers.Next();
        // A trailing x with no y is dropped, and the points before it are kept.
        if (!x || !y) break;
        polygon.push_back(m.Apply({*x, *y}));
      }
      if (polygon.size() < 2) return;
      closed = name == "polygon";
      out.push_back(std::move(polygon));
      closedFlags_.push_back(closed);
    } else if (name == "path") {
      Path(Attribute(e, "d"), m, out);
    }
  }

  // Interprets path data one command at a time. `point`, `start` and `lastControl` stay in the
  // path's own coordinates, because relative commands and reflections depend on them; only the
  // points put into `current` are transformed.
  void Path(std::string_view d, const Affine& m, std::vector<Polygon>& out) {
    Numbers numbers(d);
    Polygon current;
    Vector2 point, start, lastControl;
    char previous = 0;
    char command = 0;
    // Ends the current subpath. One with fewer than two points, such as a move followed by another
    // move, is dropped.
    auto finish = [&](bool close) {
      if (current.size() >= 2) {
        out.push_back(current);
        closedFlags_.push_back(close);
      }
      current.clear();
    };
    auto lineTo = [&](Vector2 to) {
      // The starting point is added only when something is drawn. After a close, which empties
      // `current`, the next command therefore begins a new outline at `point` without needing a
      // move.
      if (current.empty()) current.push_back(m.Apply(point));
      current.push_back(m.Apply(to));
      point = to;
    };
    auto cubic = [&](Vector2 c1, Vector2 c2, Vector2 to) {
      if (current.empty()) current.push_back(m.Apply(point));
      // An affine transform of the control points gives the transformed curve, so flattening can
      // be done in pixels. The control polygon is at least as long as the curve and sets the
      // steps: 100 pixels give 50, within 2 to 64.
      const Vector2 p0 = m.Apply(point), p1 = m.Apply(c1), p2 = m.Apply(c2), p3 = m.Apply(to);
      const float length = Vector2::Distance(p0, p1) + Vector2::Distance(p1, p2) + Vector2::Distance(p2, p3);
      const int steps = std::clamp(int(length / 2), 2, 64);
      for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps), u = 1 - t;
        current.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
      }
      point = to;
    };
    auto quadratic = [&](Vector2 c, Vector2 to) {
      // A quadratic curve is exactly a cubic whose control points lie two thirds of the way from
      // each end to the single control point.
      cubic(point + (c - point) * (2.f / 3.f), to + (c - to) * (2.f / 3.f), to);
    };
    while (!numbers.AtEnd()) {
      const char next = numbers.Peek();
      if (std::isalpha(static_cast<unsigned char>(next))) {
        command = next;
        numbers.Advance();
      } else if (command == 0) {
        throw FormatError("a path in the SVG does not start with a command");
      } else if (command == 'M') {
        // Further coordinate pairs after a move are lines: "M0 0 10 10" moves to the origin and
        // then draws to (10, 10). Other commands repeat as they are.
        command = 'L';
      } else if (command == 'm') {
        command = 'l';
      }
      const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
      // Fixed once per command, so in "c" both control points and the end point are offsets from
      // where the command began, not from one another. An initial "m" is measured from the origin.
      const Vector2 base = relative ? point : Vector2{};
      auto need = [&]() {
        const auto value = numbers.Next();
        if (!value) throw FormatError("a path in the SVG lacks a number");
        return *value;
      };
      auto pair = [&]() {
        const float x = need();
        const float y = need();
        return base + Vector2{x, y};
      };
      const char upper = char(std::toupper(static_cast<unsigned char>(command)));
      if (previous == 0 && upper != 'M') throw FormatError("a path in the SVG does not start with a move");
      switch (upper) {
        case 'M': {
          finish(false);
          point = pair();
          start = point;
          break;
        }
        case 'L': lineTo(pair()); break;
        case 'H': lineTo({need() + (relative ? point.x : 0), point.y}); break;
        case 'V': lineTo({point.x, need() + (relative ? point.y : 0)}); break;
        case 'C': {
          // Separate declarators are evaluated in order, which keeps the numbers in the order of
          // the text. As arguments of a single call, the order would be unspecified.
          const Vector2 c1 = pair(), c2 = pair(), to = pair();
          cubic(c1, c2, to);
          lastControl = c2;
          break;
        }
        case 'S': {
          // The previous control point is mirrored through the current point so the curve goes on
          // smoothly: with the point at (10, 10) and the control at (8, 6), the new one is (12,
          // 14). After any other kind of command `lastControl` is out of date, so the current
          // point is used.
          const bool smooth = previous == 'C' || previous == 'S';
          const Vector2 c1 = smooth ? point * 2 - lastControl : point;
          const Vector2 c2 = pair(), to = pair();
          cubic(c1, c2, to);
          lastControl = c2;
          break;
        }
        case 'Q': {
          const Vector2 c = pair(), to = pair();
          quadratic(c, to);
          lastControl = c;
          break;
        }
        case 'T': {
          const bool smooth = previous == 'Q' || previous == 'T';
          const Vector2 c = smooth ? point * 2 - lastControl : point;
          quadratic(c, pair());
          // The mirrored control point is stored too, so a run of "T" commands keeps reflecting
          // from one to the next.
          lastControl = c;
          break;
        }
        case 'A': {
          float rx = std::abs(need()), ry = std::abs(need());
          const float rotation = need() * Mathf::Deg2Rad;
          // Flags may be packed against the next number: "0110" here means 0, 1 and then 10, which
          // Next would read as a single number.
          const auto large = numbers.Flag();
          const auto sweep = numbers.Flag();
          if (!large || !sweep) throw FormatError("an arc in the SVG lacks its flags");
          const Vector2 to = pair();
          Arc(point, to, rx, ry, rotation, *large, *sweep, m, current);
          // Arc adds points to `current` but does not move the pen, so that is done here, to the
          // exact end point and not the computed one.
          point = to;
          break;
        }
        case 'Z':
          if (!current.empty()) finish(true);
          // The pen returns to where the subpath began, and a relative command that follows is
          // measured from there.
          point = start;
          break;
        default: throw FormatError(std::string("unknown path command '") + command + "' in the SVG");
      }
      previous = upper;
    }
    finish(false);
  }

  // Adds an elliptical arc to `current` as short lines. `phi` is the tilt of the ellipse in
  // radians.
  static void Arc(Vector2 from, Vector2 to, float rx, float ry, float phi, bool large, bool sweep, const Affine& m,
                  Polygon& current) {
    if (current.empty()) current.push_back(m.Apply(from));
    // With no radius to speak of, the arc becomes a straight line; this also keeps the divisions
    // by rx and ry below from dividing by zero.
    if (rx < 1e-6f || ry < 1e-6f || Vector2::Distance(from, to) < 1e-6f) {
      current.push_back(m.Apply(to));
      return;
    }
    // From end points to centre form.
    const float cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const float dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    // Half the chord, turned into the ellipse's own axes.
    const float x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
    const float lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // The radii are too small to span the two points, so both grow by the same factor until they
    // just do. For radii of 5 and points 20 apart, lambda is 4 and the radii become 10.
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const float numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const float denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After such growth the exact numerator is 0 and rounding can make it slightly negative; the
    // limit at 0 keeps the square root from giving NaN.
    float factor = denominator > 0 ? std::sqrt(std::max(0.f, numerator / denominator)) : 0;
    // Two ellipses of this size pass through both points. The sign picks the centre that goes with
    // the pair of flags.
    if (large == sweep) factor = -factor;
    const float cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const float cx = cosPhi * cx1 - sinPhi * cy1 + (from.x + to.x) / 2;
    const float cy = sinPhi * cx1 + cosPhi * cy1 + (from.y + to.y) / 2;
    // The signed angle from u to v, between -pi and pi.
    auto angle = [](float ux, float uy, float vx, float vy) {
      return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const float theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    float delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The signed angle may run the wrong way round; a full turn is added or taken off so that
    // delta is positive exactly when `sweep` is set. For a sweep, -90 degrees becomes 270.
    if (!sweep && delta > 0) delta -= 2 * Mathf::PI;
    if (sweep && delta < 0) delta += 2 * Mathf::PI;
    // About one step per 3 pixels of arc: half a turn at a radius of 30 pixels is about 94 long
    // and gets 31 steps.
    const int steps = std::clamp(int(std::abs(delta) * std::max(rx, ry) * m.Scale() / 3), 4, 96);
    for (int i = 1; i <= steps; ++i) {
      const float t = theta + delta * float(i) / float(steps);
      const float ex = rx * std::cos(t), ey = ry * std::sin(t);
      current.push_back(m.Apply({cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy}));
    }
  }

  /// A stroke as pieces that overlap: a rectangle per segment and a disc at every point (round joins and caps), each
  /// wound the same way so that they fill as one under the non-zero rule.
  static void Stroke(const Polygon& line, bool closed, float half, std::vector<Polygon>& out) {
    if (half <= 0 || line.empty()) return;
    auto oriented = [&](Polygon polygon) {
      // Twice the signed area; its sign tells the direction. Pieces wound in opposite ways would
      // cancel to a winding of 0 where they overlap and leave gaps.
      float area = 0;
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
      }
      if (area < 0) std::reverse(polygon.begin(), polygon.end());
      out.push_back(std::move(polygon));
    };
    // A closed outline has one more segment, from the last point back to the first.
    const size_t count = closed ? line.size() : line.size() - 1;
    for (size_t i = 0; i < count; ++i) {
      const Vector2 a = line[i], b = line[(i + 1) % line.size()];
      const Vector2 direction = (b - a).Normalized();
      // Repeated points have no direction and so no rectangle, but their discs below are still
      // drawn.
      if (direction.SqrMagnitude() == 0) continue;
      const Vector2 normal{-direction.y * half, direction.x * half};
      oriented({a + normal, b + normal, b - normal, a - normal});
    }
    const int steps = std::clamp(int(half * 2), 8, 48);
    for (const Vector2& p : line) {
      Polygon disc;
      for (int i = 0; i < steps; ++i) {
        const float angle = 2 * Mathf::PI * float(i) / float(steps);
        disc.push_back({p.x + half * std::cos(angle), p.y + half * std::sin(angle)});
      }
      oriented(std::move(disc));
    }
  }

  int width_, height_;
  Raster raster_;
  std::vector<float> pixels_;
  // Parallel to the shapes of the element being painted, and valid only until the next call to
  // Shape clears it. It tells Stroke whether to draw the closing segment; filling does not use it.
  std::vector<bool> closedFlags_;
};

// Depth first, so the first svg element in document order wins. The pointer leads into the given
// tree and is valid only as long as that tree is.
const Element* FindSvg(const Element& element) {
  if (element.name == "svg") return &element;
  for (const Element& child : element.children)
    if (const Element* found = FindSvg(child)) return found;
  return nullptr;
}

// Paints into a separate buffer and writes the target only at the end, so an exception from
// parsing or painting leaves the target's pixels as they were.
void Draw(std::string_view text, Texture& target, bool over) {
  // Has to stay alive until painting is done, because `svg` points into it.
  const Element document = MarkupReader(text).Document();
  const Element* svg = FindSvg(document);
  if (!svg) throw FormatError("not an SVG: there is no svg element");
  const int width = target.Width(), height = target.Height();
  std::vector<float> under;
  if (over) {
    under.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The buffer has its top row first, whereas the texture counts y from the bottom, so rows
        // are mirrored here and again on writing.
        const Color c = target.GetPixel(x, height - 1 - y);
        float* p = &under[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
    }
  }
  SvgPainter painter(width, height);
  painter.Paint(*svg, under);
  const std::vector<float>& pixels = painter.Pixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
      // Rounds to the nearest step instead of cutting off: 0.5 becomes 128.
      auto byte = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255)); };
      target.SetPixel32(x, height - 1 - y, {byte(p[0]), byte(p[1]), byte(p[2]), byte(p[3])});
    }
  }
  target.Apply();
}

}  // namespace

// A height of 0 asks for one that follows from the drawing's proportions; the width must always be
// given. The sizes are checked before anything is parsed or allocated.
std::shared_ptr<Texture> LoadSvg(std::string_view text, int width, int height) {
  if (width < 1 || width > 4096 || height < 0 || height > 4096)
    throw ArgumentOutOfRangeError("an icon is drawn 1 to 4096 pixels wide and high");
  if (height == 0) {
    // The icon's own aspect ratio, from its view box or size.
    const Element document = MarkupReader(text).Document();
    const Element* svg = FindSvg(document);
    if (!svg) throw FormatError("not an SVG: there is no svg element");
    float w = Length(svg->attributes.count("width") ? svg->attributes.at("width") : "", 0);
    float h = Length(svg->attributes.count("height") ? svg->attributes.at("height") : "", 0);
    // A view box with four numbers takes precedence over the width and height attributes, because
    // it is also what Paint fits into the picture.
    if (auto box = svg->attributes.find("viewBox"); box != svg->attributes.end()) {
      Numbers numbers(box->second);
      std::vector<float> v;
      while (auto n = numbers.Next()) v.push_back(*n);
      if (v.size() == 4) {
        w = v[2];
        h = v[3];
      }
    }
    // With a width of 64 and a view box of 24 by 12, the height is 32. Very flat or tall drawings
    // are held to 1 to 4096 pixels, and without usable proportions the icon is square.
    height = w > 0 && h > 0 ? std::clamp(int(std::lround(float(width) * h / w)), 1, 4096) : width;
  }
  auto texture = std::make_shared<Texture>(width, height, TextureFormat::RGBA32, true);
  Draw(text, *texture, false);
  return texture;
}

// Paints over what the target already shows, at the target's own size, with the drawing fitted and
// centred. Pixels the drawing does not cover keep their content.
void DrawSvg(std::string_view text, Texture& target) { Draw(text, target, true); }

}  // namespace Engine
