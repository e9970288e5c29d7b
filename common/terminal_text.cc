/*
 * Turns bytes into text a terminal can show, and tells whether the user's locale is UTF-8.
 */
#include "common/terminal_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>

#include "common/code_page_437.h"

namespace zorq {

namespace {

void appendCaret(std::string& text, std::uint8_t byte) {
  text += '^';
  // Adding 64 turns 0x1B into '[', shown as ^[.
  text += byte == 0x7F ? '?' : static_cast<char>(byte + '@');
}

bool keptAsIs(std::uint8_t byte) {
  return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n';
}

}  // namespace

std::string terminalText(std::string_view bytes, bool utf8Terminal) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    auto byte = static_cast<std::uint8_t>(c);
    if (keptAsIs(byte)) {
      text += c;
    } else if (byte < 0x80) {
      appendCaret(text, byte);
    } else if (utf8Terminal) {
      appendCodePage437Glyph(text, byte);
    } else {
      text += "M-";
      // Without the top bit, 0xE9 is 'i' and gives M-i, while 0x8A is a line feed and gives M-^J,
      // not a real line break.
      std::uint8_t low = byte & 0x7F;
      if (low >= 0x20 && low < 0x7F)
        text += static_cast<char>(low);
      else
        appendCaret(text, low);
    }
  }
  return text;
}

bool localeIsUtf8() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  // Copied because the next setlocale call may overwrite the string returned.
  std::string saved = current != nullptr ? current : "C";
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    std::string_view codeset = nl_langinfo(CODESET);
    utf8 = codeset == "UTF-8" || codeset == "utf8";
  }
  // The locale is process-wide, so the caller's setting is put back.
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}

}  // namespace zorq
