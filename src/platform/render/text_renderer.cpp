/*
 * Lays out text in several scripts and draws it into surfaces and cached textures. layout() cuts
 * the text into paragraphs, wraps each by its direction, splits the lines into runs by font and
 * places them, with RunSplitter measuring for all these steps. render() paints those runs into one
 * block as large as the lines, and texture() keeps the result by text and style. fitPixelSize()
 * repeats layout() at falling sizes until the text fits its box. Font slots are Script values used
 * as array indexes throughout.
 */
#include "platform/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/debug.h"
#include "platform/text/utf8.h"

namespace fc {
namespace {

// segmentsOf() keeps these on the text directly before them. Some are in kSpacedMarks too, which
// decides when a space stands in between.
constexpr std::u32string_view kClosing = U"，。、！？；：）」』》〉】〕”’.,!?;:)]}%…";
constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘([{";

bool isClosing(char32_t c) {
  return kClosing.find(c) != std::u32string_view::npos;
}
bool isOpening(char32_t c) {
  return kOpening.find(c) != std::u32string_view::npos;
}
// French sets a space before these and after "«"; a line never breaks at such a space.
constexpr std::u32string_view kSpacedMarks = U"?!:;»";
bool isSpacedMark(char32_t c) {
  return kSpacedMarks.find(c) != std::u32string_view::npos;
}
bool isHan(char32_t c) {
  return FontLibrary::scriptOf(c) == Script::Han;
}

// Text drawn with one font in a single call; the next chunk starts where its width ends.
struct Chunk {
  std::u32string text;
  int slot = 0;  // script index of the font drawing it
  int width = 0;
};

// Splits text into runs by the font that covers each character and measures them, for one
// layout call (the FontSet is valid only that long).
class RunSplitter {
 public:
  // firstSlot_ is the last resort for a character whose wanted font is not loaded and that no
  // other font covers. It stays -1 when there is no font at all.
  explicit RunSplitter(const FontSet& fonts) : fonts_(fonts) {
    for (int s = 0; s < kScriptCount; ++s) {
      if (fonts_.byScript[s] != nullptr) {
        firstSlot_ = s;
        break;
      }
    }
  }
  // Must be true before any text is split or measured, because slotFor() could otherwise return -1
  // as an index.
  bool usable() const { return firstSlot_ >= 0; }
  TTF_Font* font(int slot) const { return fonts_.byScript[slot]; }

  // Works in three passes: give each character a wanted script, find the font that can draw it,
  // then measure the joined runs. neutralSlot counts only for text in which no character has a
  // script.
  std::vector<Chunk> split(const std::u32string& text, int neutralSlot = 0) {
    std::vector<Chunk> chunks;
    if (text.empty()) return chunks;
    // Spaces, digits and punctuation take the script of the text before them; at the start
    // of the text, the one after them.
    std::vector<int> wanted(text.size(), -1);
    int last = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto s = FontLibrary::scriptOf(text[i]);
      if (s) last = static_cast<int>(*s);
      wanted[i] = last;
    }
    // In "12 中" the first three characters have no script before them, so they take Han from the
    // fourth.
    int lead = neutralSlot;
    for (char32_t c : text) {
      if (const auto s = FontLibrary::scriptOf(c)) {
        lead = static_cast<int>(*s);
        break;
      }
    }
    for (int& w : wanted) {
      if (w < 0) w = lead;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int slot = slotFor(text[i], wanted[i]);
      usedSlots_ |= 1u << slot;
      if (chunks.empty() || chunks.back().slot != slot) chunks.push_back(Chunk{{}, slot, 0});
      chunks.back().text.push_back(text[i]);
    }
    // Measured only when complete, since kerning can make a run's width differ from the sum of its
    // letters.
    for (Chunk& c : chunks) c.width = measure(c);
    return chunks;
  }

  int width(const std::u32string& text) {
    int w = 0;
    for (const Chunk& c : split(text)) w += c.width;
    return w;
  }

  // width() adds to this as well as split(), so it covers the fonts met while wrapping.
  unsigned usedSlots() const { return usedSlots_; }

 private:
  // Tries the wanted font, then the first one that has the glyph. If none has it, the wanted font
  // is used all the same and draws its mark for a missing glyph.
  int slotFor(char32_t c, int wanted) const {
    if (fonts_.byScript[wanted] != nullptr && TTF_GlyphIsProvided32(fonts_.byScript[wanted], c)) {
      return wanted;
    }
    for (int s = 0; s < kScriptCount; ++s) {
      if (fonts_.byScript[s] != nullptr && TTF_GlyphIsProvided32(fonts_.byScript[s], c)) return s;
    }
    return fonts_.byScript[wanted] != nullptr ? wanted : firstSlot_;
  }

  int measure(const Chunk& c) const {
    int w = 0, h = 0;
    const std::string utf8 = encodeUtf8(c.text);
    // Text that cannot be measured counts as width 0 but stays in its run.
    if (TTF_SizeUTF8(fonts_.byScript[c.slot], utf8.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  const FontSet& fonts_;
  int firstSlot_ = -1;
  unsigned usedSlots_ = 0;
};

// A line before alignment: pieces of text at offsets from the line's left end.
struct PendingLine {
  // wrapLeftToRight() gives one item for the whole line, wrapRightToLeft() one for each word.
  std::vector<std::pair<int, std::u32string>> items;
  int width = 0;
};

struct Segment {
  std::u32string gap;  // spaces before it
  std::u32string text;
};

// Words, and single Chinese characters (with the punctuation that must not start or end a
// line kept on them).
std::vector<Segment> segmentsOf(const std::u32string& para) {
  std::vector<Segment> segs;
  std::u32string gap;
  bool breakAfterLast = false;
  char32_t prev = 0;
  for (char32_t c : para) {
    if (c == U' ') {
      gap.push_back(c);
      prev = c;
      continue;
    }
    bool startNew;
    if (segs.empty()) {
      startNew = true;
    } else if (!gap.empty()) {
      // "le jeu !" and "« Salut" stay whole: the space goes inside the segment.
      const std::u32string& last = segs.back().text;
      startNew = !(isSpacedMark(c) || (!last.empty() && last.back() == U'«'));
      if (!startNew) {
        segs.back().text += gap;
        gap.clear();
      }
    } else if (isClosing(c) || isOpening(prev)) {
      startNew = false;  // never before closing punctuation, never after opening
    } else {
      startNew = breakAfterLast || isHan(c);  // on either side of a Chinese character
    }
    if (startNew) {
      // Spaces belong to the segment after them, so a wrap in front of it can drop them.
      segs.push_back(Segment{gap, {}});
      gap.clear();
    }
    segs.back().text.push_back(c);
    // A closing mark passes the flag on: in 你好，世界 the comma stays with 好, and 世 still starts a
    // segment of its own. After "word," the flag is false, so a Latin letter right behind it joins
    // the same segment.
    breakAfterLast = (isHan(c) && !isOpening(c)) || (isClosing(c) && breakAfterLast);
    prev = c;
  }
  // Spaces alone become one segment without text. Spaces after the last word are dropped.
  if (segs.empty() && !gap.empty()) segs.push_back(Segment{gap, {}});
  return segs;
}

// Fills each line with as many segments as fit; a boxWidth of 0 or less means no limit. cutWords
// is added to and not reset, because layout() passes one counter for all paragraphs.
std::vector<PendingLine> wrapLeftToRight(const std::u32string& para, int boxWidth,
                                         RunSplitter& runs, int& cutWords) {
  std::vector<PendingLine> lines;
  std::u32string cur;
  int curWidth = 0;
  bool curHasText = false;
  auto flush = [&] {
    // Measured again as a whole, because curWidth is a sum of parts measured apart.
    lines.push_back(PendingLine{{{0, cur}}, runs.width(cur)});
    cur.clear();
    curWidth = 0;
    curHasText = false;
  };
  bool first = true;
  for (const Segment& seg : segmentsOf(para)) {
    const int w = runs.width(seg.text);
    const int gapWidth = seg.gap.empty() ? 0 : runs.width(seg.gap);
    // Spaces that open the paragraph are kept as an indent if they fit along with the first word.
    const std::u32string& gap = (curHasText || first) ? seg.gap : std::u32string();
    const int gw = gap.empty() ? 0 : gapWidth;
    first = false;
    if (boxWidth <= 0 || curWidth + gw + w <= boxWidth) {
      cur += gap;
      cur += seg.text;
      curWidth += gw + w;
      curHasText = curHasText || !seg.text.empty();
      continue;
    }
    if (curHasText) flush();
    if (w <= boxWidth) {
      // The new line begins with the word itself, without the spaces at the break.
      cur = seg.text;
      curWidth = w;
      curHasText = true;
      continue;
    }
    // A word wider than the box: cut it between letters.
    ++cutWords;
    // Each piece takes at least one letter, so the loop ends even if a single letter is wider than
    // the box. The last piece is not flushed, and the next word may follow it on the same line.
    std::size_t start = 0;
    while (start < seg.text.size()) {
      std::size_t len = 1;
      while (start + len < seg.text.size() &&
             runs.width(seg.text.substr(start, len + 1)) <= boxWidth) {
        ++len;
      }
      cur = seg.text.substr(start, len);
      curWidth = runs.width(cur);
      curHasText = true;
      start += len;
      if (start < seg.text.size()) flush();
    }
  }
  // An empty paragraph still gives one line, which keeps blank lines in the text.
  if (curHasText || lines.empty()) flush();
  return lines;
}

// A word wider than the box gets a line of its own and is not cut. It therefore never shows up in
// cutWords, and fitPixelSize() notices it by the line's width.
std::vector<PendingLine> wrapRightToLeft(const std::u32string& para, int boxWidth,
                                         RunSplitter& runs) {
  std::vector<std::u32string> pieces;
  std::size_t p = 0;
  while (true) {
    const std::size_t sp = para.find(U' ', p);
    // Two spaces in a row give an empty piece of width 0, so the double space keeps its full
    // width.
    pieces.push_back(para.substr(p, sp == std::u32string::npos ? sp : sp - p));
    if (sp == std::u32string::npos) break;
    p = sp + 1;
  }
  if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();  // the closing space
  const int arabic = static_cast<int>(Script::Arabic);
  // A lone space has no neighbour to take a script from, so the Arabic font is asked for by hand
  // if it is loaded.
  const int space = runs.split(U" ", runs.font(arabic) ? arabic : 0).front().width;

  std::vector<PendingLine> lines;
  // The pointers stay valid because pieces is not changed after this point.
  std::vector<std::pair<const std::u32string*, int>> cur;  // piece, width
  int curWidth = 0;
  auto flush = [&] {
    PendingLine line;
    line.width = curWidth;
    // With words of 30 and 20 and a space of 5 the line is 55 wide: the first word goes to 25 and
    // the second to 0.
    int right = curWidth;  // first piece at the right end
    for (const auto& [text, w] : cur) {
      line.items.emplace_back(right - w, *text);
      right -= w + space;
    }
    lines.push_back(std::move(line));
    cur.clear();
    curWidth = 0;
  };
  for (const std::u32string& piece : pieces) {
    const int w = runs.width(piece);
    const int grown = cur.empty() ? w : curWidth + space + w;
    if (!cur.empty() && boxWidth > 0 && grown > boxWidth) {
      flush();
      cur.emplace_back(&piece, w);
      curWidth = w;
    } else {
      cur.emplace_back(&piece, w);
      curWidth = grown;
    }
  }
  flush();
  return lines;
}

// Alpha is left out because texture() applies it afterwards, so a fading text keeps its one entry.
// The fields have fixed lengths and the text comes last, so none can run into it.
std::string cacheKey(std::string_view text, const TextStyle& s) {
  std::string key;
  key.reserve(text.size() + 40);
  auto add = [&key](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
  add(&s.pixelSize, sizeof s.pixelSize);
  add(&s.colour.r, 1);
  add(&s.colour.g, 1);
  add(&s.colour.b, 1);
  add(&s.hAlign, 1);
  add(&s.vAlign, 1);
  add(&s.boxWidth, sizeof s.boxWidth);
  add(&s.boxHeight, sizeof s.boxHeight);
  add(&s.lineSpacing, sizeof s.lineSpacing);
  add(&s.visibleLetters, sizeof s.visibleLetters);
  key.push_back(s.rightToLeft ? 'R' : 'L');
  key.push_back(s.bold ? 'B' : 'N');
  key.append(text);
  return key;
}

}  // namespace

TextRenderer::TextRenderer(FontLibrary& fonts, Debug& debug, std::size_t textureBudgetBytes)
    : fonts_(fonts), debug_(debug), cache_(textureBudgetBytes) {}

TextRenderer::~TextRenderer() {
  clearTextures();
}

TextLayout TextRenderer::layout(std::string_view text, const TextStyle& style) {
  TextLayout out;
  const FontSet fonts = fonts_.fonts(style.pixelSize, style.bold);
  RunSplitter runs(fonts);
  if (!runs.usable() || text.empty()) return out;

  std::u32string all = decodeUtf8(text);
  std::replace(all.begin(), all.end(), U'\t', U' ');
  // The \r of a \r\n pair becomes a space at the end of its paragraph, and both wrappers drop it
  // after a word.
  std::replace(all.begin(), all.end(), U'\r', U' ');

  std::vector<PendingLine> pending;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = all.find(U'\n', start);
    const std::u32string para = all.substr(start, nl == std::u32string::npos ? nl : nl - start);
    auto lines = style.rightToLeft ? wrapRightToLeft(para, style.boxWidth, runs)
                                   : wrapLeftToRight(para, style.boxWidth, runs, out.cutWords);
    for (auto& l : lines) pending.push_back(std::move(l));
    if (nl == std::u32string::npos) break;
    // A newline at the very end leads to one more, empty paragraph and so to an empty last line.
    start = nl + 1;
  }

  // Split into positioned runs first: that also tells which fonts the block uses.
  int widest = 0;
  std::vector<std::vector<Chunk>> chunksOf(pending.size());
  std::vector<std::vector<int>> chunkX(pending.size());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    widest = std::max(widest, pending[i].width);
    for (const auto& [x, itemText] : pending[i].items) {
      int cx = x;
      for (Chunk& c : runs.split(itemText)) {
        chunkX[i].push_back(cx);
        cx += c.width;
        chunksOf[i].push_back(std::move(c));
      }
    }
  }

  unsigned used = runs.usedSlots();
  // Text made of newlines alone has marked no font, so slot 0 is asked for the line height.
  if (used == 0) used = 1u << 0;
  int ascent = 0, descent = 0, skip = 0;
  for (int s = 0; s < kScriptCount; ++s) {
    if ((used & (1u << s)) == 0 || runs.font(s) == nullptr) continue;
    const LineMetrics& m = fonts.metrics[s];
    // The largest values may come from different fonts: 20 and 6 with 24 and 5 give a line of 24 +
    // 6 = 30. All runs of a line share one baseline.
    ascent = std::max(ascent, m.ascent);
    descent = std::max(descent, m.descent);
    skip = std::max(skip, m.skip);
  }
  out.lineHeight = ascent + descent;
  out.lineAdvance = static_cast<int>(std::lround(skip * std::max(0.0f, style.lineSpacing)));
  const int count = static_cast<int>(pending.size());
  // The last line adds its height, not its advance: 3 lines with advance 45 and height 28 take 2 *
  // 45 + 28 = 118.
  out.height = count == 0 ? 0 : (count - 1) * out.lineAdvance + out.lineHeight;
  // Without a box height the text is its own box and top is 0. Text taller than its box gets a
  // negative top, for Middle (100 - 140) / 2 = -20.
  const int boxHeight = style.boxHeight > 0 ? style.boxHeight : out.height;
  switch (style.vAlign) {
    case VAlign::Top:
      out.top = 0;
      break;
    case VAlign::Middle:
      out.top = (boxHeight - out.height) / 2;
      break;
    case VAlign::Bottom:
      out.top = boxHeight - out.height;
      break;
  }

  HAlign align = style.hAlign;
  // In right to left text Left stands for the side where reading starts, so the two sides swap.
  if (style.rightToLeft && align != HAlign::Center) {
    align = align == HAlign::Left ? HAlign::Right : HAlign::Left;
  }
  const int boxWidth = style.boxWidth > 0 ? style.boxWidth : widest;
  int minX = 0, maxX = 0;
  bool any = false;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    TextLine line;
    line.width = pending[i].width;
    switch (align) {
      case HAlign::Left:
        line.x = 0;
        break;
      case HAlign::Center:
        line.x = (boxWidth - line.width) / 2;
        break;
      case HAlign::Right:
        line.x = boxWidth - line.width;
        break;
    }
    line.baseline = out.top + static_cast<int>(i) * out.lineAdvance + ascent;
    for (std::size_t k = 0; k < chunksOf[i].size(); ++k) {
      Chunk& c = chunksOf[i][k];
      line.runs.push_back(
          TextRun{encodeUtf8(c.text), static_cast<Script>(c.slot), line.x + chunkX[i][k], c.width});
    }
    // Empty lines are left out, or their x would stretch the block.
    if (line.width > 0) {
      minX = any ? std::min(minX, line.x) : line.x;
      maxX = any ? std::max(maxX, line.x + line.width) : line.x + line.width;
      any = true;
    }
    out.lines.push_back(std::move(line));
  }
  // Lines at x 40 and 30 with widths 20 and 40 give left 30 and width 40. render() makes its
  // surface just this wide and subtracts left again.
  out.left = minX;
  out.width = maxX - minX;
  out.widestLine = widest;
  return out;
}

RenderedText TextRenderer::render(std::string_view text, const TextStyle& style) {
  ++renders_;
  RenderedText result;
  result.layout = layout(text, style);
  const TextLayout& lay = result.layout;
  if (lay.width <= 0 || lay.height <= 0) return result;

  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, lay.width, lay.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (block == nullptr) {
    debug_.Log(std::string("Text: cannot make a ") + std::to_string(lay.width) + "x" +
               std::to_string(lay.height) + " surface: " + SDL_GetError());
    return result;
  }
  result.surface.reset(block);
  // The block starts as ink colour at alpha 0 everywhere. Smoothing at the edges of a scaled
  // texture then mixes ink with ink and not with black.
  const Uint32 ink =
      (Uint32{style.colour.r} << 16) | (Uint32{style.colour.g} << 8) | style.colour.b;
  auto* dst = static_cast<Uint32*>(block->pixels);
  const int dstPitch = block->pitch / 4;
  for (int y = 0; y < block->h; ++y) std::fill_n(dst + y * dstPitch, block->w, ink);

  const FontSet fonts = fonts_.fonts(style.pixelSize, style.bold);
  const SDL_Color colour{style.colour.r, style.colour.g, style.colour.b, 255};
  // The layout comes from the whole text, so letters already shown do not move when more appear.
  int letters = style.visibleLetters;  // left to draw; < 0: all
  for (const TextLine& line : lay.lines) {
    for (const TextRun& run : line.runs) {
      // This leaves only the current line, but every later line stops here at once too.
      if (letters == 0) break;
      std::string drawn = run.text;
      if (letters > 0) {
        // The run's first `letters` letters; spaces are not counted (a wrap drops them).
        std::size_t i = 0;
        while (i < drawn.size() && letters > 0) {
          const auto b = static_cast<unsigned char>(drawn[i]);
          std::size_t n = 1;
          // Bytes of the form 10xxxxxx continue a character. With one letter left, "é!" (C3 A9 21)
          // advances by two bytes and is cut there.
          while (i + n < drawn.size() && (static_cast<unsigned char>(drawn[i + n]) & 0xC0) == 0x80)
            ++n;
          if (b != ' ') --letters;
          i += n;
        }
        drawn.resize(i);
      }
      if (drawn.find_first_not_of(' ') == std::string::npos) continue;
      TTF_Font* font = fonts[run.script];
      if (font == nullptr) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, drawn.c_str(), colour);
      if (glyphs == nullptr) continue;
      SDL_Surface* argb = glyphs;
      // Whichever way this goes, argb is the one surface left to free at the end of the round.
      if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (argb == nullptr) continue;
      }
      // Same colour everywhere, so overlapping runs combine by the larger coverage.
      const int ox = run.x - lay.left;
      // The baseline lies one ascent below the top of the glyph surface. Subtracting left and top
      // turns positions in the box into positions in the block.
      const int oy = line.baseline - TTF_FontAscent(font) - lay.top;
      const auto* src = static_cast<const Uint32*>(argb->pixels);
      const int srcPitch = argb->pitch / 4;
      // Glyphs may reach past the measured block, so only the overlap is copied: with oy = -2 the
      // first two rows are skipped.
      const int y0 = std::max(0, -oy), y1 = std::min(argb->h, block->h - oy);
      const int x0 = std::max(0, -ox), x1 = std::min(argb->w, block->w - ox);
      for (int y = y0; y < y1; ++y) {
        const Uint32* s = src + y * srcPitch;
        Uint32* d = dst + (y + oy) * dstPitch + ox;
        for (int x = x0; x < x1; ++x) {
          const Uint32 a = s[x] & 0xFF000000u;
          if (a > (d[x] & 0xFF000000u)) d[x] = a | ink;
        }
      }
      SDL_FreeSurface(argb);
    }
  }
  return result;
}

const TextRenderer::CachedText& TextRenderer::texture(SDL_Renderer* renderer, std::string_view text,
                                                      const TextStyle& style) {
  cache_.useRenderer(renderer);
  std::string key = cacheKey(text, style);
  CachedText* found = cache_.find(key);
  if (found == nullptr) {
    RenderedText r = render(text, style);
    CachedText c;
    c.layout = std::move(r.layout);
    // If no texture is made, the layout is still cached, with 0 bytes.
    if (r.surface && renderer != nullptr) {
      c.texture.reset(SDL_CreateTextureFromSurface(renderer, r.surface.get()));
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture.get(), SDL_BLENDMODE_BLEND);
        c.bytes = static_cast<std::size_t>(r.surface->w) * r.surface->h * 4;
      } else {
        debug_.Log(std::string("Text: cannot make a texture: ") + SDL_GetError());
      }
    }
    const std::size_t bytes = c.bytes;
    found = &cache_.insert(std::move(key), std::move(c), bytes);
  }
  // Set on every call, since styles that differ only in alpha share one texture. It has to be
  // drawn before the same text is asked for with another alpha.
  if (found->texture) SDL_SetTextureAlphaMod(found->texture.get(), style.colour.a);
  return *found;
}

void TextRenderer::clearTextures() {
  cache_.clear();
}

int TextRenderer::fitPixelSize(std::string_view text, const TextStyle& style, int minPixelSize,
                               int stepPixels) {
  if (minPixelSize >= style.pixelSize || style.boxHeight <= 0) return style.pixelSize;
  std::string key =
      cacheKey(text, style) + '/' + std::to_string(minPixelSize) + '/' + std::to_string(stepPixels);
  if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
  // Past this cap all results are dropped and worked out again when next asked for.
  if (fitted_.size() > 512) fitted_.clear();
  TextStyle probe = style;
  probe.vAlign = VAlign::Top;
  int size = style.pixelSize;
  // A step below 1 counts as 1, so the loop ends. From 40 with a minimum of 30 and steps of 4 it
  // tries 40, 36 and 32; the 28 that follows is raised to 30 and returned without a try, so the
  // result may still not fit.
  for (; size > minPixelSize; size -= std::max(1, stepPixels)) {
    probe.pixelSize = size;
    const TextLayout l = layout(text, probe);
    // A line measured whole may be a pixel or two wider than its words measured apart.
    if (l.height <= style.boxHeight && l.cutWords == 0 &&
        (style.boxWidth <= 0 || l.widestLine <= style.boxWidth + 2))
      break;
  }
  size = std::max(size, minPixelSize);
  fitted_.emplace(std::move(key), size);
  return size;
}

}  // namespace fc
