/*
 * Builds rich-text tags as strings and applies them to text. Build joins mixed arguments in a
 * shared buffer under its lock and hands back a copy; the tag builders turn that copy into a
 * MarkupAdapter, either as a pair or as a single mark. Create then folds a list of adapters over a
 * text, each taking the previous result as its input. The ready-made constants come from the same
 * builders during static initialisation, so static initialisers in another source file must not
 * read them: the order between files is not fixed.
 */
#include <mutex>

#include "core/text/number_text.h"
#include "util/markup/markup_adapter.h"
#include "util/markup/markup_util.h"

namespace Zyn::UI::Markup {
namespace {

// Each of the three shared buffers has a lock of its own; a nested build takes them one after the other.
struct Buffer {
  std::mutex lock;
  std::string text;
};
// A function-local static is built on first use, so the buffer exists when the constants below
// call BuildStr during static initialisation.
Buffer& AdapterBuilder() {
  static Buffer buffer;
  return buffer;
}
Buffer& StringBuilder() {
  static Buffer buffer;
  return buffer;
}
Buffer& ColorBuilder() {
  static Buffer buffer;
  return buffer;
}

// Text must arrive as std::string: builders that take a std::string_view convert it first, as no
// branch here reads a view.
void Append(std::string& text, const Any& arg) {
  if (!arg.HasValue()) return;
  if (const auto* s = arg.TryGet<std::string>()) {
    text += *s;
  } else if (const auto* i = arg.TryGet<int>()) {
    text += std::to_string(*i);
  } else if (const auto* f = arg.TryGet<float>()) {
    text += FloatToString(*f);
  } else if (const auto* d = arg.TryGet<double>()) {
    text += DoubleToString(*d);
  } else if (const auto* c = arg.TryGet<char>()) {
    text += *c;
  } else {
    throw ArgumentError("a mark takes text and numbers only", "args");
  }
}

std::string Build(Buffer& buffer, std::initializer_list<Any> args) {
  std::lock_guard hold(buffer.lock);
  // Clearing first also removes what a call that threw in Append left behind. The returned copy is
  // made before the lock is released.
  buffer.text.clear();
  for (const Any& arg : args) Append(buffer.text, arg);
  return buffer.text;
}

// At least two digits, with a minus sign in front of negatives: 10 gives "0a", 300 gives "12c", -5
// gives "-05".
std::string Hex(int value) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  // Negating in unsigned arithmetic gives the right magnitude for the smallest int too, which has
  // no positive int counterpart.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    text.insert(text.begin(), digits[magnitude % 16]);
    magnitude /= 16;
  } while (magnitude);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return value < 0 ? "-" + text : text;
}

// Truncates, so 0.5 gives 127, not 128. The result must fit in an int; the cast is undefined
// otherwise.
int Channel(float value) { return static_cast<int>(value * 255.f); }

// Must stay above the Align constants: within one file, such constants are initialised from top to
// bottom.
const std::string q = "\"";

MarkupAdapter Pair(std::string left, std::string right) { return MarkupAdapter(std::move(left), std::move(right)); }

}  // namespace

MarkupAdapter::MarkupAdapter(std::string singleMark) : singleMark_(std::move(singleMark)) {}
MarkupAdapter::MarkupAdapter(std::string leftMark, std::string rightMark)
    : leftMark_(std::move(leftMark)), rightMark_(std::move(rightMark)) {}

std::string MarkupAdapter::ToString(std::string_view str) const {
  // An empty single mark selects the pair form, so an adapter made from one empty string returns
  // the text unchanged.
  if (!singleMark_.empty()) return singleMark_;
  std::string text = leftMark_;
  text += str;
  text += rightMark_;
  return text;
}

std::string MarkupAdapter::BuildAdapter(std::initializer_list<Any> args) { return Build(AdapterBuilder(), args); }

namespace MarkupUtil {

std::string GetSizeUnit(SizeFormat format) {
  switch (format) {
    case SizeFormat::Pixels: return "";
    case SizeFormat::FontUnits: return "em";
    case SizeFormat::Percentages: return "%";
  }
  return "";
}

std::string ColorToMarkup(const Core::Color& colour) {
  Buffer& buffer = ColorBuilder();
  std::lock_guard hold(buffer.lock);
  // The assignment replaces the previous colour. Opaque red gives "#ff0000ff"; a channel of 2
  // becomes 510 and takes three digits, "1fe", which makes the mark longer.
  buffer.text = "#";
  for (float channel : {colour.r, colour.g, colour.b, colour.a}) buffer.text += Hex(Channel(channel));
  return buffer.text;
}

std::string BuildStr(std::initializer_list<Any> args) { return Build(StringBuilder(), args); }

// A single mark discards the text and the inner tags built before it: {Bold, Sprite(1), Italic}
// leaves only the sprite inside an i tag. An empty list returns the text as it is. The list holds
// plain MarkupAdapter values, so an override of ToString in a derived class is not reached here.
std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups) {
  std::string text(str);
  for (const MarkupAdapter& markup : markups) text = markup.ToString(text);
  return text;
}

std::string Size(std::string_view str, int size) { return Create(str, {Size(size)}); }

// ColorToMarkup has returned and released its own buffer before BuildStr locks the string buffer,
// so this call never holds both locks together.
MarkupAdapter Color(const Core::Color& colour) {
  return Pair(BuildStr({"<color=", ColorToMarkup(colour), ">"}), "</color>");
}

const MarkupAdapter Red = Color({1, 0, 0, 1});
const MarkupAdapter Green = Color({0, 1, 0, 1});
const MarkupAdapter Blue = Color({0, 0, 1, 1});
const MarkupAdapter White = Color({1, 1, 1, 1});
const MarkupAdapter Black = Color({0, 0, 0, 1});
const MarkupAdapter Yellow = Color({1, 0.9215686f, 0.01568628f, 1});
const MarkupAdapter Cyan = Color({0, 1, 1, 1});
const MarkupAdapter Magenta = Color({1, 0, 1, 1});
const MarkupAdapter Gray = Color({0.5f, 0.5f, 0.5f, 1});
const MarkupAdapter Clear = Color({0, 0, 0, 0});
const MarkupAdapter Bold = Pair("<b>", "</b>");
const MarkupAdapter Italic = Pair("<i>", "</i>");
const MarkupAdapter AlignLeft = Pair("<align=" + q + "left" + q + ">", "</align>");
const MarkupAdapter AlignCenter = Pair("<align=" + q + "center" + q + ">", "</align>");
const MarkupAdapter AlignRight = Pair("<align=" + q + "right" + q + ">", "</align>");
const MarkupAdapter Lowercase = Pair("<lowercase>", "</lowercase>");
const MarkupAdapter Uppercase = Pair("<uppercase>", "</uppercase>");
const MarkupAdapter AllCaps = Pair("<allcaps>", "</allcaps>");
const MarkupAdapter SmallCaps = Pair("<smallcaps>", "</smallcaps>");
const MarkupAdapter Noparse = Pair("<noparse>", "</noparse>");
const MarkupAdapter NoBreakingSpaces = Pair("<nobr>", "</nobr>");
const MarkupAdapter PageBreak = Pair("<page>", "</page>");
const MarkupAdapter Underline = Pair("<u>", "</u>");
const MarkupAdapter Strikethrough = Pair("<s>", "</s>");
const MarkupAdapter Superscript = Pair("<sup>", "</sup>");
const MarkupAdapter Subscript = Pair("<sub>", "</sub>");

MarkupAdapter Mark(const Core::Color& colour) {
  return Pair(BuildStr({"<mark=", ColorToMarkup(colour), ">"}), "</mark>");
}
MarkupAdapter Alpha(float alpha) {
  // Clamped first, so Hex gets 0 to 255 and writes exactly two digits: 0.5 gives 7f, 3 gives ff.
  const float clamped = alpha < 0 ? 0.f : alpha > 1 ? 1.f : alpha;
  return Pair(BuildStr({"<alpha=#", Hex(Channel(clamped)), ">"}), "</alpha>");
}
// Without a unit, a size below 1 becomes 1; the overload below writes the value as given, so 0
// percent stays 0%.
MarkupAdapter Size(int size) { return Pair(BuildStr({"<size=", size < 1 ? 1 : size, ">"}), "</size>"); }
MarkupAdapter Size(int size, SizeFormat format) {
  return Pair(BuildStr({"<size=", size, GetSizeUnit(format), ">"}), "</size>");
}
MarkupAdapter Width(int size, SizeFormat format) {
  return Pair(BuildStr({"<width=", size, GetSizeUnit(format), ">"}), "</width>");
}
MarkupAdapter CharacterSpace(float size, SizeFormat format) {
  return Pair(BuildStr({"<cspace=", size, GetSizeUnit(format), ">"}), "</cspace>");
}
MarkupAdapter MonoSpace(float size, SizeFormat format) {
  return Pair(BuildStr({"<mspace=", size, GetSizeUnit(format), ">"}), "</mspace>");
}
MarkupAdapter Margin(float size, SizeFormat format) {
  return Pair(BuildStr({"<margin=", size, GetSizeUnit(format), ">"}), "</margin>");
}
MarkupAdapter LineIndentation(float size, SizeFormat format) {
  return Pair(BuildStr({"<line-indent=", size, GetSizeUnit(format), ">"}), "</line-indent>");
}
MarkupAdapter LineHeight(int percentages) {
  return Pair(BuildStr({"<line-height=", percentages, "%>"}), "</line-height>");
}
MarkupAdapter Indentation(float size, SizeFormat format) {
  return Pair(BuildStr({"<indent=", size, GetSizeUnit(format), ">"}), "</indent>");
}
MarkupAdapter Font(std::string_view fontAssetName) {
  return Pair(BuildStr({"<font=", q, std::string(fontAssetName), q, ">"}), "</font>");
}
MarkupAdapter Link(std::string_view id) { return Pair(BuildStr({"<link=", q, std::string(id), q, ">"}), "</link>"); }
MarkupAdapter Style(std::string_view style) {
  return Pair(BuildStr({"<style=", q, std::string(style), q, ">"}), "</style>");
}
MarkupAdapter Material(int index) { return Pair(BuildStr({"<material=", index < 0 ? 0 : index, ">"}), "</material>"); }
// A negative material index becomes 0, while the size is written as given; the overload by name
// raises a negative size to 0.
MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height) {
  return Pair(BuildStr({"<quad material=", materialIndex < 0 ? 0 : materialIndex, " size=", size, " x=", x, " y=", y,
                        " width=", width, " height=", height, ">"}),
              "</quad>");
}
MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height) {
  return Pair(BuildStr({"<quad name=", std::string(name), " size=", size < 0 ? 0 : size, " x=", x, " y=", y,
                        " width=", width, " height=", height, ">"}),
              "</quad>");
}
// This and the next two builders use the single-mark constructor: ToString returns the mark
// without the text, so a caller who wants both joins them.
MarkupAdapter HorizontalPosition(int size, SizeFormat format) {
  return MarkupAdapter(BuildStr({"<pos=", size, GetSizeUnit(format), ">"}));
}
MarkupAdapter HorizontalSpace(int size, SizeFormat format) {
  return MarkupAdapter(BuildStr({"<space=", size, GetSizeUnit(format), ">"}));
}
MarkupAdapter VerticalOffset(int size, SizeFormat format) {
  return MarkupAdapter(BuildStr({"<voffset=", size, GetSizeUnit(format), ">"}));
}

namespace {
std::string ColourPart(const Core::Color* colour) { return colour ? " color=" + ColorToMarkup(*colour) : ""; }
// The head comes without its closing bracket so that the colour can still be added: index 3 in
// opaque red reads sprite=3 color=#ff0000ff inside the brackets. The colour pointer may be null
// and is used during the call only.
MarkupAdapter SpriteOf(std::initializer_list<Any> head, const Core::Color* colour) {
  std::string mark = BuildStr(head);
  mark += ColourPart(colour);
  mark += ">";
  return MarkupAdapter(std::move(mark));
}
}  // namespace

MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName) {
  return SpriteOf({"<sprite=", std::string(assetName), " name=", std::string(spriteName)}, nullptr);
}
MarkupAdapter Sprite(std::string_view assetName, int index) {
  return SpriteOf({"<sprite=", std::string(assetName), " index=", index}, nullptr);
}
// With no asset name, the value after sprite= stays empty and the name follows.
MarkupAdapter Sprite(std::string_view spriteName) {
  return SpriteOf({"<sprite= name=", std::string(spriteName)}, nullptr);
}
MarkupAdapter Sprite(int index) { return SpriteOf({"<sprite=", index}, nullptr); }
MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName, const Core::Color& colour) {
  return SpriteOf({"<sprite=", std::string(assetName), " name=", std::string(spriteName)}, &colour);
}
MarkupAdapter Sprite(std::string_view assetName, int index, const Core::Color& colour) {
  return SpriteOf({"<sprite=", std::string(assetName), " index=", index}, &colour);
}
MarkupAdapter Sprite(std::string_view spriteName, const Core::Color& colour) {
  return SpriteOf({"<sprite= name=", std::string(spriteName)}, &colour);
}
MarkupAdapter Sprite(int index, const Core::Color& colour) { return SpriteOf({"<sprite=", index}, &colour); }

}  // namespace MarkupUtil

namespace MarkupExtension {
std::string ToMarkup(std::string_view str, const std::vector<MarkupAdapter>& markups) {
  return MarkupUtil::Create(str, markups);
}
std::string ToMarkup(std::string_view str, const Core::Color& colour) {
  return MarkupUtil::Create(str, {MarkupUtil::Color(colour)});
}
std::string Color(std::string_view str, const Core::Color& colour) { return ToMarkup(str, colour); }
// The MarkupUtil qualifier is needed: plain Bold here names this function, not the adapter.
std::string Bold(std::string_view str) { return MarkupUtil::Bold.ToString(str); }
std::string Italic(std::string_view str) { return MarkupUtil::Italic.ToString(str); }
}  // namespace MarkupExtension

}  // namespace Zyn::UI::Markup
