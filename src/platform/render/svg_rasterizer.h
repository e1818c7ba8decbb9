// SvgRasterizer: the pictures the renderer draws, rasterized at the pixel size they are drawn
// at, so that drawing copies pixels one to one.
//
// SVG goes through librsvg + cairo, PNG through SDL_image (scaled once). A picture either fills
// the size (Stretch) or fits inside it keeping its aspect ratio, centred (Contain). texture()
// keeps one texture per (path, width, height, fit), shared by every object that draws it, in a
// cache with a byte budget (least recently drawn go first). A texture with no transparent pixel
// gets blend mode NONE (a background then costs a plain copy); a drawer that fades it must switch
// to BLEND itself.
//
// prepare() rasterizes a set of (path, size) on worker threads (up to kMaxWorkers, fewer on a
// machine with fewer cores), so that a chapter's large pictures are ready before the frame that
// first shows them and the pictures of one frame are made side by side; the surfaces are turned
// into textures on the main thread by uploadPrepared() or by the texture() call that needs them.
// That call rasterizes a picture still queued itself, and while a worker is on the one it
// needs, makes others the same frame needs (forThisFrame) instead of waiting idle.
//
// Errors: a missing, broken or empty file logs one Debug line (once per path) and gives an empty
// image (no texture) that stays cached, so a frame never tries it again. Nothing throws.
//
// Threading: rasterize() is safe on any thread; everything else on the main thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/sdl_handles.h"
#include "platform/render/texture_cache.h"

namespace fc {

class Debug;

enum class ImageFit : std::uint8_t { Stretch, Contain };

struct ImageRequest {
  std::string path;
  int width = 0;
  int height = 0;
  ImageFit fit = ImageFit::Stretch;
  bool forThisFrame = false;  // the frame being drawn needs it: its drawing may make it
};

struct Raster {
  SurfacePtr surface;  // ARGB8888, straight alpha; null on failure
  bool opaque = false;
};

class SvgRasterizer {
 public:
  static constexpr unsigned kMaxWorkers = 3;
  struct Image {
    TexturePtr texture;  // null: the file could not be drawn
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::size_t bytes = 0;
  };

  explicit SvgRasterizer(Debug& debug, std::size_t textureBudgetBytes = 256u << 20);
  ~SvgRasterizer();  // stops the workers after the images they are on
  SvgRasterizer(const SvgRasterizer&) = delete;
  SvgRasterizer& operator=(const SvgRasterizer&) = delete;

  // The picture at exactly width x height (>= 1). Logs every failure.
  Raster rasterize(const std::string& path, int width, int height,
                   ImageFit fit = ImageFit::Stretch) const;
  // The size a file asks for (SVG width/height or viewBox, PNG pixels), if it has one.
  std::optional<std::pair<double, double>> intrinsicSize(const std::string& path) const;

  // The answer stays valid until the next texture() or clear() call.
  const Image& texture(SDL_Renderer* renderer, const std::string& path, int width, int height,
                       ImageFit fit = ImageFit::Stretch);

  // Returns how many were queued (not made, queued or being made already).
  std::size_t prepare(std::vector<ImageRequest> requests);
  void uploadPrepared(SDL_Renderer* renderer);
  bool preparing() const;  // the workers have queued or unfinished work
  void waitPrepared();     // until the workers are idle (then uploadPrepared() has all)

  void clear();
  std::size_t cachedCount() const { return cache_.size(); }
  std::size_t rasterCount() const;  // rasterizations done so far (both threads)

 private:
  struct Done {
    std::string key;
    Raster raster;
  };

  static std::string keyOf(const std::string& path, int width, int height, ImageFit fit);
  Raster rasterizeOnce(const std::string& path, int width, int height, ImageFit fit) const;
  void insert(SDL_Renderer* renderer, std::string key, Raster raster);
  // Takes a request from the queue and makes it, the lock released meanwhile.
  void rasterizeQueued(std::unique_lock<std::mutex>& lock, std::deque<ImageRequest>::iterator at);
  void workerLoop();

  Debug& debug_;
  TextureCache<Image> cache_;

  mutable std::mutex mutex_;          // guards everything below, and the failure log
  std::condition_variable wake_;      // work queued or stopping
  std::condition_variable finished_;  // an image finished
  std::deque<ImageRequest> queue_;
  std::set<std::string> pending_;  // keys queued or being rasterized
  std::vector<Done> done_;
  mutable std::set<std::string> failedPaths_;  // logged once each
  mutable std::size_t rasters_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace fc
