// The eleven language values, in the order of the language popup, and the pick of a screen's
// word list for the current one.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

inline constexpr std::array<std::string_view, 11> kLanguages = {
    "English", "Portuguese", "French",  "Spanish", "Italian", "Turkish",
    "Arabic",  "Russia",     "Chinese", "Flipino", "Polish"};

using WordList = std::vector<std::string>;

// The list of `language` among lists given in kLanguages order; nullptr for a value outside
// the eleven.
inline const WordList* wordListFor(std::string_view language,
                                   const std::array<const WordList*, 11>& lists) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (language == kLanguages[i]) return lists[i];
  return nullptr;
}

}  // namespace fc
