// What a pattern finds in a text, for tests that look into generated pages.
#pragma once

#include <regex>
#include <set>
#include <string>

namespace zorq::testing {

// The first group of every match of the pattern in the text.
inline std::set<std::string> matches(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it)
    found.insert((*it)[1]);
  return found;
}

}  // namespace zorq::testing
