// Text from a game's files as a terminal is to show it: the way the PC
// screen showed those bytes, and never as commands to the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zorq {

// Tabs and line ends stay; every other control character is made visible in
// caret notation as cat -v does ("^[" for ESC, "^?" for DEL). Bytes from 128
// up become their code page 437 glyphs in UTF-8 on a UTF-8 terminal, and
// cat -v's "M-" notation on any other.
std::string terminalText(std::string_view bytes, bool utf8Terminal);

// Whether the user's locale (LC_ALL, LC_CTYPE, LANG) has UTF-8 as its
// character set. The program's own LC_CTYPE is left as it was.
bool localeIsUtf8();

}  // namespace zorq
