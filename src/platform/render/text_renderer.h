// TextRenderer: lays out and renders a block of text in one colour and size.
//
// Layout: "\n" breaks a line. With a box width, words wrap at spaces (not at the space French
// sets before "?", "!", ":", ";", "»" or after "«"), Chinese wraps between any two characters
// (not before closing punctuation such as "，" or "。", not after opening punctuation), and a
// word wider than the box is cut between letters (TextLayout::cutWords counts them). Each line is
// split into runs by script, each run drawn with the font that covers it (FontLibrary), so Latin,
// Arabic and Chinese can share a line. All lines of a block share one line height: the tallest font
// used, times the line spacing. Alignment places each line in the box width and the block in
// the box height.
//
// Right-to-left mode expects the display form of ArabicShaper (shaped text, pieces reversed):
// each line's pieces (split at spaces) go from the right edge leftwards in string order, the
// first piece at the right, wrapping when the next piece no longer fits, and each piece's
// glyphs are drawn left to right as they are. Left and Right alignment swap in this mode, so
// the start side of a text is the right edge.
//
// render() answers an ARGB surface as big as the ink block (layout.left/top place it in the
// box; either may be negative when the text overflows the box) or a null surface for an empty
// text. texture() keeps a texture per (text, size, weight, colour, box, alignment, spacing, mode)
// in a cache with a byte budget (least recently drawn go first), so an unchanged text is never
// rendered again; the colour's alpha is not part of that key: it is set as the texture's alpha
// mod on every call, so fading a text does not render it again.
//
// fitPixelSize() is the best fit: the largest of the sizes from style.pixelSize down to
// minPixelSize, in steps of stepPixels, at which the laid-out text is no taller than the box,
// no line is wider than it and no word had to be cut (minPixelSize when none is); each answer
// is kept, so a text is measured once.
//
// Missing fonts: the text draws with what exists (FontLibrary logs it once). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/text.h"  // HAlign, VAlign

namespace fc {

class Debug;

struct TextStyle {
  int pixelSize = 32;
  Color colour{0, 0, 0, 255};
  bool bold = false;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  int boxWidth = 0;          // wrap width in pixels; 0: no wrapping
  int boxHeight = 0;         // height the block is aligned in; 0: the block's own height
  float lineSpacing = 1.0f;  // multiple of the line height
  bool rightToLeft = false;
  // Draw only the first n letters (spaces and line breaks not counted) of the laid-out text,
  // each where it stands in the whole: a typewriter's text. -1: all.
  int visibleLetters = -1;
};

// Positions are in pixels from the box's top-left corner.
struct TextRun {
  std::string text;
  Script script = Script::Latin;
  int x = 0;
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // in string order (right to left on screen in RTL mode)
  int x = 0;                  // left end of the line
  int width = 0;
  int baseline = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int lineHeight = 0;                            // ascent + descent of the tallest font used
  int lineAdvance = 0;                           // baseline to baseline
  int left = 0, top = 0, width = 0, height = 0;  // the rendered block
  int widestLine = 0;                            // may pass the box width (right to left)
  int cutWords = 0;                              // words cut between letters to fit the width
};

struct RenderedText {
  SurfacePtr surface;
  TextLayout layout;
};

class TextRenderer {
 public:
  struct CachedText {
    TexturePtr texture;  // null for an empty text
    TextLayout layout;
    std::size_t bytes = 0;
  };

  TextRenderer(FontLibrary& fonts, Debug& debug, std::size_t textureBudgetBytes = 64u << 20);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  TextLayout layout(std::string_view text, const TextStyle& style);
  RenderedText render(std::string_view text, const TextStyle& style);

  // The cached texture of a text for this renderer; the answer stays valid until the next
  // texture() or clearTextures() call. A different renderer than last time empties the cache.
  const CachedText& texture(SDL_Renderer* renderer, std::string_view text, const TextStyle& style);
  void clearTextures();
  int fitPixelSize(std::string_view text, const TextStyle& style, int minPixelSize, int stepPixels);
  std::uint64_t renderCount() const { return renders_; }  // texts rendered so far

 private:
  FontLibrary& fonts_;
  Debug& debug_;
  TextureCache<CachedText> cache_;
  std::unordered_map<std::string, int> fitted_;
  std::uint64_t renders_ = 0;
};

}  // namespace fc
