// Draws the demo scene of the presentation benchmark (background, two figures, a dialogue box
// with three lines) headless with the software renderer and writes it as a PNG.
// Usage: present_demo out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "platform/debug.h"
#include "platform/font_library.h"
#include "platform/svg_rasterizer.h"
#include "platform/text_renderer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  const std::string res = std::string(FC_SOURCE_DIR) + "/assets/Data/Resources/";
  fc::Debug debug;
  fc::FontLibrary fonts(debug);
  fc::TextRenderer text(fonts, debug);
  fc::SvgRasterizer images(debug);

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  if (renderer == nullptr) return 1;

  auto image = [&](const std::string& path, int x, int y, int w, int h) {
    const auto& img = images.texture(renderer, res + path, w, h);
    if (!img.texture) return;
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(renderer, img.texture.get(), nullptr, &dst);
  };
  SDL_RenderClear(renderer);
  image("Backgrounds/Promenade.svg", 0, 0, 1080, 1920);
  image("Dresses/Kate/1.svg", 60, 520, 480, 1248);
  image("Dresses/Kate/2.svg", 560, 560, 460, 1196);
  image("Ui/DialogBox.svg", 40, 1380, 1000, 460);

  fc::TextStyle name;
  name.pixelSize = 40;
  name.colour = {255, 255, 255, 255};
  name.boxWidth = 280;
  name.boxHeight = 76;
  name.hAlign = fc::HAlign::Center;
  name.vAlign = fc::VAlign::Middle;
  const auto& n = text.texture(renderer, "Kate", name);
  SDL_Rect nd{40 + 56 + n.layout.left, 1380 + 4 + n.layout.top, n.layout.width,
              n.layout.height};
  SDL_RenderCopy(renderer, n.texture.get(), nullptr, &nd);

  fc::TextStyle body;
  body.pixelSize = 44;
  body.colour = {62, 44, 70, 255};
  body.boxWidth = 880;
  body.boxHeight = 300;
  body.vAlign = fc::VAlign::Middle;
  const auto& t = text.texture(
      renderer,
      "You came back. I kept the seat by the window for you, just like last summer. "
      "Will you stay a little longer this time?",
      body);
  SDL_Rect td{100 + t.layout.left, 1470 + t.layout.top, t.layout.width, t.layout.height};
  SDL_RenderCopy(renderer, t.texture.get(), nullptr, &td);

  SDL_RenderPresent(renderer);
  const int rc = IMG_SavePNG(canvas, argv[1]);
  text.clearTextures();
  images.clear();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
  return rc == 0 ? 0 : 1;
}
