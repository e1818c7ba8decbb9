// Renderer: draws the runtime's object tree onto an SDL renderer — a window's, or its own
// software surface when headless — and writes screenshots.
//
// The 1080 x 1920 canvas is scaled to fit the output and centred (letterboxed, bars black);
// nothing is drawn outside it. Objects are drawn in hierarchy order (roots in order, each
// object before its children, its components in their order); an object that is not active
// in the hierarchy, or whose world alpha is 0, is skipped with its children. Placement, scale
// and alpha come from Object::worldRect()/worldAlpha(), so tweens and animations show as they
// move the objects.
//
//   Image: the sprite (an asset name, resolved by Assets) rasterized at the pixel size it is
//   drawn at (SvgRasterizer: each texture made once and shared), stretched or, with
//   preserveAspect, fitted; tinted by its colour. No sprite: a rectangle of its colour,
//   rounded with cornerRadius. A sprite that does not resolve logs one line and draws nothing.
//   Text: through TextRenderer in the object's rectangle (wrapping at its width), at the
//   font size times the canvas scale, right to left when the element says so.
// An object with a RectMask cuts what its children draw to its rectangle; a picture or text
// wholly cut off is not made at all (a long scrolled list costs only what shows).
// While an object's drawn size changes from frame to frame (a scale tween), its picture or
// text is taken at its unscaled size and stretched, instead of being made again every frame;
// once the size holds still, it is made at that size (one more frame is drawn for that).
// Before a frame is drawn, the pictures it shows that are not made yet are handed to the
// rasterizer's workers all at once, and while they make them side by side the main thread
// makes the frame's texts; the drawing then finds everything made. A new screen (the first one
// above all) so waits for its slowest picture or its texts, not for the sum of everything.
//
// drawIfChanged() draws only when Runtime::visualVersion() moved, the output size changed or
// such a follow-up frame is due; draw() always draws. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_rasterizer.h"
#include "platform/render/text_renderer.h"

struct SDL_Rect;

namespace fc {

class Assets;
class Debug;
class Image;
class Object;
class Runtime;
class Text;

class Renderer {
 public:
  // Where the canvas lies on the output, in output pixels.
  struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    float scale = 1;  // output pixels per canvas unit
  };

  // Headless: draws into its own software surface of width x height pixels.
  Renderer(Runtime& rt, const Assets& assets, Debug& debug, int width, int height);
  // Onto an SDL renderer that the caller keeps (a window's, accelerated or software).
  Renderer(Runtime& rt, const Assets& assets, Debug& debug, SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool drawIfChanged();  // true when a frame was drawn
  void draw();
  void invalidate() { followUp_ = true; }  // the output lost its picture (a window exposed)
  // A PNG of the current frame (drawn first when something changed). False, with one log
  // line, when it cannot be written.
  bool screenshot(const std::string& pngPath);

  Viewport viewport() const;
  Vec2 toCanvas(Vec2 outputPixel) const;

  // Rasterizes sprites ahead of their first frame, on a worker thread: each as an Image of
  // that size (canvas units, unscaled) would draw it.
  struct SpriteRequest {
    std::string sprite;
    Vec2 size;
    bool preserveAspect = false;
  };
  void prepareSprites(const std::vector<SpriteRequest>& sprites);

  // With recordTexts(true), what each text element of the last frame was drawn as, for checks
  // of a screen's words in every language; off (the default), nothing is kept.
  struct DrawnText {
    std::string path;     // object names from the root, "/" between them
    std::string text;     // as laid out: a typewriter's whole text
    float fontSize = 0;   // the element's, in canvas units
    float drawnSize = 0;  // after the best fit, in canvas units
    int lines = 0;
    bool tallerThanBox = false;
    bool widerThanBox = false;
    int cutWords = 0;  // words cut between letters
  };
  void recordTexts(bool on) { recordTexts_ = on; }
  const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

  std::uint64_t framesDrawn() const { return frames_; }
  // The last frame of a headless renderer (null for a window's).
  const SDL_Surface* headlessFrame() const { return surface_.get(); }
  SvgRasterizer& images() { return images_; }
  TextRenderer& text() { return text_; }

 private:
  struct Seen {
    int w = 0, h = 0;
  };
  struct Key {
    std::uint32_t index, generation;
    bool operator<(const Key& o) const {
      return index != o.index ? index < o.index : generation < o.generation;
    }
  };

  void render();  // draws the frame without presenting it
  // Queues the pictures this frame will draw that are not made yet and, when there were any,
  // makes its texts meanwhile (see the manual above).
  void prepareFrame();
  struct Shown {
    const Object* object;
    const Text* text;
    float alpha;
  };
  void collect(const Object& o, const SDL_Rect* clip, std::vector<ImageRequest>& pictures,
               std::vector<Shown>& texts);
  void drawObject(const Object& o);
  void drawImage(const Object& o, const Image& img, float alpha);
  void drawText(const Object& o, const Text& txt, float alpha, bool blit = true);
  void record(const Object& o, const std::string& laidOut, const Text& txt, const TextStyle& style,
              const TextLayout& lay);
  void drawCaret(const SDL_Rect& px, const Text& txt, const TextStyle& style, float sx, float sy);
  // The pixel size to make a picture or text at this frame (see the header's manual).
  Seen chooseSize(const Object& o, int drawnW, int drawnH, int restW, int restH);
  // The size chooseSize() picks, without recording the frame's sizes.
  Seen sizeToMake(const Object& o, int drawnW, int drawnH, int restW, int restH) const;
  const std::string* spritePath(const std::string& sprite);
  SDL_Texture* roundedRect(int w, int h, int radius);
  SDL_Rect toPixels(const Rect& r) const;

  Runtime& rt_;
  const Assets& assets_;
  Debug& debug_;
  SurfacePtr surface_;  // headless only
  SDL_Renderer* target_ = nullptr;
  bool ownsTarget_ = false;
  FontLibrary fonts_;
  TextRenderer text_;
  SvgRasterizer images_;
  Viewport view_;
  SDL_Rect* clip_ = nullptr;  // the clip of the object being drawn while a RectMask cuts it
  std::uint64_t drawnVersion_ = 0;
  int drawnW_ = 0, drawnH_ = 0;
  bool followUp_ = false;
  bool wantFollowUp_ = false;
  std::uint64_t frames_ = 0;
  bool recordTexts_ = false;
  std::vector<DrawnText> drawnTexts_;
  std::map<Key, Seen> seen_, seenNow_;
  std::unordered_map<std::string, std::optional<std::string>> spritePaths_;
  std::set<std::string> missingLogged_;
  std::map<std::tuple<int, int, int>, TexturePtr> rounded_;
};

}  // namespace fc
