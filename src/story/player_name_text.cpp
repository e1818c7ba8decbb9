/*
 * Puts the player's name into story text and prepares Arabic text for display.
 * substitutePlayerName cuts the text at spaces, asks markAfterName about each word and joins the
 * words again, while replaceKate works on plain substrings. No state is kept between calls.
 */
#include "story/player_name_text.h"

#include <vector>

#include "platform/text/arabic_shaper.h"

namespace fc {

std::string replaceKate(std::string text, std::string_view playerName) {
  const std::string_view kate = "Kate";
  // Resumes after the inserted name: with the player name "Katelyn", searching from the same place
  // would find "Kate" again without end.
  for (std::size_t at = text.find(kate); at != std::string::npos;
       at = text.find(kate, at + playerName.size()))
    text.replace(at, kate.size(), playerName);
  return text;
}

namespace {

// The mark a word keeps after one of the heroine's script names, or nullptr when the word is
// not such a name.
const char* markAfterName(std::string_view word) {
  struct Name {
    std::string_view name;
    bool bareToo;    // replaced also without a mark
    bool longMarks;  // "..." and "'s" too
  };
  static constexpr Name kNames[] = {{"Charlene", true, false},
                                    {"Charlie", true, false},
                                    {"Kate", false, true},
                                    {"Katie", false, true}};
  for (const Name& n : kNames) {
    if (word.substr(0, n.name.size()) != n.name) continue;
    const std::string_view rest = word.substr(n.name.size());
    // A non-null result means replace, even when no mark follows; nullptr means keep the word.
    if (rest.empty()) return n.bareToo ? "" : nullptr;
    // The rest must equal a mark exactly: "Kate?" matches, while "Kate?!" and "Charlene's" stay
    // unchanged.
    for (const char* mark : {"?", ".", ",", "!"})
      if (rest == mark) return mark;
    if (n.longMarks)
      for (const char* mark : {"...", "'s"})
        if (rest == mark) return mark;
  }
  return nullptr;
}

}  // namespace

std::string substitutePlayerName(const std::string& text, std::string_view playerName) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    const std::size_t sp = text.find(' ', start);
    // Two spaces in a row yield an empty word, so joining with single spaces restores the original
    // spacing.
    words.push_back(text.substr(start, sp == std::string::npos ? sp : sp - start));
    if (sp == std::string::npos) break;
    start = sp + 1;
  }
  bool replaced = false;
  for (std::string& w : words) {
    if (const char* mark = markAfterName(w)) {
      w = std::string(playerName) + mark;
      replaced = true;
    }
  }
  if (!replaced) return text;
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) out.push_back(' ');
    out += words[i];
  }
  return out;
}

std::string arabicDisplayForm(std::string_view logical) {
  return ArabicShaper::toDisplayForm(ArabicShaper().shape(logical));
}

}  // namespace fc
