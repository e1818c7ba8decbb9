/*
 * Checks that decodeUtf8 answers malformed bytes with U+FFFD instead of failing, and that decoding
 * undoes encodeUtf8 on both sides of each step in encoded length.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
  struct Case {
    std::string bytes;
    std::u32string text;
  };
  // One U+FFFD stands for each rejected byte, so the two-byte overlong form gives two.
  const Case cases[] = {
      {"aé中😀", U"aé中😀"},
      {"\xC3", U"\uFFFD"},                                // truncated
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"a\x80z", U"a\uFFFDz"},                            // stray continuation byte
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.text) << c.bytes;
}

TEST(Utf8, RoundTripsEveryEncodingLength) {
  // U+007F is the last one-byte code point and U+0080 the first of two; the next pairs do the same
  // for three and four bytes.
  const std::u32string text = U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
}

}  // namespace
}  // namespace fc
