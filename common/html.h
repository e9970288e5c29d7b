// Text from a game as HTML: markup characters escaped, control characters
// in caret notation, bytes from 128 up as code page 437 glyphs.
#pragma once

#include <string>
#include <string_view>

namespace zorq {

std::string htmlText(std::string_view text);

// <a href="#target">text</a>, the text escaped.
std::string htmlLink(std::string_view target, std::string_view text);

}  // namespace zorq
