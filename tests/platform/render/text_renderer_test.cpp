/*
 * Checks how text becomes positioned runs, then pixels, then cached textures. Arabic is first put
 * through ArabicShaper, whose display form TextRenderer lays out like other text; layout splits it
 * into lines and each line into runs of one script, drawn with the font that FontLibrary has for
 * that script. render draws such a layout onto a surface, texture keeps the result until the text
 * or its look changes, and fitPixelSize searches for a size at which the layout fits its box. Most
 * checks compare measured widths with each other instead of fixed numbers, but the named font
 * families must be installed.
 */
#include "platform/render/text_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/render/font_library.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/utf8.h"

namespace fc {
namespace {

// The members are built in the order they stand: text is given fonts and debug, so both must come
// before it and outlive it.
class TextRendererTest : public ::testing::Test {
 protected:
  TextRendererTest() { debug.setEcho(false); }

  // The text of a line as it reads on screen from left to right: runs by position, with a
  // space wherever runs do not touch.
  static std::string screenOrder(const TextLine& line) {
    // Sorted as a copy, because the runs of a right-to-left line need not be stored in the order
    // they stand on screen.
    std::vector<TextRun> runs = line.runs;
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::string out;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // A run at 0 that is 50 wide, followed by one at 60, gets a space between them; one that
      // starts at 50 touches it and gets none.
      if (i > 0 && runs[i].x > runs[i - 1].x + runs[i - 1].width) out += ' ';
      out += runs[i].text;
    }
    return out;
  }

  // One past the last pixel of the line, so it equals the box width when the line touches the
  // right edge.
  static int rightEnd(const TextLine& line) { return line.x + line.width; }

  Debug debug;
  FontLibrary fonts{debug};
  TextRenderer text{fonts, debug};
  ArabicShaper shaper;
};

TEST_F(TextRendererTest, RightToLeftLineShowsTheShapedVisualOrder) {
  const char* sentences[] = {
      "أحبك كثيرا يا قمري",          // pure Arabic
      "انتظرتك 15 دقيقة عند الباب",  // with a number
      "سنلتقي في Paris الليلة",      // with a Latin word
  };
  TextStyle style;
  style.pixelSize = 40;
  style.rightToLeft = true;
  for (const char* s : sentences) {
    // The shaped string is already in screen order, left to right, which is why it can be compared
    // with screenOrder below. layout wants the display form instead, and has to arrive at the same
    // picture from it.
    const std::string shaped = shaper.shape(s);
    const TextLayout layout = text.layout(ArabicShaper::toDisplayForm(shaped), style);
    ASSERT_EQ(layout.lines.size(), 1u) << s;
    EXPECT_EQ(screenOrder(layout.lines[0]), shaped) << s;

    // Joined: presentation forms throughout, no plain Arabic letter left.
    const std::u32string shown = decodeUtf8(shaped);
    // U+FE70 to U+FEFF holds the joined letter shapes and U+0621 to U+064A the plain letters. One
    // hit is enough in the first check, since spaces, digits and Latin letters lie outside both
    // ranges.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](char32_t c) {
      return c >= 0xFE70 && c <= 0xFEFF;
    })) << s;
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](char32_t c) {
      return c >= 0x0621 && c <= 0x064A;
    })) << s;
  }
}

TEST_F(TextRendererTest, RightToLeftTextWrapsWithItsBeginningTopRight) {
  const std::string display = ArabicShaper::toDisplayForm(
      shaper.shape("كانت الرسالة قصيرة جدا لكنها غيرت كل شيء في حياتي منذ ذلك اليوم الجميل"));
  TextStyle style;
  style.pixelSize = 36;
  style.rightToLeft = true;
  style.boxWidth = 420;
  const TextLayout layout = text.layout(display, style);
  ASSERT_GE(layout.lines.size(), 3u);

  // Reading each line from the right, top line first, gives the display form's pieces in
  // string order; every line starts at the right edge and fits the box.
  std::string read;
  for (const TextLine& line : layout.lines) {
    EXPECT_EQ(rightEnd(line), style.boxWidth);
    EXPECT_GE(line.x, 0);
    std::vector<TextRun> runs = line.runs;
    // Descending x gives the reading order of a right-to-left line: the rightmost run comes first.
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.x > b.x; });
    // A space follows each run, the last one too, so the comparison also expects the display form
    // to end in a space.
    for (const TextRun& r : runs) read += r.text + " ";
  }
  EXPECT_EQ(read, display);
}

TEST_F(TextRendererTest, WrapsWordsAtSpacesAndChineseBetweenCharacters) {
  struct Case {
    const char* name;
    const char* text;
    int boxWidth;
  };
  const Case cases[] = {
      {"latin", "She kept the ticket in her coat pocket for seven long years", 400},
      {"turkish", "Işıklar söndüğünde ağaçların gölgesi çok güzeldi", 300},
      {"chinese", "雨停了，她在咖啡馆门口对我微笑，好像我们早就认识了很多年。", 330},
      // French spaces before "?", "!", ":", ";", "»" and after "«": never a break there.
      {"french", "« Alors ? » Elle hésite : « Tu restes ici ce soir ? Vraiment ! » Oui ; enfin…",
       200},
  };
  TextStyle style;
  style.pixelSize = 32;
  for (const Case& c : cases) {
    // The style is shared by the cases and only its width changes, so each case must set it before
    // the layout.
    style.boxWidth = c.boxWidth;
    const TextLayout layout = text.layout(c.text, style);
    ASSERT_GE(layout.lines.size(), 2u) << c.name;
    std::string joined;
    for (const TextLine& line : layout.lines) {
      EXPECT_LE(line.width, c.boxWidth) << c.name;
      std::string s;
      for (const TextRun& r : line.runs) s += r.text;
      // Reading front and back needs a line with at least one character; a break must leave
      // neither an empty line nor the space it broke at.
      EXPECT_NE(s.front(), ' ') << c.name;
      EXPECT_NE(s.back(), ' ') << c.name;
      const std::u32string u = decodeUtf8(s);
      EXPECT_NE(u.front(), U'，') << c.name;  // closing punctuation never starts a line
      EXPECT_NE(u.front(), U'。') << c.name;
      // These marks may not start a line even though a space stands before them in French, so that
      // space must not be taken as a place to break.
      EXPECT_EQ(std::u32string_view(U"?!:;»").find(u.front()), std::u32string_view::npos)
          << c.name << ": " << s;
      EXPECT_NE(u.back(), U'«') << c.name << ": " << s;
      // A break between words drops the space there, so it is put back before comparing. Chinese
      // breaks between characters and drops nothing, so a space would be one too many.
      if (!joined.empty() && std::string(c.name) != "chinese") joined += ' ';
      joined += s;
    }
    EXPECT_EQ(joined, c.text) << c.name;  // nothing lost or doubled at the breaks
  }
}

TEST_F(TextRendererTest, KeepsChinesePunctuationOnTheCharacterBeforeIt) {
  TextStyle style;
  style.pixelSize = 32;
  // The width of one character as the font gives it, so the box below fits whatever face is
  // installed.
  const int glyph = text.layout("雨", style).lines.at(0).width;
  // With a glyph of 32 the box is 96 + 16 = 112: three characters take 96, four would take 128.
  // The comma is the fourth, so it can only stay off the start of the second line by taking the
  // character before it along.
  style.boxWidth = 3 * glyph + glyph / 2;  // room for "雨停了", not for "雨停了，"
  const TextLayout layout = text.layout("雨停了，她笑了。我们走吧！", style);
  ASSERT_GE(layout.lines.size(), 3u);
  for (const TextLine& line : layout.lines) {
    const std::u32string u = decodeUtf8(line.runs.at(0).text);
    EXPECT_TRUE(u.front() != U'，' && u.front() != U'。' && u.front() != U'！')
        << line.runs.at(0).text;
    EXPECT_LE(line.width, style.boxWidth);
  }
}

TEST_F(TextRendererTest, BreaksAtNewlinesAndCutsWordsWiderThanTheBox) {
  TextStyle style;
  style.pixelSize = 30;
  // The empty line between two newlines counts: one, two, nothing, four.
  EXPECT_EQ(text.layout("one\ntwo\n\nfour", style).lines.size(), 4u);

  style.boxWidth = 120;
  const TextLayout cut = text.layout("Supercalifragilistic", style);
  ASSERT_GE(cut.lines.size(), 2u);
  std::string joined;
  for (const TextLine& line : cut.lines) {
    EXPECT_LE(line.width, style.boxWidth);
    joined += line.runs.at(0).text;
  }
  EXPECT_EQ(joined, "Supercalifragilistic");
  // Counts words, not pieces: the one long word gives 1 though it fills several lines. The same
  // letters with spaces break between words, so nothing is cut.
  EXPECT_EQ(cut.cutWords, 1);
  EXPECT_EQ(text.layout("Super cali fragi listic", style).cutWords, 0);
}

// A size at which a word is cut, or a right-to-left line passes the box, does not fit, even
// when the lines are no taller than the box.
TEST_F(TextRendererTest, BestFitNeverCutsAWordNorLetsALinePassTheBox) {
  struct Case {
    const char* name;
    std::string text;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"a long word", "Przymierzalnia", false},
      {"a long word after a short one", "Ja Przymierzalnia", false},
      {"an arabic word", ArabicShaper::toDisplayForm(ArabicShaper().shape("والمستشفيات")), true},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.pixelSize = 60;
    style.bold = true;
    style.rightToLeft = c.rightToLeft;
    TextStyle at = style;
    // Measured at 30 without a box width, so widestLine is the natural width of the text on one
    // line.
    at.pixelSize = 30;
    style.boxWidth = text.layout(c.text, at).widestLine + 20;  // one line at 30, not at 60
    style.boxHeight = 400;                                     // lines of 60 fit many times
    TextStyle full = style;
    // Makes sure the case tests something: at 60 the text must be cut or pass the box, otherwise
    // the search could just keep the size it started with.
    ASSERT_TRUE(text.layout(c.text, full).cutWords > 0 ||
                text.layout(c.text, full).widestLine > style.boxWidth)
        << c.name;
    // Searches from 60 down in steps of 2, no lower than 20. 30 is one of those steps and fits by
    // the way the box was made, so the result must be at least 30.
    at.pixelSize = text.fitPixelSize(c.text, style, 20, 2);
    // The box width was left out for the measuring above and is needed now, or the fitted text
    // would not be wrapped as it was in the search.
    at.boxWidth = style.boxWidth;
    const TextLayout fitted = text.layout(c.text, at);
    EXPECT_LT(at.pixelSize, 60) << c.name;
    EXPECT_GE(at.pixelSize, 30) << c.name;
    EXPECT_EQ(fitted.cutWords, 0) << c.name;
    EXPECT_LE(fitted.widestLine, style.boxWidth + 2) << c.name;
  }
}

TEST_F(TextRendererTest, EachScriptOfALineGetsItsOwnFont) {
  // Spaces have no script of their own and must not open a run: the two inside the mixed text join
  // a neighbour, which leaves four runs.
  const std::string line = "Kate " + ArabicShaper::toDisplayForm(shaper.shape("كيت")) + "凯特 Ğł";
  TextStyle style;
  style.pixelSize = 32;
  const TextLayout layout = text.layout(line, style);
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<Script> scripts;
  // Adds up the widths so far. Each run must start exactly there, and the final sum must be the
  // width of the line.
  int x = 0;
  for (const TextRun& r : layout.lines[0].runs) {
    scripts.push_back(r.script);
    EXPECT_EQ(r.x, x) << r.text;  // runs follow each other without gaps or overlaps
    x += r.width;
  }
  EXPECT_EQ(scripts,
            (std::vector<Script>{Script::Latin, Script::Arabic, Script::Han, Script::Latin}));
  EXPECT_EQ(layout.lines[0].width, x);
}

TEST_F(TextRendererTest, AlignsLinesInTheBoxAndTheBlockInItsHeight) {
  struct Case {
    HAlign h;
    VAlign v;
    bool rightToLeft;
    int expectX;    // -1: centred, -2: at the right
    int expectTop;  // -1: centred, -2: at the bottom
  };
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, false, 0, 0},
      {HAlign::Center, VAlign::Middle, false, -1, -1},
      {HAlign::Right, VAlign::Bottom, false, -2, -2},
      {HAlign::Left, VAlign::Top, true, -2, 0},  // start side of right-to-left is the right
      {HAlign::Right, VAlign::Top, true, 0, 0},
  };
  TextStyle style;
  style.pixelSize = 30;
  style.boxWidth = 500;
  style.boxHeight = 300;
  for (const Case& c : cases) {
    // hAlign means start and end rather than left and right: Left puts a right-to-left line at the
    // right edge, and Right puts it at 0.
    style.hAlign = c.h;
    style.vAlign = c.v;
    style.rightToLeft = c.rightToLeft;
    const TextLayout layout = text.layout("short line", style);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    const int x = c.expectX == -1   ? (500 - line.width) / 2
                  : c.expectX == -2 ? 500 - line.width
                                    : c.expectX;
    const int top = c.expectTop == -1   ? (300 - layout.height) / 2
                    : c.expectTop == -2 ? 300 - layout.height
                                        : c.expectTop;
    EXPECT_EQ(line.x, x) << static_cast<int>(c.h) << c.rightToLeft;
    EXPECT_EQ(layout.top, top) << static_cast<int>(c.v);
    // With a single line the left edge of the block is that of the line.
    EXPECT_EQ(layout.left, line.x);
  }
}

TEST_F(TextRendererTest, LinesOfABlockStandOneAdvanceApart) {
  TextStyle style;
  style.pixelSize = 30;
  style.lineSpacing = 1.5f;
  const TextLayout layout = text.layout("first\nsecond\nthird", style);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[1].baseline - layout.lines[0].baseline, layout.lineAdvance);
  EXPECT_EQ(layout.lines[2].baseline - layout.lines[1].baseline, layout.lineAdvance);
  // Three lines have two advances between them and the last adds only its own height: with an
  // advance of 60 and a line height of 40 that is 160, with no spacing below the last line.
  EXPECT_EQ(layout.height, 2 * layout.lineAdvance + layout.lineHeight);
  EXPECT_GT(layout.lineAdvance, layout.lineHeight);
}

TEST_F(TextRendererTest, RendersInkOfTheColourOverTransparency) {
  TextStyle style;
  style.pixelSize = 40;
  style.colour = {200, 30, 90, 255};
  const RenderedText r = text.render("Hello ağaç 你好", style);
  ASSERT_TRUE(r.surface);
  // The surface is just the block of text, with no margin around it.
  EXPECT_EQ(r.surface->w, r.layout.width);
  EXPECT_EQ(r.surface->h, r.layout.height);
  int ink = 0, clear = 0;
  for (int y = 0; y < r.surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(r.surface->pixels) +
                                                      y * r.surface->pitch);
    for (int x = 0; x < r.surface->w; ++x) {
      const Uint32 p = row[x];
      if ((p >> 24) == 0) {
        ++clear;
        continue;
      }
      ++ink;
      // 200, 30, 90 is 0xC81E5A. Soft glyph edges may differ in alpha only; a colour mixed towards
      // black would show as a dark rim once blended over a picture.
      EXPECT_EQ(p & 0xFFFFFF, 0xC81E5Au);  // every pixel in the text colour
    }
  }
  EXPECT_GT(ink, 300);
  EXPECT_GT(clear, ink);
  // An empty text gives no surface, so callers have to check for one before they use it.
  EXPECT_FALSE(text.render("", style).surface);
}

TEST_F(TextRendererTest, TextureIsRenderedAgainOnlyWhenTheTextOrItsLookChanges) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  TextStyle style;
  style.pixelSize = 30;
  style.boxWidth = 300;

  struct Step {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing and get the style and the
    // text handed in.
    void (*change)(TextStyle&, std::string&);
    bool rendersAgain;
  };
  // The changes add up from step to step: the alpha of 90 set by the fade stays for the steps
  // after it, so newly rendered textures are checked for it too.
  const Step steps[] = {
      {"same again", [](TextStyle&, std::string&) {}, false},
      {"new text", [](TextStyle&, std::string& s) { s = "Good night"; }, true},
      {"fade", [](TextStyle& st, std::string&) { st.colour.a = 90; }, false},
      {"new colour", [](TextStyle& st, std::string&) { st.colour.r = 250; }, true},
      {"new size", [](TextStyle& st, std::string&) { st.pixelSize = 36; }, true},
      {"new width", [](TextStyle& st, std::string&) { st.boxWidth = 200; }, true},
  };
  std::string s = "Good morning";
  // The first call always has to render, so it is made before the count is taken.
  text.texture(renderer, s, style);
  std::uint64_t renders = text.renderCount();
  for (const Step& step : steps) {
    step.change(style, s);
    const auto& t = text.texture(renderer, s, style);
    ASSERT_TRUE(t.texture) << step.what;
    Uint8 alpha = 0;
    // Opacity is set on the texture instead of being drawn into it, which is why a fade can go on
    // without rendering the text again.
    SDL_GetTextureAlphaMod(t.texture.get(), &alpha);
    EXPECT_EQ(alpha, style.colour.a) << step.what;
    // Compared with the count after the step before, so each step answers for its own rendering
    // only.
    EXPECT_EQ(text.renderCount(), renders + (step.rendersAgain ? 1 : 0)) << step.what;
    renders = text.renderCount();
  }
  // Must come before the renderer is destroyed, which frees its textures; text lives on until the
  // fixture ends and must not keep pointers to them.
  text.clearTextures();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST_F(TextRendererTest, BoldUsesABolderFaceForEveryScript) {
  TextStyle regular;
  regular.pixelSize = 40;
  TextStyle bold = regular;
  bold.bold = true;
  // Noto Sans and Noto Sans Arabic have bold faces; WenQuanYi is emboldened.
  for (const std::string& s :
       {std::string("Hello there"), ArabicShaper::toDisplayForm(shaper.shape("مرحبا")),
        std::string("你好朋友")}) {
    // Bold glyphs are expected to advance further, so a wider line shows that the bold style
    // reached the font of this script.
    EXPECT_GT(text.layout(s, bold).lines.at(0).width, text.layout(s, regular).lines.at(0).width)
        << s;
  }
}

TEST(FontLibraryTest, MissingFamilyLogsOnceAndFallsBack) {
  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  FontLibrary::Choice choice;
  // Replaces only the families for Han; the other scripts keep their defaults, so the one log line
  // can only be about this name.
  choice.han = {"No Such Family Anywhere"};
  FontLibrary fonts(debug, choice);
  // The line is there right after construction, before a face is asked for, so the families are
  // looked up in the constructor.
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_NE(debug.lines()[0].find("No Such Family Anywhere"), std::string::npos);
  ASSERT_TRUE(fonts.face(Script::Han).has_value());  // something that exists draws Han

  TextRenderer text(fonts, debug);
  TextStyle style;
  const RenderedText r = text.render("你好 hello", style);
  EXPECT_TRUE(r.surface);
  EXPECT_EQ(debug.lines().size(), 1u);  // not once more per text
}

TEST(FontLibraryTest, FindsTheNamedFacesOfEachScript) {
  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  FontLibrary fonts(debug);
  EXPECT_TRUE(debug.lines().empty());
  EXPECT_EQ(fonts.face(Script::Latin)->family, "Noto Sans");
  EXPECT_EQ(fonts.face(Script::Arabic)->family, "Noto Sans Arabic");
  EXPECT_EQ(fonts.face(Script::Han)->family, "WenQuanYi Micro Hei");
  // One open font per script at the given pixel size; a null entry would leave the runs of that
  // script without a font.
  const FontSet set = fonts.fonts(24);
  for (TTF_Font* f : set.byScript) EXPECT_NE(f, nullptr);
}

TEST(FontLibraryTest, TellsScriptsApart) {
  struct Case {
    char32_t c;
    std::optional<Script> script;
  };
  // Characters that several scripts share, such as spaces, digits, dashes and guillemets, have no
  // script. Cyrillic counts as Latin here, the wide Chinese comma as Han, and 0xFEFC is one of the
  // joined forms that shaping produces, so it must be found Arabic as well.
  const Case cases[] = {
      {U'a', Script::Latin}, {U'ğ', Script::Latin},  {U'ł', Script::Latin},
      {U'Ж', Script::Latin}, {U'ب', Script::Arabic}, {0xFEFC, Script::Arabic},
      {U'中', Script::Han},  {U'，', Script::Han},   {U' ', std::nullopt},
      {U'5', std::nullopt},  {U'—', std::nullopt},   {U'«', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FontLibrary::scriptOf(c.c), c.script) << static_cast<unsigned>(c.c);
  }
}

TEST_F(TextRendererTest, BestFitShrinksALongTextUntilItFitsItsBox) {
  TextStyle style;
  style.pixelSize = 46;
  style.boxWidth = 868;
  style.boxHeight = 282;
  style.lineSpacing = 1.12f;
  const std::string shortLine = "Home at last.";
  std::string longLine;
  for (int i = 0; i < 6; ++i) longLine += "The harbour lights came on one by one along the quay. ";
  // A text that fits at its full size keeps it: the search only ever goes down.
  EXPECT_EQ(text.fitPixelSize(shortLine, style, 34, 2), 46);
  const int fitted = text.fitPixelSize(longLine, style, 20, 2);
  EXPECT_LT(fitted, 46);
  // 46 less a whole number of steps of 2, for example 46, 44, 42.
  EXPECT_EQ((46 - fitted) % 2, 0);
  TextStyle at = style;
  at.pixelSize = fitted;
  EXPECT_LE(text.layout(longLine, at).height, style.boxHeight);
  // One step larger must pass the box height, which shows that the search stopped at the first
  // size that fits and did not shrink further.
  at.pixelSize = fitted + 2;
  EXPECT_GT(text.layout(longLine, at).height, style.boxHeight);
  // Never below the minimum, even when nothing fits.
  EXPECT_EQ(text.fitPixelSize(longLine + longLine + longLine, style, 40, 2), 40);
}

TEST_F(TextRendererTest, AVisiblePrefixIsDrawnWhereItStandsInTheWholeText) {
  TextStyle style;
  style.pixelSize = 40;
  style.boxWidth = 400;
  const std::string whole = "one two three four five six seven";
  // Both renders use the same text and box; only visibleLetters differs, so a difference in layout
  // could come from nothing else.
  RenderedText all = text.render(whole, style);
  style.visibleLetters = 6;  // "one", "two" (spaces not counted)
  RenderedText part = text.render(whole, style);
  ASSERT_TRUE(all.surface && part.surface);
  // The same block, the same lines: the words stand where they will end.
  EXPECT_EQ(part.layout.lines.size(), all.layout.lines.size());
  EXPECT_EQ(part.surface->w, all.surface->w);
  EXPECT_EQ(part.surface->h, all.surface->h);
  // Counts the pixels of columns x0 up to but not including x1 that are more than half opaque, so
  // faint glyph edges are left out. The columns are clamped to the surface.
  auto inkInColumns = [](const SDL_Surface* s, int x0, int x1) {
    int ink = 0;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
      for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
        if ((px[y * (s->pitch / 4) + x] >> 24) > 0x80) ++ink;
    return ink;
  };
  const TextLine& first = all.layout.lines[0];
  // The right end of the first run, whichever words the line holds. Its first third must show ink,
  // as the prefix starts there.
  const int twoEnds = first.runs[0].x + first.runs[0].width;  // the line's single run
  EXPECT_GT(inkInColumns(part.surface.get(), 0, twoEnds / 3), 0);
  // Nothing of the last line is drawn yet.
  const TextLine& last = all.layout.lines.back();
  int lastInk = 0;
  const auto* px = static_cast<const Uint32*>(part.surface->pixels);
  // Starts half a line height above the last baseline, within the last line, so that low strokes
  // of the line before are not counted.
  for (int y = last.baseline - all.layout.lineHeight / 2; y < part.surface->h; ++y)
    for (int x = 0; x < part.surface->w; ++x)
      if ((px[y * (part.surface->pitch / 4) + x] >> 24) > 0x80) ++lastInk;
  EXPECT_EQ(lastInk, 0);
}

}  // namespace
}  // namespace fc
