#include <memory>

#include "game/command_line.h"
#include "game/driver.h"
#include "platform/render/renderer.h"

namespace fc {

// Shots draw the canvas headless at its reference size. The renderer (fonts, caches) is made
// at the first shot, so runs that take none do not pay for it.
void installDrawing(Driver& d) {
  auto renderer = std::make_shared<std::unique_ptr<Renderer>>();
  d.screenshot = [&d, renderer](const std::string& file) {
    if (!*renderer) {
      *renderer = std::make_unique<Renderer>(d.rt(), d.game().assets(), d.log(),
                                             static_cast<int>(kCanvasWidth),
                                             static_cast<int>(kCanvasHeight));
    }
    return (*renderer)->screenshot(file);
  };
}

}  // namespace fc
