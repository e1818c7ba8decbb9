// UTF-8 <-> UTF-32 conversion for the text backends. Invalid or truncated sequences decode to
// U+FFFD, one per bad byte, so a broken string still lays out. Pure functions; any thread.
#pragma once

#include <string>
#include <string_view>

namespace fc {

std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);
// Number of code points in s (bytes that do not continue a sequence); cutUtf8 keeps the
// first n of them.
std::size_t utf8Length(const std::string& s);
std::string cutUtf8(const std::string& s, std::size_t n);

}  // namespace fc
