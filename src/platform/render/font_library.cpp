/*
 * Picks an installed face per script through fontconfig, opens faces with SDL_ttf at the sizes
 * asked for, and tells which script a character belongs to. The constructor settles the faces
 * once: a wanted family first, then a covering face, then a shared last resort. Later, fonts()
 * closes the fonts longest unused and gets the rest through open(), which keeps them ordered by
 * last use. faces_, openFailed_ and bytes_ share one index, so faces must be added before the
 * other two are sized.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/core/debug.h"

namespace fc {
namespace {

constexpr std::size_t kMaxOpenFonts = 48;

const char* scriptName(Script s) {
  switch (s) {
    case Script::Latin:
      return "Latin";
    case Script::Arabic:
      return "Arabic";
    case Script::Han:
      return "Han";
  }
  return "?";
}

// Letters a face must have to count as covering the script (Turkish, Polish, Cyrillic for the
// Latin face).
std::u32string_view samplesOf(Script s) {
  switch (s) {
    case Script::Latin:
      return U"AzĞğİıŞşŁłąęŻżЖжЯя";
    case Script::Arabic:
      return U"ابتجحسعلمنهوي";
    case Script::Han:
      return U"中文字爱你们";
  }
  return U"";
}

const char* langOf(Script s) {
  switch (s) {
    case Script::Latin:
      return "en";
    case Script::Arabic:
      return "ar";
    case Script::Han:
      return "zh-cn";
  }
  return "en";
}

// The character set belongs to the pattern and is not freed here. One missing sample refuses the
// face, as does a pattern without a character set.
bool covers(FcPattern* font, std::u32string_view samples) {
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || cs == nullptr) return false;
  for (char32_t c : samples) {
    if (!FcCharSetHasChar(cs, static_cast<FcChar32>(c))) return false;
  }
  return true;
}

// The strings point into the match, so they are copied before the caller destroys it. Only a
// missing file means no face.
std::optional<FontFace> faceOfMatch(FcPattern* match) {
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetString(match, FC_FAMILY, 0, &family);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FontFace f;
  f.path = reinterpret_cast<const char*>(file);
  f.family = family ? reinterpret_cast<const char*>(family) : f.path;
  f.index = index;
  return f;
}

// Takes ownership of pattern and destroys it; the caller must destroy the returned match, which
// may be null. FcFontMatch expects a pattern already completed by both substitutions.
FcPattern* bestMatch(FcConfig* config, FcPattern* pattern) {
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

// The installed face of exactly this family (fontconfig answers some other family when the
// asked one is missing, so the answer's family names are checked).
std::optional<FontFace> findFamily(FcConfig* config, const std::string& family, Script s,
                                   bool bold = false) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPattern* match = bestMatch(config, pattern);
  if (match == nullptr) return std::nullopt;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  // Fontconfig answers with the nearest weight, so a family with only a regular face would
  // otherwise pass as its own bold. A match that states no weight counts as regular.
  if (bold && weight < FC_WEIGHT_DEMIBOLD) {
    FcPatternDestroy(match);
    return std::nullopt;  // the family has no bold face
  }
  bool named = false;
  FcChar8* name = nullptr;
  // A face can carry several family names, so each is compared, ignoring case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) named = true;
  }
  std::optional<FontFace> face;
  if (named && covers(match, samplesOf(s))) {
    face = faceOfMatch(match);
    if (face) face->family = family;
  }
  FcPatternDestroy(match);
  return face;
}

// The language and character set only steer the match towards a suitable face, so the answer is
// still tested with covers.
std::optional<FontFace> findCovering(FcConfig* config, Script s) {
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(langOf(s)));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcCharSet* cs = FcCharSetCreate();
  for (char32_t c : samplesOf(s)) FcCharSetAddChar(cs, static_cast<FcChar32>(c));
  FcPatternAddCharSet(pattern, FC_CHARSET, cs);
  FcCharSetDestroy(cs);
  FcPattern* match = bestMatch(config, pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFace> face;
  if (covers(match, samplesOf(s))) face = faceOfMatch(match);
  FcPatternDestroy(match);
  return face;
}

// SDL_ttf gives the descent as a negative number, hence the sign change. Arabic lines are
// tightened to measured glyphs plus a margin: at size 40 with ascent 60, descent 30, skip 95, top
// 34 and bottom 14, the ascent becomes min(60, 34 + 6) = 40, the descent min(30, 14 + 4) = 18, and
// with the gap of 5 the skip is 63.
LineMetrics measureLines(TTF_Font* f, Script script, int pixelSize) {
  LineMetrics m{TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
  if (script != Script::Arabic) return m;
  constexpr char32_t kTall[] = {0xFE84, 0xFEF7, 0x0623, 0xFEDF, 0xFE8D};
  constexpr char32_t kDeep[] = {0xFEF2, 0xFE9E, 0xFECA, 0xFED6, 0xFEE6};
  int top = 0, bottom = 0;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  for (char32_t c : kTall) {
    if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      top = std::max(top, maxy);
    }
  }
  for (char32_t c : kDeep) {
    if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      bottom = std::max(bottom, -miny);
    }
  }
  if (top == 0) return m;  // a fallback face without Arabic letters: keep what it says
  // Must be taken before ascent and descent shrink; afterwards it would include the removed space
  // and bring the old skip back.
  const int gap = m.skip - (m.ascent + m.descent);
  m.ascent = std::min(m.ascent, top + pixelSize * 15 / 100);
  m.descent = std::min(m.descent, bottom + pixelSize * 12 / 100);
  m.skip = m.ascent + m.descent + std::max(0, gap);
  return m;
}

}  // namespace

FontLibrary::FontLibrary(Debug& debug) : FontLibrary(debug, Choice{}) {}

FontLibrary::FontLibrary(Debug& debug, Choice choice) : debug_(debug) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) debug_.Log(std::string("Font: SDL_ttf did not start: ") + TTF_GetError());

  // This configuration is owned here, so it is passed to each call and destroyed after the search.
  // If it is null, no face is found.
  FcConfig* config = FcInitLoadConfigAndFonts();
  const std::array<const std::vector<std::string>*, kScriptCount> wanted{
      &choice.latin, &choice.arabic, &choice.han};
  std::array<std::optional<FontFace>, kScriptCount> found;
  std::array<std::optional<FontFace>, kScriptCount> bold;
  std::array<bool, kScriptCount> preferred{};
  for (int i = 0; i < kScriptCount && config != nullptr; ++i) {
    for (const std::string& family : *wanted[i]) {
      found[i] = findFamily(config, family, static_cast<Script>(i));
      if (found[i]) {
        // Bold is looked for only in a wanted family; a covering face gets none, so fonts() has it
        // emboldened.
        bold[i] = findFamily(config, family, static_cast<Script>(i), true);
        break;
      }
    }
    preferred[i] = found[i].has_value();
    if (!found[i]) found[i] = findCovering(config, static_cast<Script>(i));
  }
  if (config != nullptr) FcConfigDestroy(config);

  // The Latin face also draws spaces, digits and whatever no other face has.
  std::optional<FontFace> lastResort = found[0];
  for (int i = 1; i < kScriptCount && !lastResort; ++i) lastResort = found[i];

  for (int i = 0; i < kScriptCount; ++i) {
    const auto s = static_cast<Script>(i);
    const std::string first = wanted[i]->empty() ? std::string("(none)") : wanted[i]->front();
    if (!preferred[i] && found[i]) {
      debug_.Log("Font: \"" + first + "\" is not installed; " + scriptName(s) + " text uses " +
                 found[i]->family);
    } else if (!found[i] && lastResort) {
      debug_.Log(std::string("Font: no installed font covers ") + scriptName(s) +
                 " text; it is drawn with " + lastResort->family);
      found[i] = lastResort;
    }
    if (!found[i]) continue;
    faceOf_[i] = addFace(*found[i]);
    // If the bold search gave the same face, no bold face is noted and emboldening is used
    // instead.
    if (bold[i] && !(*bold[i] == *found[i])) boldFaceOf_[i] = addFace(*bold[i]);
  }
  openFailed_.assign(faces_.size(), false);
  bytes_.resize(faces_.size());
  if (faces_.empty()) debug_.Log("Font: no font found at all; text is not drawn");
}

// Returns the index of an equal face already listed, so scripts sharing a face also share its
// bytes and its failure mark.
std::size_t FontLibrary::addFace(const FontFace& face) {
  std::size_t at = 0;
  while (at < faces_.size() && !(faces_[at] == face)) ++at;
  if (at == faces_.size()) faces_.push_back(face);
  return at;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit and before bytes_ is released, since they read from those
  // buffers.
  for (Open& o : open_) TTF_CloseFont(o.font);
  open_.clear();
  if (ttfReady_) TTF_Quit();
}

std::optional<FontFace> FontLibrary::face(Script script) const {
  const auto& at = faceOf_[static_cast<int>(script)];
  if (!at) return std::nullopt;
  return faces_[*at];
}

const FontLibrary::Open* FontLibrary::open(std::size_t faceIndex, int size, Script script,
                                           bool embolden) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->faceIndex == faceIndex && it->size == size && it->emboldened == embolden) {
      // Moves the node to the front without copying it; the back is closed first.
      open_.splice(open_.begin(), open_, it);
      return &open_.front();
    }
  }
  // One failed opening rules the face out for sizes not already open, so it is not retried and the
  // message comes once per face.
  if (openFailed_[faceIndex]) return nullptr;
  const FontFace& f = faces_[faceIndex];
  // From memory: FreeType then loads a glyph missing from SDL_ttf's small cache without
  // going back to the file.
  std::vector<unsigned char>& bytes = bytes_[faceIndex];
  // Filled once per face and then left alone: open fonts of different sizes read from this buffer,
  // so reallocating it would leave them with dangling memory.
  if (bytes.empty()) {
    if (FILE* file = std::fopen(f.path.c_str(), "rb")) {
      unsigned char buffer[1 << 16];
      std::size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
      }
      std::fclose(file);
    }
  }
  SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), bytes.size());
  // The 1 hands rw to SDL_ttf, which frees it even when opening fails; the bytes stay here.
  TTF_Font* font = rw != nullptr ? TTF_OpenFontIndexRW(rw, 1, size, f.index) : nullptr;
  if (font == nullptr) {
    openFailed_[faceIndex] = true;
    debug_.Log("Font: cannot open " + f.path + ": " +
               (bytes.empty() ? std::string("cannot read the file") : TTF_GetError()));
    return nullptr;
  }
  // Text reaching SDL_ttf is already in visual order (Arabic comes shaped); HarfBuzz must not
  // reverse it.
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  // Light hinting needs no TrueType bytecode; the default ran it for every glyph that falls
  // out of SDL_ttf's 256-slot cache, which made an Arabic line cost 3x as much.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open_.push_front(Open{faceIndex, size, embolden, font, measureLines(font, script, size)});
  return &open_.front();
}

// The library keeps ownership of the returned fonts and a later call may close them, so callers
// must not hold on to them. A script without a usable font keeps its default entry.
FontSet FontLibrary::fonts(int pixelSize, bool bold) {
  FontSet set;
  if (!ttfReady_ || faces_.empty()) return set;
  if (pixelSize < 1) pixelSize = 1;
  // Make room first, so that nothing answered below is closed before the next call.
  while (open_.size() + kScriptCount > kMaxOpenFonts) {
    auto victim = std::prev(open_.end());
    // With three scripts the loop ends at 45 open fonts, leaving room for three within 48. A
    // victim of the asked size may be needed below, so it ends the loop early and the list can
    // pass the limit.
    if (victim->size == pixelSize) break;
    TTF_CloseFont(victim->font);
    open_.erase(victim);
  }
  for (int i = 0; i < kScriptCount; ++i) {
    if (!faceOf_[i]) continue;
    // A real bold face wins; otherwise the regular one gets SDL_ttf's bold style, as a separate
    // entry in open_.
    const bool ownBold = bold && boldFaceOf_[i].has_value();
    const std::size_t face = ownBold ? *boldFaceOf_[i] : *faceOf_[i];
    if (const Open* o = open(face, pixelSize, static_cast<Script>(i), bold && !ownBold)) {
      set.byScript[i] = o->font;
      set.metrics[i] = o->metrics;
    }
  }
  return set;
}

// No value means the character settles no script, as with '7', a space or U+00D7. What no range
// claims counts as Latin, so Cyrillic U+0416 does too.
std::optional<Script> FontLibrary::scriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
      (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
      (c >= 0xFE70 && c <= 0xFEFE)) {
    return Script::Arabic;
  }
  // Fullwidth forms are included, so U+FF21, a wide letter A, is Han and not Latin.
  if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x9FFF) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
      (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF)) {
    return Script::Han;
  }
  if (c < 0x80) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return std::nullopt;
  }
  // Latin-1 punctuation and symbols, general punctuation, currency, arrows and such.
  if ((c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
      c == 0xFEFF || c == 0xFFFD) {
    return std::nullopt;
  }
  return Script::Latin;
}

}  // namespace fc
