/*
 * Turns model text into one mesh, one line at a time. Each line is split into words and run as a
 * statement: some change the reader's state (palette, current colour, slot, group stack), the
 * others add a shape to the builder under the state at that point, so the order of lines matters.
 * The mesh is built once the last line is read. A fault throws at once with its line number, so no
 * partial mesh is returned.
 */
#include "engine/render/model_loader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "core/errors.h"
#include "core/maths/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace Engine {

namespace {

struct Fault {
  int line;
  std::string text;
};

/// The words of a line. A comment runs from a "#" that starts the line or stands alone as a word ("# ...") to the
/// end of the line; "#" followed by a digit or letter is a colour.
std::vector<std::string_view> Words(std::string_view line) {
  // These are views into the model text, not copies, so that text must outlive them.
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    if (at >= line.size()) break;
    const size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
    const std::string_view word = line.substr(start, at - start);
    // "color #ff8800 # roof" gives two words, and a line starting with "#roof" gives none.
    if (word[0] == '#' && (words.empty() || word.size() == 1)) break;
    words.push_back(word);
  }
  return words;
}

float Number(std::string_view word, int line) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, value);
  // The whole word must be a number: "1.5x" fails because parsing stops before its end. from_chars
  // also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc() || ptr != end || !std::isfinite(value))
    throw FormatError("line " + std::to_string(line) + ": '" + std::string(word) + "' is not a number");
  return value;
}

// Returns false instead of throwing, so that Colour can go on to try the word as a name.
bool ParseHex(std::string_view text, Color32& color) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  uint32_t value = 0;
  auto [ptr, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || ptr != text.data() + text.size()) return false;
  // Six digits get full alpha: "#4caf50" becomes 0x4caf50ff, which unpacks to 76, 175, 80, 255.
  if (text.size() == 7) value = (value << 8) | 0xff;
  color = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  return true;
}

// The std::less<> comparator lets find take a string_view without building a string.
const std::map<std::string, Color32, std::less<>>& BaseColours() {
  static const std::map<std::string, Color32, std::less<>> colours = {
      {"white", {255, 255, 255, 255}}, {"black", {30, 30, 34, 255}},    {"grey", {150, 150, 155, 255}},
      {"red", {230, 76, 60, 255}},     {"orange", {243, 156, 18, 255}}, {"yellow", {255, 210, 63, 255}},
      {"green", {76, 175, 80, 255}},   {"blue", {52, 152, 219, 255}},   {"purple", {155, 89, 182, 255}},
      {"brown", {150, 100, 60, 255}},  {"sand", {242, 212, 143, 255}},  {"wood", {176, 122, 72, 255}},
  };
  return colours;
}

class ModelReader {
 public:
  std::shared_ptr<Mesh> Read(std::string_view text, std::string name) {
    int number = 0;
    size_t at = 0;
    // The test is <= and `at` ends one past the text, so a last line without a newline is still
    // read, and an empty text runs one empty statement.
    while (at <= text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      ++number;
      line_ = number;
      Statement(Words(text.substr(at, end - at)));
      at = end + 1;
    }
    if (stack_.size() > 1) {
      // Points the error at the innermost group still open, not at the last line.
      line_ = groupLines_.back();
      Fail("a group is not closed with 'end'");
    }
    return builder_.Build(std::move(name));
  }

 private:
  // Being noreturn lets Colour end in a call to this without returning a value.
  [[noreturn]] void Fail(const std::string& text) const {
    throw FormatError("line " + std::to_string(line_) + ": " + text);
  }

  Color32 Colour(std::string_view word) const {
    Color32 color;
    if (ParseHex(word, color)) return color;
    // The file's palette is searched before the built-in names, so a file can redefine "red".
    if (auto found = palette_.find(word); found != palette_.end()) return found->second;
    if (auto found = BaseColours().find(word); found != BaseColours().end()) return found->second;
    Fail("unknown colour '" + std::string(word) + "'");
  }

  struct Shape {
    Vector3 size{1, 1, 1};
    Vector3 at;
    Vector3 rot;
    Vector3 scale{1, 1, 1};
    float radius = 0.5f;
    // Negative means not given: a cylinder then uses its radius, a cone 0.
    float top = -1;
    float height = 1;
    float depth = 1;
    int sides = 16;
    // Negative means not given: Statement then picks 3 for a rounded box and 16 for a sphere.
    int segments = -1;
    int rings = 10;
    std::vector<Vector2> points;
    bool hasColour = false;
    Color32 colour;
  };

  // Reads options from word `from` on. One set of keys serves all shapes and groups, so a key the
  // shape has no use for is accepted without effect. A repeated key overwrites the earlier value,
  // except "points", which appends.
  Shape Options(const std::vector<std::string_view>& words, size_t from) const {
    Shape shape;
    size_t i = from;
    auto take = [&](int count) {
      // `i` stands on the key. For "at 1 2 3" with the key at word 1, words 2 to 4 must exist, and
      // `i` then moves to 5, the next key.
      if (i + size_t(count) >= words.size())
        Fail("'" + std::string(words[i]) + "' needs " + std::to_string(count) + " value(s)");
      std::vector<float> values;
      for (int k = 1; k <= count; ++k) values.push_back(Number(words[i + size_t(k)], line_));
      i += size_t(count) + 1;
      return values;
    };
    auto vector3 = [&] {
      const auto v = take(3);
      return Vector3{v[0], v[1], v[2]};
    };
    while (i < words.size()) {
      const std::string_view key = words[i];
      if (key == "size") {
        shape.size = vector3();
      } else if (key == "at") {
        shape.at = vector3();
      } else if (key == "rot") {
        shape.rot = vector3();
      } else if (key == "scale") {
        shape.scale = vector3();
      } else if (key == "radius") {
        shape.radius = take(1)[0];
      } else if (key == "top") {
        shape.top = take(1)[0];
      } else if (key == "height") {
        shape.height = take(1)[0];
      } else if (key == "depth") {
        shape.depth = take(1)[0];
      } else if (key == "sides") {
        shape.sides = int(take(1)[0]);
      } else if (key == "segments") {
        shape.segments = int(take(1)[0]);
      } else if (key == "rings") {
        shape.rings = int(take(1)[0]);
      } else if (key == "color") {
        if (i + 1 >= words.size()) Fail("'color' needs a value");
        shape.colour = Colour(words[i + 1]);
        shape.hasColour = true;
        i += 2;
      } else if (key == "points") {
        ++i;
        // Points carry no count: the first word without a comma ends them and is read as the next
        // key, like "depth" in "points 0,0 1,0 0,1 depth 2".
        while (i < words.size() && words[i].find(',') != std::string_view::npos) {
          const size_t comma = words[i].find(',');
          shape.points.push_back({Number(words[i].substr(0, comma), line_), Number(words[i].substr(comma + 1), line_)});
          ++i;
        }
      } else {
        Fail("unknown option '" + std::string(key) + "'");
      }
    }
    return shape;
  }

  static Matrix4x4 Place(const Shape& shape) {
    return Matrix4x4::TRS(shape.at, Quaternion::Euler(shape.rot), shape.scale);
  }

  void Statement(const std::vector<std::string_view>& words) {
    if (words.empty()) return;
    const std::string_view verb = words[0];
    if (verb == "palette") {
      if (words.size() != 3) Fail("'palette' takes a name and a colour");
      // The colour is resolved now, so it may be a name defined earlier, and redefining that name
      // later does not change this entry.
      palette_[std::string(words[1])] = Colour(words[2]);
      return;
    }
    if (verb == "color") {
      if (words.size() != 2) Fail("'color' takes one colour");
      // Stays in force across "group" and "end", which save and restore only the transform.
      colour_ = Colour(words[1]);
      return;
    }
    if (verb == "slot") {
      if (words.size() != 2) Fail("'slot' takes one number");
      const float slot = Number(words[1], line_);
      if (slot < 0 || slot > 31 || slot != std::floor(slot)) Fail("a slot is a whole number from 0 to 31");
      builder_.SetSubMesh(int(slot));
      return;
    }
    if (verb == "end") {
      // The identity at the bottom is never popped, so stack_.back() stays valid, and groupLines_
      // is one entry shorter than the stack.
      if (stack_.size() <= 1) Fail("'end' without a group");
      stack_.pop_back();
      groupLines_.pop_back();
      return;
    }
    const Shape shape = Options(words, 1);
    if (verb == "group") {
      // The parent goes on the left, so placements nest: in a group at 1 0 0, a box at 0 2 0 is
      // centred on (1, 2, 0).
      stack_.push_back(stack_.back() * Place(shape));
      groupLines_.push_back(line_);
      if (stack_.size() > 32) Fail("groups nest 32 deep at most");
      return;
    }
    builder_.SetTransform(stack_.back() * Place(shape));
    // A shape's own colour applies to that shape alone; colour_ is left as it was.
    builder_.SetColor(shape.hasColour ? shape.colour : colour_);
    const int segments = shape.segments;
    if (verb == "box") {
      builder_.Box(shape.size);
    } else if (verb == "rbox") {
      builder_.RoundedBox(shape.size, shape.radius, segments < 0 ? 3 : segments);
    } else if (verb == "cylinder") {
      builder_.Cylinder(shape.radius, shape.top < 0 ? shape.radius : shape.top, shape.height, shape.sides);
    } else if (verb == "cone") {
      builder_.Cylinder(shape.radius, shape.top < 0 ? 0 : shape.top, shape.height, shape.sides);
    } else if (verb == "sphere") {
      builder_.Sphere(shape.radius, segments < 0 ? 16 : segments, shape.rings);
    } else if (verb == "extrude") {
      if (shape.points.size() < 3) Fail("'extrude' needs three points or more");
      builder_.Extrusion(shape.points, shape.depth);
    } else {
      Fail("unknown shape '" + std::string(verb) + "'");
    }
  }

  int line_ = 0;
  MeshBuilder builder_;
  Color32 colour_{255, 255, 255, 255};
  std::map<std::string, Color32, std::less<>> palette_;
  std::vector<Matrix4x4> stack_{Matrix4x4::identity};
  std::vector<int> groupLines_;
};

}  // namespace

// Each call has a fresh reader, so palette, colour and groups do not carry over between models.
std::shared_ptr<Mesh> LoadModel(std::string_view text, std::string name) {
  ModelReader reader;
  return reader.Read(text, std::move(name));
}

}  // namespace Engine
