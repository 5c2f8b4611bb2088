#pragma once

// Ready-made tags of the rich-text labels and the builders of parameterised ones. Applying adapters nests them from
// the inside out: the first adapter is the innermost tag. Numbers in marks are written in the invariant form: whole
// numbers in decimal, floats with up to 7 significant digits. Any thread.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/color.h"
#include "util/markup/markup_adapter.h"

namespace Zyn::UI::Markup {

enum class SizeFormat { Pixels = 0, FontUnits = 1, Percentages = 2 };

namespace MarkupUtil {

/// "" for pixels, "em" for font units, "%" for percentages, "" for any other value.
std::string GetSizeUnit(SizeFormat format);
/// "#" and the red, green, blue and alpha channels, each times 255 truncated, in lower-case hexadecimal of at least
/// two digits; channels are not clamped.
std::string ColorToMarkup(const Color& colour);
/// The texts of the arguments, in order.
std::string BuildStr(std::initializer_list<Any> args);

std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups);
std::string Size(std::string_view str, int size);

// Ready-made adapters.
extern const MarkupAdapter Red, Green, Blue, White, Black, Yellow, Cyan, Magenta, Gray, Clear;
extern const MarkupAdapter Bold, Italic, AlignLeft, AlignCenter, AlignRight, Lowercase, Uppercase, AllCaps, SmallCaps;
extern const MarkupAdapter Noparse, NoBreakingSpaces, PageBreak, Underline, Strikethrough, Superscript, Subscript;

// Builders.
MarkupAdapter Color(const Core::Color& colour);
/// A highlight; closed by "</mark>".
MarkupAdapter Mark(const Core::Color& colour);
/// Alpha clamped to 0..1, as two hexadecimal digits.
MarkupAdapter Alpha(float alpha);
/// At least 1.
MarkupAdapter Size(int size);
MarkupAdapter Size(int size, SizeFormat format);
MarkupAdapter Width(int size, SizeFormat format);
MarkupAdapter CharacterSpace(float size, SizeFormat format);
MarkupAdapter MonoSpace(float size, SizeFormat format);
MarkupAdapter Margin(float size, SizeFormat format);
MarkupAdapter LineIndentation(float size, SizeFormat format);
MarkupAdapter LineHeight(int percentages);
/// "<indent=size unit>" ... "</indent>".
MarkupAdapter Indentation(float size, SizeFormat format);
MarkupAdapter Font(std::string_view fontAssetName);
MarkupAdapter Link(std::string_view id);
MarkupAdapter Style(std::string_view style);
MarkupAdapter Material(int index);
MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height);
MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height);
MarkupAdapter HorizontalPosition(int size, SizeFormat format);
MarkupAdapter HorizontalSpace(int size, SizeFormat format);
MarkupAdapter VerticalOffset(int size, SizeFormat format);
MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName);
MarkupAdapter Sprite(std::string_view assetName, int index);
MarkupAdapter Sprite(std::string_view spriteName);
MarkupAdapter Sprite(int index);
MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName, const Core::Color& colour);
MarkupAdapter Sprite(std::string_view assetName, int index, const Core::Color& colour);
MarkupAdapter Sprite(std::string_view spriteName, const Core::Color& colour);
MarkupAdapter Sprite(int index, const Core::Color& colour);

}  // namespace MarkupUtil

/// Applying adapters to text.
namespace MarkupExtension {
std::string ToMarkup(std::string_view str, const std::vector<MarkupAdapter>& markups);
std::string ToMarkup(std::string_view str, const Core::Color& colour);
std::string Color(std::string_view str, const Core::Color& colour);
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);
}  // namespace MarkupExtension

}  // namespace Zyn::UI::Markup
