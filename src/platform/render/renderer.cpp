/*
 * Walks the runtime's object tree once per frame and paints its images and texts through SDL,
 * inside a letterboxed canvas. render() first fixes the viewport that toPixels() reads, then makes
 * two walks: collect() gathers the pictures to be made ahead, and drawObject() paints. Both walks
 * choose sizes through sizeToMake(), which compares an object's size with seen_, the sizes of the
 * last frame; the sizes of this frame gather in seenNow_ and take its place at the end. Rounded
 * rectangles are drawn with cairo and cached as textures, and screenshots are encoded in memory
 * before they reach the disk.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/system/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace fc {
namespace {

// When this many sizes are cached, roundedRect() drops them all and starts again, so a rectangle
// that keeps changing size cannot grow the cache without end.
constexpr std::size_t kMaxRoundedRects = 64;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundPx(float v) {
  return static_cast<int>(std::lround(v));
}

// An alpha of 255 at 0.5 gives 127.5, so 128; 1 at 0.4 gives 0, which the callers take as nothing
// to draw. The clamp keeps a product beyond 255 from wrapping around in the Uint8.
Uint8 scaledAlpha(std::uint8_t a, float alpha) {
  return static_cast<Uint8>(std::clamp(std::lround(a * alpha), 0L, 255L));
}

// The PNG is made in memory and written by hand: SDL's file writer buffers, a full disk shows
// only when the file is closed, and IMG_SavePNG does not look at that.
std::string& bytesOf(SDL_RWops* rw) {
  // Works for writers made by memoryWriter(), which puts the string's address in data1.
  return *static_cast<std::string*>(rw->hidden.unknown.data1);
}

// The writer borrows the string, so the string must live until the writer is closed. Answers null
// when SDL cannot allocate it.
SDL_RWops* memoryWriter(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* r) { return static_cast<Sint64>(bytesOf(r).size()); };
  rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
    // Only where writing is (a PNG is written front to back).
    const auto end = static_cast<Sint64>(bytesOf(r).size());
    // Writes append, so the current position and the end are the same. A zero offset from either
    // asks for the position, which is how SDL_RWtell works.
    if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
    if (whence == RW_SEEK_SET && offset == end) return end;
    // SDL_SetError sets the message and returns -1, the value a failed seek has to answer.
    return SDL_SetError("a PNG in memory is written front to back");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) {
    // SDL2 passes an item size and an item count and expects the number of items back, not bytes.
    bytesOf(r).append(static_cast<const char*>(p), size * n);
    return n;
  };
  // Frees the SDL struct alone; the bytes stay with the caller, who still has to write them out.
  rw->close = [](SDL_RWops* r) {
    SDL_FreeRW(r);
    return 0;
  };
  return rw;
}

// Empty when written; else why not, and nothing is left at path.
std::string writeWhole(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return std::strerror(errno);
  // The flush pushes buffered bytes out here, so that a full disk can fail this step while errno
  // still tells why.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  // Saved before fclose() and remove(), which may both change errno.
  int err = errno;
  // The file is closed even after a failed write, but its error counts only when nothing failed
  // before it, so the first cause is the one reported.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) return {};
  std::remove(path.c_str());
  return std::strerror(err);
}

// On failure, why holds SDL's message or the system's, depending on whether encoding or writing
// went wrong.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& why) {
  std::string bytes;
  SDL_RWops* rw = memoryWriter(bytes);
  // The final 1 hands rw over to SDL_image, which closes it; closing it here as well would free it
  // twice.
  if (rw == nullptr || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    why = SDL_GetError();
    return false;
  }
  why = writeWhole(path, bytes);
  return why.empty();
}

}  // namespace

// Sizes below 1 are raised to 1. If the surface or its renderer cannot be made, target_ stays null
// and the drawing calls return without doing anything.
Renderer::Renderer(Runtime& rt, const Assets& assets, Debug& debug, int width, int height)
    : rt_(rt), assets_(assets), debug_(debug), fonts_(debug), text_(fonts_, debug), images_(debug) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (surface_) target_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (target_ == nullptr) {
    debug_.Log(std::string("Renderer: no software renderer: ") + SDL_GetError());
  }
  ownsTarget_ = true;
}

// surface_ stays empty here, which later tells screenshot() to read the pixels back from the
// renderer, and ownsTarget_ stays false, so the destructor leaves the caller's renderer alone.
Renderer::Renderer(Runtime& rt, const Assets& assets, Debug& debug, SDL_Renderer* target)
    : rt_(rt),
      assets_(assets),
      debug_(debug),
      target_(target),
      fonts_(debug),
      text_(fonts_, debug),
      images_(debug) {}

Renderer::~Renderer() {
  // Textures go before the renderer that made them.
  rounded_.clear();
  text_.clearTextures();
  images_.clear();
  // The members are released after this body, so surface_ still exists while the software renderer
  // that draws into it is destroyed.
  if (ownsTarget_ && target_ != nullptr) SDL_DestroyRenderer(target_);
}

// The smaller of the two ratios wins, so the whole canvas fits. An output of 2160 x 1920 has
// ratios 2 and 1: the scale is 1, the canvas 1080 x 1920, and x is (2160 - 1080) / 2 = 540.
// Without a target the scale is 0.
Renderer::Viewport Renderer::viewport() const {
  int w = 0, h = 0;
  if (target_ != nullptr) SDL_GetRendererOutputSize(target_, &w, &h);
  Viewport v;
  v.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  v.w = roundPx(kCanvasWidth * v.scale);
  v.h = roundPx(kCanvasHeight * v.scale);
  v.x = (w - v.w) / 2;
  v.y = (h - v.h) / 2;
  return v;
}

// Takes a fresh viewport instead of view_, so it holds before the first frame and after a resize.
// A point in the bars is not clamped: with the canvas starting at x = 540 and a scale of 1, pixel
// 0 gives -540.
Vec2 Renderer::toCanvas(Vec2 p) const {
  const Viewport v = viewport();
  if (v.scale <= 0) return {};
  return {(p.x - v.x) / v.scale, (p.y - v.y) / v.scale};
}

// Needs view_ of the current frame. At scale 0.5 with no offset, a width of 5 gives 3 pixels both
// at x = 1 and at x = 2, while rounded edges would give 2 (1 to 3) and then 3 (1 to 4).
SDL_Rect Renderer::toPixels(const Rect& r) const {
  // The size rounds on its own, not as the difference of two rounded edges: an object then
  // has the same pixel size wherever it stands, so its picture is made once, and ahead of
  // time by prepareSprites().
  return SDL_Rect{roundPx(view_.x + r.x * view_.scale), roundPx(view_.y + r.y * view_.scale),
                  roundPx(r.w * view_.scale), roundPx(r.h * view_.scale)};
}

bool Renderer::drawIfChanged() {
  if (target_ == nullptr) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  // followUp_ is set by the last render() when something was stretched, or by invalidate(); either
  // forces a frame although the version and the size are unchanged.
  if (rt_.visualVersion() == drawnVersion_ && w == drawnW_ && h == drawnH_ && !followUp_) {
    // Pictures prepared ahead still get their turn to be uploaded while the screen stands still.
    images_.uploadPrepared(target_);
    return false;
  }
  draw();
  return true;
}

void Renderer::draw() {
  if (target_ == nullptr) return;
  render();
  SDL_RenderPresent(target_);
}

void Renderer::render() {
  images_.uploadPrepared(target_);
  view_ = viewport();
  SDL_GetRendererOutputSize(target_, &drawnW_, &drawnH_);
  // Noted before the tree is walked, so a version raised after this point still counts as a change
  // at the next drawIfChanged().
  drawnVersion_ = rt_.visualVersion();
  wantFollowUp_ = false;
  seenNow_.clear();
  clip_ = nullptr;
  drawnTexts_.clear();

  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  const SDL_Rect canvas{view_.x, view_.y, view_.w, view_.h};
  SDL_RenderSetClipRect(target_, &canvas);
  // Has to come after view_ is set, since its sizes depend on it, and before the swap below, so
  // that it compares with the same seen_ as the drawing and arrives at the same sizes.
  prepareFrame();
  for (const Object* root : rt_.roots()) drawObject(*root);
  SDL_RenderSetClipRect(target_, nullptr);

  // An object that was not drawn in this frame drops out of seen_, so when it returns it counts as
  // new and is made at its drawn size at once.
  seen_.swap(seenNow_);
  // Overwrites the flag, so a request from invalidate() is used up by this frame.
  followUp_ = wantFollowUp_;
  ++frames_;
}

void Renderer::drawObject(const Object& o) {
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  const float alpha = o.worldAlpha();
  if (alpha <= 0) return;  // alpha multiplies down: the children are invisible too
  // Being outside the clip skips this object's own components but not its children, which may
  // stand outside its rectangle and inside the clip.
  const bool cutOff = [&] {
    if (clip_ == nullptr) return false;
    const SDL_Rect px = toPixels(o.worldRect());
    return SDL_HasIntersection(&px, clip_) == SDL_FALSE;
  }();
  if (!cutOff) {
    for (const auto& c : o.components()) {
      if (const auto* img = dynamic_cast<const Image*>(c.get())) {
        drawImage(o, *img, alpha);
      } else if (const auto* txt = dynamic_cast<const Text*>(c.get())) {
        drawText(o, *txt, alpha);
      }
    }
  }
  if (o.children().empty()) return;
  if (o.getComponent<RectMask>() == nullptr) {
    for (const Object* child : o.children()) drawObject(*child);
    return;
  }
  // The children inside this object's rectangle (and any mask above it) only.
  const SDL_Rect canvas{view_.x, view_.y, view_.w, view_.h};
  SDL_Rect* outer = clip_;
  const SDL_Rect mine = toPixels(o.worldRect());
  SDL_Rect inner{};
  // Nested masks narrow each other: an outer clip spanning 0 to 100 and a mask spanning 50 to 150
  // leave 50 to 100. When nothing is left, the children are skipped.
  if (SDL_IntersectRect(outer ? outer : &canvas, &mine, &inner) == SDL_FALSE) return;
  // clip_ points at a local of this call, so it has to be put back before returning.
  clip_ = &inner;
  SDL_RenderSetClipRect(target_, clip_);
  for (const Object* child : o.children()) drawObject(*child);
  clip_ = outer;
  // Siblings drawn after this object must see the clip that was in force before it.
  SDL_RenderSetClipRect(target_, outer ? outer : &canvas);
}

Renderer::Seen Renderer::sizeToMake(const Object& o, int drawnW, int drawnH, int restW,
                                    int restH) const {
  const Handle h = o.handle();
  const auto before = seen_.find(Key{h.index, h.generation});
  // Steady means new or the same size as in the last frame. With a rest size of 100, an object
  // going from 110 to 120 is made at 100 and stretched; if the next frame still finds 120, it is
  // made at 120.
  const bool steady =
      before == seen_.end() || (before->second.w == drawnW && before->second.h == drawnH);
  if (steady || (drawnW == restW && drawnH == restH)) return Seen{drawnW, drawnH};
  return Seen{restW, restH};
}

Renderer::Seen Renderer::chooseSize(const Object& o, int drawnW, int drawnH, int restW, int restH) {
  const Handle h = o.handle();
  // Keeps the size drawn, not the size chosen, because steadiness is judged by how the object
  // itself moves. Repeated calls in one frame are harmless: they compare with seen_, not with this
  // map.
  seenNow_[Key{h.index, h.generation}] = Seen{drawnW, drawnH};
  const Seen size = sizeToMake(o, drawnW, drawnH, restW, restH);
  // Draw once more: if the size holds, it is made at that size then.
  if (size.w != drawnW || size.h != drawnH) wantFollowUp_ = true;
  return size;
}

void Renderer::prepareFrame() {
  std::vector<ImageRequest> pictures;
  std::vector<Shown> texts;
  for (const Object* root : rt_.roots()) collect(*root, nullptr, pictures, texts);
  // With no picture queued there is no wait to fill, so the texts are left to the drawing walk.
  if (pictures.empty() || images_.prepare(std::move(pictures)) == 0) return;
  // With blit false, drawText() makes the texture through text_ and paints nothing, using the same
  // style and size the drawing walk will ask for.
  for (const Shown& s : texts) drawText(*s.object, *s.text, s.alpha, false);
}

// The walk of drawObject() and the sizes of drawImage(), without drawing.
void Renderer::collect(const Object& o, const SDL_Rect* clip, std::vector<ImageRequest>& pictures,
                       std::vector<Shown>& texts) {
  // These tests must stay in step with drawObject() and drawImage(). If they drift apart, pictures
  // are made that nobody draws, or are missing here and hold up the drawing.
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  const float alpha = o.worldAlpha();
  if (alpha <= 0) return;
  const SDL_Rect px = toPixels(o.worldRect());
  const bool cutOff = clip != nullptr && SDL_HasIntersection(&px, clip) == SDL_FALSE;
  if (!cutOff && px.w > 0 && px.h > 0) {
    for (const auto& c : o.components()) {
      if (const auto* txt = dynamic_cast<const Text*>(c.get())) texts.push_back({&o, txt, alpha});
      // Images without a sprite are plain or rounded rectangles and never go to the rasterizer;
      // those with no visible alpha are not painted either.
      const auto* img = dynamic_cast<const Image*>(c.get());
      if (img == nullptr || img->sprite().empty() || scaledAlpha(img->color().a, alpha) == 0)
        continue;
      const std::string* path = spritePath(img->sprite());
      if (path == nullptr) continue;
      const int restW = std::max(1, roundPx(o.size().x * view_.scale));
      const int restH = std::max(1, roundPx(o.size().y * view_.scale));
      const Seen size = sizeToMake(o, px.w, px.h, restW, restH);
      pictures.push_back({*path, size.w, size.h,
                          img->preserveAspect() ? ImageFit::Contain : ImageFit::Stretch, true});
    }
  }
  if (o.children().empty()) return;
  if (o.getComponent<RectMask>() == nullptr) {
    for (const Object* child : o.children()) collect(*child, clip, pictures, texts);
    return;
  }
  const SDL_Rect canvas{view_.x, view_.y, view_.w, view_.h};
  SDL_Rect inner{};
  // The clip travels as a parameter, so this walk leaves clip_ and SDL's own clip untouched.
  if (SDL_IntersectRect(clip ? clip : &canvas, &px, &inner) == SDL_FALSE) return;
  for (const Object* child : o.children()) collect(*child, &inner, pictures, texts);
}

// Misses are cached like hits, so a name that failed once is not looked up again. The pointer
// stays valid as the map grows, since an unordered_map does not move its elements and none is
// erased here.
const std::string* Renderer::spritePath(const std::string& sprite) {
  auto it = spritePaths_.find(sprite);
  if (it == spritePaths_.end()) {
    std::optional<std::string> path;
    if (auto p = assets_.spritePath(sprite)) path = p->string();
    it = spritePaths_.emplace(sprite, std::move(path)).first;
    if (!it->second && missingLogged_.insert(sprite).second) {
      debug_.Log("Image: no sprite '" + sprite + "'");
    }
  }
  return it->second ? &*it->second : nullptr;
}

void Renderer::drawImage(const Object& o, const Image& img, float alpha) {
  const Color c = img.color();
  const Uint8 a = scaledAlpha(c.a, alpha);
  if (a == 0) return;
  const SDL_Rect px = toPixels(o.worldRect());
  if (px.w <= 0 || px.h <= 0) return;

  if (img.sprite().empty()) {
    // The radius follows the canvas scale but not the object's own, so a scale tween changes the
    // rectangle and leaves the corners as they are.
    const int radius = roundPx(img.cornerRadius() * view_.scale);
    if (radius <= 0) {
      // At full alpha the fill simply replaces what lies beneath, so blending would be work
      // without effect.
      SDL_SetRenderDrawBlendMode(target_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, a);
      SDL_RenderFillRect(target_, &px);
      return;
    }
    // A white rounded rectangle made once per size, tinted at each draw.
    if (SDL_Texture* t = roundedRect(px.w, px.h, radius)) {
      SDL_SetTextureColorMod(t, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t, a);
      SDL_RenderCopy(target_, t, nullptr, &px);
    }
    return;
  }

  const std::string* path = spritePath(img.sprite());
  if (path == nullptr) return;
  const int restW = std::max(1, roundPx(o.size().x * view_.scale));
  const int restH = std::max(1, roundPx(o.size().y * view_.scale));
  // The texture is made at this size, while the copy below fills px; the two differ during a scale
  // tween, and SDL stretches.
  const Seen size = chooseSize(o, px.w, px.h, restW, restH);
  const auto& image = images_.texture(target_, *path, size.w, size.h,
                                      img.preserveAspect() ? ImageFit::Contain : ImageFit::Stretch);
  if (!image.texture) return;
  SDL_Texture* t = image.texture.get();
  // Shared by every object drawing it: set everything each time.
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, a);
  // Blending is skipped only when the picture is opaque and the tint has full alpha; either one
  // alone would still let the background through.
  SDL_SetTextureBlendMode(t, image.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(target_, t, nullptr, &px);
}

void Renderer::drawText(const Object& o, const Text& txt, float alpha, bool blit) {
  if (txt.text().empty() && !txt.caret()) return;
  // A typewriter's text is drawn where it stands in its whole layout text.
  const std::string& shownText = txt.text();
  // With "Hel" shown of "Hello world", the whole text is laid out and 3 letters are made visible,
  // so words do not jump to another line as they grow. A layout text that does not begin with the
  // shown text is ignored.
  const std::string& whole = txt.layoutText();
  const bool part =
      whole.size() > shownText.size() && whole.compare(0, shownText.size(), shownText) == 0;
  const std::string& laidOut = part ? whole : shownText;
  const Color c = txt.color();
  const Uint8 a = scaledAlpha(c.a, alpha);
  if (a == 0) return;
  const SDL_Rect px = toPixels(o.worldRect());
  if (px.w <= 0 || px.h <= 0) return;
  const int restW = std::max(1, roundPx(o.size().x * view_.scale));
  const int restH = std::max(1, roundPx(o.size().y * view_.scale));
  const Seen size = chooseSize(o, px.w, px.h, restW, restH);
  // Taken from the width alone. An object 200 pixels wide at rest but made at 300 has k = 1.5, so
  // a font size of 40 at canvas scale 0.5 becomes 30 pixels.
  const float k = static_cast<float>(size.w) / static_cast<float>(restW);  // font scale

  TextStyle style;
  style.pixelSize = std::max(1, roundPx(txt.fontSize() * view_.scale * k));
  style.colour = Color{c.r, c.g, c.b, a};
  style.bold = txt.bold();
  style.hAlign = txt.hAlign();
  style.vAlign = txt.vAlign();
  style.boxWidth = size.w;
  style.boxHeight = size.h;
  style.lineSpacing = txt.lineSpacing();
  style.rightToLeft = txt.rightToLeft();
  // Fits laidOut, not the visible part, so a typewriter's letters keep one size from the first to
  // the last. A minimum of 0, or one not below the font size, turns fitting off.
  if (txt.minFontSize() > 0 && txt.minFontSize() < txt.fontSize()) {
    const float toPixels = view_.scale * k;
    style.pixelSize =
        text_.fitPixelSize(laidOut, style, std::max(1, roundPx(txt.minFontSize() * toPixels)),
                           std::max(1, roundPx(2 * toPixels)));
  }
  if (part) {
    int letters = 0;
    for (std::size_t i = 0; i < shownText.size(); ++i) {
      const auto b = static_cast<unsigned char>(shownText[i]);
      // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), and leaves out ASCII
      // white space: "é a" is four bytes but 2 letters.
      if ((b & 0xC0) != 0x80 && b != ' ' && b != '\n' && b != '\t' && b != '\r') ++letters;
    }
    style.visibleLetters = letters;
  }
  // Drawn at the size it was made for, or stretched from it while the object's size moves.
  const float sx = static_cast<float>(px.w) / size.w;
  const float sy = static_cast<float>(px.h) / size.h;
  if (!laidOut.empty()) {
    const auto& t = text_.texture(target_, laidOut, style);
    // Leaving here also skips the caret and the record, which belong to the real drawing.
    if (!blit) return;  // made ahead of the frame only
    if (t.texture) {
      const SDL_Rect dst{px.x + roundPx(t.layout.left * sx), px.y + roundPx(t.layout.top * sy),
                         roundPx(t.layout.width * sx), roundPx(t.layout.height * sy)};
      SDL_RenderCopy(target_, t.texture.get(), nullptr, &dst);
      if (recordTexts_) record(o, laidOut, txt, style, t.layout);
    }
  }
  if (blit && txt.caret()) drawCaret(px, txt, style, sx, sy);
}

// Lines are wrapped by the widths of their words, measured apart; measured whole, a line may
// come out a pixel or two wider (kerning between the words).
constexpr int kWidthSlack = 2;

// Called after a text has been painted, never from the pass that only prepares textures, so an
// element is not listed twice.
void Renderer::record(const Object& o, const std::string& laidOut, const Text& txt,
                      const TextStyle& style, const TextLayout& lay) {
  DrawnText d;
  // Climbs from the object to its root and puts each name in front, giving for example
  // "Root/Panel/Title".
  for (const Object* p = &o; p != nullptr; p = p->parent())
    d.path = p->name() + (d.path.empty() ? "" : "/" + d.path);
  d.text = laidOut;
  // Turns made pixels back into canvas units: an object 300 units wide laid out in 150 pixels
  // gives 2, so a pixel size of 20 is reported as 40.
  const float toCanvas = static_cast<float>(o.size().x) / static_cast<float>(style.boxWidth);
  d.fontSize = static_cast<float>(txt.fontSize());
  d.drawnSize = static_cast<float>(style.pixelSize) * toCanvas;
  d.lines = static_cast<int>(lay.lines.size());
  d.tallerThanBox = lay.height > style.boxHeight;
  d.widerThanBox = lay.widestLine > style.boxWidth + kWidthSlack;
  d.cutWords = lay.cutWords;
  drawnTexts_.push_back(std::move(d));
}

void Renderer::drawCaret(const SDL_Rect& px, const Text& txt, const TextStyle& style, float sx,
                         float sy) {
  // An empty text: where a first letter would stand, one line high.
  const bool empty = txt.text().empty();
  // The "X" only lends its line height and ascent; its width is not used. Otherwise the text shown
  // so far is laid out, not the whole layout text, so the caret follows the last visible line.
  const TextLayout lay = text_.layout(empty ? std::string_view("X") : txt.text(), style);
  if (lay.lines.empty() || lay.lineHeight <= 0) return;
  const TextLine& last = lay.lines.back();
  // Distance from the top of a line to its baseline, taken from the first line. With top 10 and
  // first baseline 40 it is 30, so a last baseline of 90 puts the bar's top at 60.
  const int ascent = lay.lines.front().baseline - lay.top;
  int x = 0;
  if (!empty) {
    x = txt.caretAtStart() ? last.x : last.x + last.width;
  } else {
    HAlign a = style.hAlign;
    // In right-to-left text Left and Right trade places, so an empty left-aligned field shows its
    // caret at the right edge; Center stays.
    if (style.rightToLeft && a != HAlign::Center)
      a = a == HAlign::Left ? HAlign::Right : HAlign::Left;
    x = a == HAlign::Left ? 0 : a == HAlign::Center ? style.boxWidth / 2 : style.boxWidth;
  }
  // Grows with the font, 4 pixels at size 56, and never falls below 2. Half of it is taken off x
  // below to centre the bar on its position.
  const int w = std::max(2, roundPx(style.pixelSize / 14.0f));
  const SDL_Rect bar{px.x + roundPx(x * sx) - w / 2, px.y + roundPx((last.baseline - ascent) * sy),
                     w, std::max(1, roundPx(lay.lineHeight * sy))};
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, style.colour.r, style.colour.g, style.colour.b, style.colour.a);
  SDL_RenderFillRect(target_, &bar);
}

SDL_Texture* Renderer::roundedRect(int w, int h, int radius) {
  // Limited before the key is built: on 60 x 40, radii of 50 and 80 both become 20 and share one
  // texture.
  radius = std::min({radius, w / 2, h / 2});
  const auto key = std::make_tuple(w, h, radius);
  if (auto it = rounded_.find(key); it != rounded_.end()) return it->second.get();
  // Destroys the textures answered earlier, so a caller has to use its pointer before asking for
  // another rectangle, as drawImage() does.
  if (rounded_.size() >= kMaxRoundedRects) rounded_.clear();
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  // cairo writes straight into the SDL surface's pixels, so both must agree on the length of a
  // row.
  if (stride != s->pitch) return nullptr;
  // cairo paints over what is there, so the corners outside the shape must start transparent.
  std::fill_n(static_cast<Uint32*>(s->pixels), static_cast<std::size_t>(s->pitch / 4) * h, 0u);
  cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels),
                                                            CAIRO_FORMAT_ARGB32, w, h, stride);
  cairo_t* cr = cairo_create(cs);
  const double r = radius;
  cairo_new_sub_path(cr);
  // Four quarter circles, clockwise from the top right; cairo joins the end of one to the start of
  // the next with the straight sides.
  cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  // cairo's pending drawing must reach the pixels before the loop below reads them.
  cairo_surface_flush(cs);
  cairo_surface_destroy(cs);
  // White premultiplied by its coverage: straight alpha is white everywhere.
  auto* p = static_cast<Uint32*>(s->pixels);
  // A half-covered edge pixel 0x80808080 becomes 0x80FFFFFF. Left premultiplied, its grey would be
  // dimmed again by SDL's blending and leave dark edges.
  for (int i = 0; i < (s->pitch / 4) * h; ++i) p[i] = (p[i] & 0xFF000000u) | 0x00FFFFFFu;
  TexturePtr t(SDL_CreateTextureFromSurface(target_, s.get()));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return rounded_.emplace(key, std::move(t)).first->second.get();
}

void Renderer::prepareSprites(const std::vector<SpriteRequest>& sprites) {
  // A fresh viewport, because this may run before the first frame has set view_. The sizes follow
  // the same formula as the rest size in drawImage(), so the prepared pictures match what is asked
  // for later.
  const Viewport v = viewport();
  std::vector<ImageRequest> requests;
  for (const SpriteRequest& s : sprites) {
    const std::string* path = spritePath(s.sprite);
    if (path == nullptr) continue;
    requests.push_back(ImageRequest{*path, std::max(1, roundPx(s.size.x * v.scale)),
                                    std::max(1, roundPx(s.size.y * v.scale)),
                                    s.preserveAspect ? ImageFit::Contain : ImageFit::Stretch});
  }
  images_.prepare(std::move(requests));
}

bool Renderer::screenshot(const std::string& pngPath) {
  if (target_ == nullptr) {
    debug_.Log("Renderer: cannot write " + pngPath + ": nothing to draw on");
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  render();  // read back before presenting: a window's back buffer is gone after it
  bool ok = false;
  std::string why;
  if (surface_) {
    // SDL queues its draw commands; the surface holds the finished frame only once they have been
    // run.
    SDL_RenderFlush(target_);
    ok = savePng(surface_.get(), pngPath, why);
  } else {
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // Reads the whole output, bars included, into a surface of the same size and pixel format.
    if (!shot || SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                      shot->pitch) != 0) {
      why = SDL_GetError();
    } else {
      ok = savePng(shot.get(), pngPath, why);
    }
  }
  // Presented even if the PNG failed: render() has already noted this version as drawn, so
  // drawIfChanged() would not show the frame later.
  SDL_RenderPresent(target_);
  if (!ok) debug_.Log("Renderer: cannot write " + pngPath + ": " + why);
  return ok;
}

}  // namespace fc
