#include "game/drawing.h"

#include <memory>

#include "game/command_line.h"
#include "game/driver.h"
#include "platform/render/renderer.h"

namespace fc {

// Shots draw the canvas headless at its reference size. The renderer (fonts, caches) is made
// at the first shot, so runs that take none do not pay for it.
void installDrawing(Driver& d) {
  auto renderer = std::make_shared<std::unique_ptr<Renderer>>();
  auto make = [&d, renderer]() -> Renderer& {
    if (!*renderer) {
      *renderer = std::make_unique<Renderer>(d.rt(), d.game().assets(), d.log(),
                                             static_cast<int>(kCanvasWidth),
                                             static_cast<int>(kCanvasHeight));
      (*renderer)->recordTexts(true);
    }
    return **renderer;
  };
  d.screenshot = [make](const std::string& file) { return make().screenshot(file); };
  d.textFaults = [make](bool draw) {
    Renderer& r = make();
    if (draw) r.draw();
    return textFaults(r.drawnTexts());
  };
}

std::vector<std::string> textFaults(const std::vector<Renderer::DrawnText>& texts) {
  std::vector<std::string> out;
  for (const Renderer::DrawnText& t : texts) {
    std::string what;
    auto add = [&what](const std::string& s) { what += (what.empty() ? "" : ", ") + s; };
    if (t.cutWords > 0) add("a word cut between letters");
    if (t.tallerThanBox) add("taller than its box");
    if (t.widerThanBox) add("wider than its box");
    if (t.drawnSize + 0.5f < kSmallestReadableText)
      add("drawn at " + std::to_string(static_cast<int>(t.drawnSize + 0.5f)) +
          ", too small to read");
    if (!what.empty()) out.push_back(t.path + ": " + what + ": \"" + t.text + "\"");
  }
  return out;
}

}  // namespace fc
