/*
 * Escapes game text byte by byte for use in HTML and builds links within a page from it.
 */
#include "common/html.h"

#include "common/code_page_437.h"

namespace zorq {

std::string htmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Adding 64 gives the caret's letter: a tab is 9, and 73 is "I". For 127 the sum would
        // leave ASCII, so it has its own case.
        if (byte == 127)
          out += "^?";
        else if (byte < 32)
          out += std::string("^") + static_cast<char>(byte + 64);
        else
          out += c;
    }
  }
  // Converted last, while the switch above still sees one byte per character.
  return utf8FromCodePage437(out);
}

std::string htmlLink(std::string_view target, std::string_view text) {
  return "<a href=\"#" + htmlText(target) + "\">" + htmlText(text) + "</a>";
}

}  // namespace zorq
