// Renders a test card: one sentence in each of the game's languages, a line mixing three
// scripts and a wrapped Arabic paragraph, into a PNG, to look at with one's own eyes.
// Usage: text_test_card out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/test_card.h"
#include "platform/core/debug.h"
#include "platform/render/font_library.h"
#include "platform/render/text_renderer.h"
#include "platform/text/arabic_shaper.h"

// Draws text samples down one page in memory and saves it as a PNG, with no window involved. A
// software renderer paints straight into a surface, and each block's measured height moves the y
// cursor on to the next block. Arabic strings are shaped and put into display form before they are
// drawn; the others go in unchanged. The exit code is 2 for wrong usage and 1 if the renderer or
// the file fails.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  fc::Debug debug;
  fc::FontLibrary fonts(debug);
  fc::TextRenderer text(fonts, debug);
  fc::ArabicShaper shaper;

  const int width = 1080, height = 1920;
  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  if (canvas == nullptr || renderer == nullptr) {
    std::fprintf(stderr, "no software renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 250, 246, 240, 255);
  SDL_RenderClear(renderer);

  // Returns the layout height even when there is no texture to copy, so the caller's cursor still
  // advances.
  auto draw = [&](const std::string& s, const fc::TextStyle& style, int x, int y) {
    const auto& t = text.texture(renderer, s, style);
    if (t.texture) {
      SDL_Rect dst{x + t.layout.left, y + t.layout.top, t.layout.width, t.layout.height};
      SDL_RenderCopy(renderer, t.texture.get(), nullptr, &dst);
    }
    return t.layout.height;
  };
  auto boxOutline = [&](int x, int y, int w, int h) {
    SDL_SetRenderDrawColor(renderer, 220, 205, 200, 255);
    SDL_Rect r{x, y, w, h};
    SDL_RenderDrawRect(renderer, &r);
  };

  fc::TextStyle label;
  label.pixelSize = 24;
  label.colour = {150, 110, 120, 255};
  fc::TextStyle body;
  body.pixelSize = 36;
  body.colour = {50, 40, 60, 255};
  body.boxWidth = 960;
  body.lineSpacing = 1.05f;

  int y = 40;
  for (const fc::TestCardSample& s : fc::kTestCardSamples) {
    // Fresh copies for each sample, so the right-to-left settings of an Arabic one don't carry
    // over to the next.
    fc::TextStyle l = label;
    fc::TextStyle b = body;
    std::string shown = s.text;
    std::string name = s.language;
    if (s.arabic) {
      shown = fc::ArabicShaper::toDisplayForm(shaper.shape(s.text));
      name = fc::ArabicShaper::toDisplayForm(shaper.shape(s.language));
      b.rightToLeft = l.rightToLeft = true;
      l.boxWidth = 960;
    }
    // With y at 40, a label 30 high puts the text at 74; a text 50 high then puts the next label
    // at 146.
    y += draw(name, l, 60, y) + 4;
    const int h = draw(shown, b, 60, y);
    boxOutline(60, y, 960, h);
    y += h + 22;
  }

  fc::TextStyle mixed = body;
  mixed.colour = {120, 40, 80, 255};
  y += 10;
  y += draw("Kate " + fc::ArabicShaper::toDisplayForm(shaper.shape("كيت")) + "凯特 — Ğ ł Ж 15",
            mixed, 60, y) +
       30;

  fc::TextStyle para = body;
  para.rightToLeft = true;
  para.boxWidth = 700;
  para.pixelSize = 34;
  para.hAlign = fc::HAlign::Left;  // the start side: the right edge in this mode
  const char* paragraph =
      "كانت الرسالة قصيرة جدا، لكنها غيرت كل شيء. قرأتها مرتين ثم خرجت إلى الشرفة "
      "ونظرت إلى البحر طويلا، وأنا أبتسم دون أن أعرف السبب.";
  // 320 + 700 ends at 1020, the same right edge as the samples' 60 + 960.
  const int h = draw(fc::ArabicShaper::toDisplayForm(shaper.shape(paragraph)), para, 320, y);
  boxOutline(320, y, 700, h);

  // Flushes any queued drawing into the canvas, so it must come before the save.
  SDL_RenderPresent(renderer);
  const int rc = IMG_SavePNG(canvas, argv[1]);
  // The textures belong to the renderer, so they are released while it still exists.
  text.clearTextures();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
  if (rc != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  return 0;
}
