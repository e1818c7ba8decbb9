// FontLibrary: finds the game's fonts through fontconfig and opens them per pixel size.
//
// Each script has a preferred family list: Latin (Latin with Turkish and Polish letters,
// Cyrillic, Greek, everything not named below) -> "Noto Sans"; Arabic -> "Noto Sans Arabic"
// (asked for by name: fontconfig's language match answers DejaVu Sans); Han -> "WenQuanYi Micro
// Hei" (a .ttc, opened by its face index). When no preferred family is installed, a font that
// fontconfig finds covering the script is used instead; when none covers it, the Latin face
// draws it (boxes). Either case logs one Debug line when the library is built, never per text.
// With no font at all, fonts() answers null pointers and text draws nothing. Bold takes the
// family's bold face; a family without one (WenQuanYi Micro Hei) is emboldened by SDL_ttf.
//
// fonts(size) opens TTF_Font objects (SDL_ttf, HarfBuzz shaping, direction left to right) once
// per (face, pixel size) from the face's file read into memory once, and keeps them; a few dozen
// sizes are kept, the least recently asked for go first, but never the ones of the size being asked
// for. The pointers it answers stay valid until the next fonts() call. Line metrics come with them:
// a font's own, except for an Arabic face, whose declared room for stacked marks (Noto Sans
// Arabic: 2.1 em of line height) is cut to the room its letters take plus some for marks.
//
// Main thread only (SDL_ttf is not thread-safe).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace fc {

class Debug;

enum class Script : std::uint8_t { Latin = 0, Arabic = 1, Han = 2 };
inline constexpr int kScriptCount = 3;

struct FontFace {
  std::string family;
  std::string path;
  int index = 0;  // face index inside a collection (.ttc)
  bool operator==(const FontFace&) const = default;
};

// Vertical room of a font's lines, in pixels.
struct LineMetrics {
  int ascent = 0;   // above the baseline
  int descent = 0;  // below it (positive)
  int skip = 0;     // baseline to baseline
};

// The open fonts of one pixel size, by script. Two scripts may share a font.
struct FontSet {
  std::array<TTF_Font*, kScriptCount> byScript{};
  std::array<LineMetrics, kScriptCount> metrics{};
  TTF_Font* operator[](Script s) const { return byScript[static_cast<int>(s)]; }
};

class FontLibrary {
 public:
  struct Choice {
    std::vector<std::string> latin{"Noto Sans"};
    std::vector<std::string> arabic{"Noto Sans Arabic"};
    std::vector<std::string> han{"WenQuanYi Micro Hei"};
  };

  explicit FontLibrary(Debug& debug);
  FontLibrary(Debug& debug, Choice choice);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face that draws a script; nullopt when no font exists at all.
  std::optional<FontFace> face(Script script) const;

  FontSet fonts(int pixelSize, bool bold = false);

  // The script a code point belongs to, or nullopt for the shared ones (spaces, digits,
  // punctuation, symbols) which take the script of the text around them.
  static std::optional<Script> scriptOf(char32_t c);

 private:
  struct Open {
    std::size_t faceIndex;
    int size;
    bool emboldened;
    TTF_Font* font;
    LineMetrics metrics;
  };
  const Open* open(std::size_t faceIndex, int size, Script script, bool embolden);
  std::size_t addFace(const FontFace& face);

  Debug& debug_;
  std::vector<FontFace> faces_;                    // distinct faces
  std::vector<bool> openFailed_;                   // by face: logged once
  std::vector<std::vector<unsigned char>> bytes_;  // by face: the file, read at first use
  std::array<std::optional<std::size_t>, kScriptCount> faceOf_{};      // script -> faces_ index
  std::array<std::optional<std::size_t>, kScriptCount> boldFaceOf_{};  // none: embolden
  std::list<Open> open_;  // most recently asked for first
  bool ttfReady_ = false;
};

}  // namespace fc
