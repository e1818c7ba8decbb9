/*
 * Turns picture files into ARGB surfaces and those into cached textures. texture() looks in the
 * cache, then takes over or waits for a queued request, and otherwise rasterizes by itself.
 * prepare() fills queue_, workers put finished surfaces into done_, and uploadPrepared() carries
 * them into cache_. mutex_ guards the queue, the finished work, the failure log and the counter;
 * cache_ is also used without it and so belongs to the main thread. rasterizeOnce() locks mutex_
 * to report a failure, so it must be entered with the lock released.
 */
#include "platform/render/svg_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/debug.h"

namespace fc {
namespace {

// The suffix must be lower case already, as only s is folded. A shorter s is turned away first
// because the unsigned subtraction below would wrap.
bool endsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char a = s[s.size() - suffix.size() + i];
    const char lower = (a >= 'A' && a <= 'Z') ? static_cast<char>(a - 'A' + 'a') : a;
    if (lower != suffix[i]) return false;
  }
  return true;
}

// cairo keeps premultiplied alpha; SDL blends straight alpha.
bool unpremultiply(SDL_Surface* s) {
  bool opaque = true;
  for (int y = 0; y < s->h; ++y) {
    // Rows start pitch bytes apart, which can be more than w * 4, so the step is made in bytes
    // before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      if (a == 255) continue;
      opaque = false;
      // No colour can be recovered at alpha 0, and the divisions below need a divisor above 0.
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
      // channel larger than its alpha would pass 255, so each is capped before packing to keep it
      // out of its neighbour's bits.
      const Uint32 r = (((p >> 16) & 0xFF) * 255 + a / 2) / a;
      const Uint32 g = (((p >> 8) & 0xFF) * 255 + a / 2) / a;
      const Uint32 b = ((p & 0xFF) * 255 + a / 2) / a;
      row[x] = (a << 24) | (std::min<Uint32>(r, 255) << 16) | (std::min<Uint32>(g, 255) << 8) |
               std::min<Uint32>(b, 255);
    }
  }
  return opaque;
}

// The empty bars that Contain leaves are enough to make this false, so such a picture is blended.
bool allOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

// Falls back to the viewBox when the document's own size cannot be turned into pixels. After a
// false return w and h must not be used.
bool documentSize(RsvgHandle* handle, double& w, double& h) {
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) != FALSE && w > 0 && h > 0) {
    return true;
  }
  gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
  RsvgLength lw{}, lh{};
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
  if (hasBox == FALSE || box.width <= 0 || box.height <= 0) return false;
  w = box.width;
  h = box.height;
  return true;
}

// Frees the GError on every way out of the function holding it. text() copies the message, so the
// string outlives the error.
struct GErrorText {
  GError* error = nullptr;
  ~GErrorText() {
    if (error != nullptr) g_error_free(error);
  }
  std::string text() const { return error != nullptr ? error->message : "unknown error"; }
};

}  // namespace

SvgRasterizer::SvgRasterizer(Debug& debug, std::size_t textureBudgetBytes)
    : debug_(debug), cache_(textureBudgetBytes) {}

SvgRasterizer::~SvgRasterizer() {
  {
    // Set under the lock, so that a worker cannot test stopping_, miss the change and sleep
    // through the notify.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Joined with the lock released, because a worker needs it to store its last picture.
  for (std::thread& w : workers_) w.join();
  clear();
}

// The path comes last, so nothing in it can be mistaken for the numbers: 64 x 32 stretched gives
// "64x32s:" and then the path.
std::string SvgRasterizer::keyOf(const std::string& path, int width, int height, ImageFit fit) {
  return std::to_string(width) + "x" + std::to_string(height) +
         (fit == ImageFit::Stretch ? "s:" : "c:") + path;
}

Raster SvgRasterizer::rasterize(const std::string& path, int width, int height,
                                ImageFit fit) const {
  // Runs unlocked, since fail() inside takes the same non-recursive mutex. Failures are counted in
  // rasters_ too.
  Raster r = rasterizeOnce(path, width, height, fit);
  std::lock_guard lock(mutex_);
  ++rasters_;
  return r;
}

Raster SvgRasterizer::rasterizeOnce(const std::string& path, int width, int height,
                                    ImageFit fit) const {
  auto fail = [&](const std::string& why) {
    std::lock_guard lock(mutex_);
    // The set holds paths, not keys, so the same broken file at another size adds no second line.
    if (failedPaths_.insert(path).second) debug_.Log("Image: cannot draw " + path + ": " + why);
    return Raster{};
  };
  if (width < 1 || height < 1)
    return fail("size " + std::to_string(width) + "x" + std::to_string(height));

  if (!endsWithNoCase(path, ".svg")) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return fail(IMG_GetError());
    // The linear stretch below needs both surfaces in the same 32 bit format, and allOpaque()
    // reads alpha from the top byte.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    if (!argb) return fail(SDL_GetError());
    if (argb->w != width || argb->h != height) {
      SurfacePtr scaled(
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!scaled) return fail(SDL_GetError());
      SDL_Rect into{0, 0, width, height};
      if (fit == ImageFit::Contain) {
        // The smaller ratio makes both sides fit: 200 x 100 into 100 x 100 gives s = 0.5, an area
        // of 100 x 50 at y = 25. The minimum of 1 keeps a very thin picture from vanishing.
        const double s =
            std::min(static_cast<double>(width) / argb->w, static_cast<double>(height) / argb->h);
        into.w = std::max(1, static_cast<int>(std::lround(argb->w * s)));
        into.h = std::max(1, static_cast<int>(std::lround(argb->h * s)));
        into.x = (width - into.w) / 2;
        into.y = (height - into.h) / 2;
      }
      if (SDL_SoftStretchLinear(argb.get(), nullptr, scaled.get(), &into) != 0) {
        return fail(SDL_GetError());
      }
      argb = std::move(scaled);
    }
    Raster r;
    r.opaque = allOpaque(argb.get());
    r.surface = std::move(argb);
    return r;
  }

  GErrorText err;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err.error);
  if (handle == nullptr) return fail(err.text());
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    g_object_unref(handle);
    return fail(SDL_GetError());
  }
  // Cairo draws over what is already there, so the surface has to start fully transparent.
  std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * height);
  // cairo draws straight into the SDL pixels when the row strides agree (they do for 32 bit).
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  // Filled only when the strides differ, and then copied back row by row. It must outlive target,
  // which borrows its pixels.
  std::vector<unsigned char> own;
  unsigned char* data = static_cast<unsigned char*>(surface->pixels);
  if (stride != surface->pitch) {
    own.assign(static_cast<std::size_t>(stride) * height, 0);
    data = own.data();
  }
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_t* cr = cairo_create(target);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  double iw = 0, ih = 0;
  if (fit == ImageFit::Stretch && documentSize(handle, iw, ih)) {
    // librsvg keeps the document's aspect ratio; stretching is a scale of the whole drawing.
    cairo_scale(cr, width / iw, height / ih);
    // After the scale the viewport is in document units: a 50 x 100 drawing on a 200 x 100 surface
    // is scaled by 4 and 1.
    viewport = RsvgRectangle{0, 0, iw, ih};
  }
  // err.error is still null here, as GLib requires, because loading succeeded.
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err.error) != FALSE;
  cairo_destroy(cr);
  // Cairo may hold drawing back, so it is flushed before the pixels are read or changed directly.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  g_object_unref(handle);
  if (!ok) return fail(err.text());
  if (!own.empty()) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch,
                  own.data() + y * stride, static_cast<std::size_t>(width) * 4);
    }
  }
  Raster r;
  r.opaque = unpremultiply(surface.get());
  r.surface = std::move(surface);
  return r;
}

// Loads the whole file on each call and keeps nothing. A failure gives nullopt without a log line.
std::optional<std::pair<double, double>> SvgRasterizer::intrinsicSize(
    const std::string& path) const {
  if (!endsWithNoCase(path, ".svg")) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return std::nullopt;
    std::pair<double, double> size{loaded->w, loaded->h};
    SDL_FreeSurface(loaded);
    return size;
  }
  GErrorText err;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err.error);
  if (handle == nullptr) return std::nullopt;
  double w = 0, h = 0;
  std::optional<std::pair<double, double>> size;
  if (documentSize(handle, w, h)) size.emplace(w, h);
  g_object_unref(handle);
  return size;
}

void SvgRasterizer::insert(SDL_Renderer* renderer, std::string key, Raster raster) {
  if (cache_.contains(key)) return;  // drawn meanwhile on the main thread
  Image image;
  // A failed raster skips this block but is still inserted, with size 0 and 0 bytes.
  if (raster.surface) {
    image.width = raster.surface->w;
    image.height = raster.surface->h;
    image.opaque = raster.opaque;
    image.texture.reset(SDL_CreateTextureFromSurface(renderer, raster.surface.get()));
    if (image.texture) {
      SDL_SetTextureBlendMode(image.texture.get(),
                              raster.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // Four bytes a pixel: 1920 x 1080 counts as 8294400.
      image.bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    } else {
      debug_.Log(std::string("Image: cannot make a texture: ") + SDL_GetError());
    }
  }
  const std::size_t bytes = image.bytes;
  cache_.insert(std::move(key), std::move(image), bytes);
}

const SvgRasterizer::Image& SvgRasterizer::texture(SDL_Renderer* renderer, const std::string& path,
                                                   int width, int height, ImageFit fit) {
  cache_.useRenderer(renderer);
  std::string key = keyOf(path, width, height, fit);
  Image* found = cache_.find(key);
  if (found == nullptr) {
    {
      std::unique_lock lock(mutex_);
      // Still queued: made here at once rather than after the queue ahead of it.
      const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const ImageRequest& r) {
        return keyOf(r.path, r.width, r.height, r.fit) == key;
      });
      // With the key gone from pending_ the loop below does not run, and the picture is made by
      // rasterize() further down.
      if (queued != queue_.end()) {
        queue_.erase(queued);
        pending_.erase(key);
      }
      // A worker is on it: help with the rest of this frame's meanwhile rather than wait idle.
      while (pending_.count(key) != 0) {
        const auto other = std::find_if(queue_.begin(), queue_.end(),
                                        [](const ImageRequest& r) { return r.forThisFrame; });
        if (other == queue_.end()) {
          // Any finished picture ends this wait, so the loop tests for its own key again.
          finished_.wait(lock);
        } else {
          // The lock is released during the work and the iterator is used up, so each round
          // searches the queue anew.
          rasterizeQueued(lock, other);
        }
      }
    }
    // A worker's result is in done_ at this point and reaches the cache only through this call.
    uploadPrepared(renderer);
    found = cache_.find(key);
  }
  if (found == nullptr) {
    insert(renderer, key, rasterize(path, width, height, fit));
    found = cache_.find(key);  // the newest entry always stays
  }
  return *found;
}

std::size_t SvgRasterizer::prepare(std::vector<ImageRequest> requests) {
  std::size_t queued = 0;
  {
    std::lock_guard lock(mutex_);
    for (ImageRequest& r : requests) {
      std::string key = keyOf(r.path, r.width, r.height, r.fit);
      const bool finished =
          std::any_of(done_.begin(), done_.end(), [&](const Done& d) { return d.key == key; });
      // This also drops duplicates within requests. pending_.insert() is tested last because it
      // claims the key as a side effect.
      if (finished || cache_.contains(key) || !pending_.insert(key).second) continue;
      queue_.push_back(std::move(r));
      ++queued;
    }
    // hardware_concurrency() may return 0, so at least 2 cores are assumed, and one is left to the
    // main thread. 8 cores and 2 queued requests give min(3, 7) = 3, then 2 workers. Threads are
    // only added here and live until the destructor.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t wanted =
        std::min<std::size_t>(std::min(kMaxWorkers, cores - 1), queue_.size());
    while (workers_.size() < wanted) workers_.emplace_back([this] { workerLoop(); });
  }
  if (queued > 0) wake_.notify_all();
  return queued;
}

// Entered and left with the lock held. The request is moved out before the erase, which
// invalidates the iterator.
void SvgRasterizer::rasterizeQueued(std::unique_lock<std::mutex>& lock,
                                    std::deque<ImageRequest>::iterator at) {
  ImageRequest r = std::move(*at);
  queue_.erase(at);
  lock.unlock();
  Raster raster = rasterizeOnce(r.path, r.width, r.height, r.fit);
  lock.lock();
  ++rasters_;
  std::string key = keyOf(r.path, r.width, r.height, r.fit);
  // The key moves from pending_ to done_ under one lock, so prepare() finds it in one of them and
  // does not queue it twice.
  pending_.erase(key);
  done_.push_back(Done{std::move(key), std::move(raster)});
  finished_.notify_all();
}

void SvgRasterizer::workerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    rasterizeQueued(lock, queue_.begin());
  }
}

void SvgRasterizer::uploadPrepared(SDL_Renderer* renderer) {
  cache_.useRenderer(renderer);
  std::vector<Done> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that workers can go on adding while the textures are made without the lock.
    ready.swap(done_);
  }
  for (Done& d : ready) insert(renderer, std::move(d.key), std::move(d.raster));
}

bool SvgRasterizer::preparing() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

void SvgRasterizer::waitPrepared() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return pending_.empty(); });
}

// Queued requests and finished surfaces stay, so a later uploadPrepared() still adds them.
void SvgRasterizer::clear() {
  cache_.clear();
}

std::size_t SvgRasterizer::rasterCount() const {
  std::lock_guard lock(mutex_);
  return rasters_;
}

}  // namespace fc
