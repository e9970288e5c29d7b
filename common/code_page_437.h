// Bytes from 128 up as the glyphs of code page 437, the character set the
// games were written in, for text shown outside a terminal's own encoding.
#pragma once

#include <string>
#include <string_view>

namespace zorq {

// The text in UTF-8: bytes below 128 as they are, every other byte as its
// code page 437 glyph.
std::string utf8FromCodePage437(std::string_view text);

// Appends the code page 437 glyph of one byte from 128 up in UTF-8.
void appendCodePage437Glyph(std::string& out, unsigned char byte);

}  // namespace zorq
