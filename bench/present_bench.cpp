// Presentation costs with the SDL software renderer drawing into a 1080x1920 surface:
// a gameplay-like frame from cached textures, re-rendering a changed line of text, and the
// cold rasterization that prepare() moves off the frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/render/font_library.h"
#include "platform/render/renderer.h"
#include "platform/render/svg_rasterizer.h"
#include "platform/render/text_renderer.h"
#include "platform/system/assets.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Measures what a frame costs once its pictures and text exist, and what making one of them anew
// costs. Scene draws by direct SDL calls, while the object-tree benchmark goes through Runtime and
// Renderer. Both frame benchmarks draw once before timing, note the render counters, and report an
// error if the loop moved them. The changed-text benchmarks alter the string in each iteration
// instead, so that the text must be made again.
const std::string kRes = std::string(FC_SOURCE_DIR) + "/assets/Data/Resources/";

// Holds one software renderer with the caches that make textures for it, so a new Scene starts
// cold. It needs no window, since SDL draws into the canvas in memory.
struct Scene {
  Scene() {
    canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(canvas);
    debug.setEcho(false);
  }
  ~Scene() {
    // Textures belong to the renderer, and SDL_DestroyRenderer frees those still alive, so both
    // caches let go of theirs first; otherwise they could destroy them a second time. The canvas
    // goes last because the renderer draws into it.
    text.clearTextures();
    images.clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
  }

  void image(const std::string& path, int x, int y, int w, int h) {
    const auto& img = images.texture(renderer, kRes + path, w, h);
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(renderer, img.texture.get(), nullptr, &dst);
  }
  // x and y are the corner of the text box, and the layout says where the texture sits inside it:
  // with x 106, a left of 10 puts it at 116.
  void words(const std::string& s, const fc::TextStyle& style, int x, int y) {
    const auto& t = text.texture(renderer, s, style);
    SDL_Rect dst{x + t.layout.left, y + t.layout.top, t.layout.width, t.layout.height};
    SDL_RenderCopy(renderer, t.texture.get(), nullptr, &dst);
  }

  // Draws back to front, so the order matters: the name box covers y 1382 to 1482 and must follow
  // the speech box, which starts at 1440. The arguments are fixed, so a second call can be met
  // from the caches.
  void frame() {
    SDL_RenderClear(renderer);
    image("Backgrounds/4.svg", 0, 0, 2160, 1920);  // its left half shows, as in a chapter
    image("Dresses/Kate/1.svg", 60, 520, 480, 1248);
    image("Dresses/Kate/2.svg", 560, 560, 460, 1196);
    image("Ui/SpeechBox.svg", 20, 1440, 1040, 440);
    image("Ui/NameBox.svg", 56, 1382, 440, 100);
    fc::TextStyle body;
    body.pixelSize = 44;
    body.colour = {62, 44, 70, 255};
    body.boxWidth = 880;
    words(
        "You came back. I kept the seat by the window for you, just like last summer. "
        "Will you stay a little longer this time?",
        body, 106, 1528);
    SDL_RenderPresent(renderer);
  }

  // debug and fonts stay above the members whose initializers use them, as members are constructed
  // in order of declaration.
  fc::Debug debug;
  fc::FontLibrary fonts{debug};
  fc::TextRenderer text{fonts, debug};
  fc::SvgRasterizer images{debug};
  SDL_Surface* canvas = nullptr;
  SDL_Renderer* renderer = nullptr;
};

void BM_GameplayFrameFromCachedTextures(benchmark::State& state) {
  Scene scene;
  scene.frame();  // rasterize and render everything once
  const auto renders = scene.text.renderCount();
  for (auto _ : state) {
    scene.frame();
    benchmark::ClobberMemory();
  }
  if (scene.text.renderCount() != renders) state.SkipWithError("text was rendered again");
}
BENCHMARK(BM_GameplayFrameFromCachedTextures)->Unit(benchmark::kMillisecond);

// A 60-letter line whose text changes every frame (a typewriter effect, a counter).
void BM_ChangedLineOfText(benchmark::State& state) {
  Scene scene;
  fc::TextStyle style;
  style.pixelSize = 44;
  style.boxWidth = 1000;
  std::string line = "She laughed, took his hand and ran towards the sea. ";  // 52
  // Pads with eight letters, room for a tag that the modulo keeps to five digits: 123 gives
  // aaaaa123, and the line stays 60 bytes long.
  line.resize(60, 'a');
  std::uint64_t n = 0;
  for (auto _ : state) {
    std::string changed = line;
    const std::string tag = std::to_string(n++ % 100000);
    changed.replace(changed.size() - tag.size(), tag.size(), tag);
    const auto& t = scene.text.texture(scene.renderer, changed, style);
    benchmark::DoNotOptimize(t.texture.get());
  }
}
BENCHMARK(BM_ChangedLineOfText)->Unit(benchmark::kMicrosecond);

// Times the shaping and the conversion to display form along with the rendering. The counter is
// appended, not written over padding, so the line grows with its digits.
void BM_ChangedArabicLine(benchmark::State& state) {
  Scene scene;
  fc::ArabicShaper shaper;
  fc::TextStyle style;
  style.pixelSize = 44;
  style.boxWidth = 1000;
  style.rightToLeft = true;
  const std::string base = "ضحكت وأمسكت يده ثم ركضت نحو البحر الأزرق قبل الغروب";
  std::uint64_t n = 0;
  for (auto _ : state) {
    const std::string logical = base + " " + std::to_string(n++ % 100000);
    const auto& t = scene.text.texture(
        scene.renderer, fc::ArabicShaper::toDisplayForm(shaper.shape(logical)), style);
    benchmark::DoNotOptimize(t.texture.get());
  }
}
BENCHMARK(BM_ChangedArabicLine)->Unit(benchmark::kMicrosecond);

// The same frame as an object tree drawn by the Renderer (headless, 1080 x 1920), every
// frame marked as changed.
void BM_RendererGameplayFrame(benchmark::State& state) {
  fc::Debug debug;
  debug.setEcho(false);
  fc::Assets assets(std::string(FC_SOURCE_DIR) + "/assets");
  fc::Runtime rt(debug);
  rt.platform().assets = &assets;
  auto sprite = [&](const char* name, const char* path, fc::Rect r) {
    fc::Object* o = rt.createObject(name);
    o->setPosition({r.x, r.y});
    o->setSize({r.w, r.h});
    o->addComponent<fc::Image>()->setSprite(path);
    return o;
  };
  sprite("Background", "Backgrounds/4", {0, 0, 2160, 1920});
  sprite("Kate", "Dresses/Kate/1", {60, 520, 480, 1248});
  sprite("Friend", "Dresses/Kate/2", {560, 560, 460, 1196});
  fc::Object* box = sprite("Dialogue", "Ui/SpeechBox", {20, 1440, 1040, 440});
  // The offset counts from the box: 20 + 36 = 56 and 1440 - 58 = 1382, where Scene::frame puts its
  // name box.
  fc::Object* plate = sprite("NamePlate", "Ui/NameBox", {36, -58, 440, 100});
  plate->setParent(box);
  fc::Object* line = rt.createObject("Line", box);
  line->setPosition({86, 88});
  line->setSize({868, 282});
  fc::Text* text = line->addComponent<fc::Text>();
  text->setFontSize(46);
  text->setColor({59, 42, 38, 255});
  text->setAlign(fc::HAlign::Left, fc::VAlign::Middle);
  text->setText(
      "You came back. I kept the seat by the window for you, just like last summer. "
      "Will you stay a little longer this time?");
  fc::Renderer renderer(rt, assets, debug, 1080, 1920);
  renderer.draw();  // rasterize and render everything once
  const auto rasters = renderer.images().rasterCount();
  const auto renders = renderer.text().renderCount();
  for (auto _ : state) {
    // Nothing in the tree changes between iterations, so without this mark drawIfChanged would
    // have no reason to draw.
    rt.markVisualChanged();
    renderer.drawIfChanged();
  }
  if (renderer.images().rasterCount() != rasters || renderer.text().renderCount() != renders) {
    state.SkipWithError("something was made again");
  }
}
BENCHMARK(BM_RendererGameplayFrame)->Unit(benchmark::kMillisecond);

// What prepare() takes off the main thread for a chapter's background (bench/art_bench.cpp
// measures every one).
void BM_RasterizeBackgroundCold(benchmark::State& state) {
  fc::Debug debug;
  fc::SvgRasterizer images(debug);
  const std::string path = kRes + "Backgrounds/4.svg";
  for (auto _ : state) {
    // Calls the rasterizer directly instead of asking for a cached texture; r dies with the
    // iteration, so freeing the surface is timed too.
    fc::Raster r = images.rasterize(path, 2160, 1920);
    benchmark::DoNotOptimize(r.surface.get());
  }
}
BENCHMARK(BM_RasterizeBackgroundCold)->Unit(benchmark::kMillisecond);

}  // namespace
