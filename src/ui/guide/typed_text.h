#pragma once

// The typing of a hint, shared by the hint widgets: the text grows by one character (never half of one) per step.

#include <functional>
#include <string>

#include "engine/routines/routine.h"

namespace TypedText {

/// The text with the escapes of a pattern's text undone: \n, \r, \t, \f, \v, \a, \e, \\, \uXXXX, \xXX, and a
/// backslash before any other character stands for that character.
std::string Unescape(const std::string& text);
/// The first `count` characters of UTF-8 text.
std::string Prefix(const std::string& text, int count);
/// The number of characters of UTF-8 text.
int Length(const std::string& text);
/// Sets the first 0, 1, ... n characters, waiting `delay` seconds of game time after each, and ends `delay` after
/// the whole text.
Engine::Routine Type(std::string content, float delay, std::function<void(const std::string&)> setText);

}  // namespace TypedText
