// The heroine's name in story text, and the Arabic display form.
//
// Stage 1 (replaceKate): every "Kate", inside longer words too, becomes the player's name.
// Stage 2 (substitutePlayerName): word by word (split at every space, empty words kept), the
// script names of the heroine become the player's name, keeping the mark that follows them:
// "Charlene", "Charlie", "Kate" and "Katie" with ".", ",", "!" or "?" after them, "Kate" and
// "Katie" also with "..." or "'s", and bare "Charlene" and "Charlie". A text in which nothing
// was replaced comes back unchanged.
//
// Display form (arabicDisplayForm): shaped into joined presentation forms without diacritics
// and with Western digits, split at spaces, the pieces in reverse order, each followed by one
// space: the form a right-to-left text element shows.
#pragma once

#include <string>
#include <string_view>

namespace fc {

std::string replaceKate(std::string text, std::string_view playerName);
std::string substitutePlayerName(const std::string& text, std::string_view playerName);
std::string arabicDisplayForm(std::string_view logical);

}  // namespace fc
