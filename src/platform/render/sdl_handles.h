// Owning handles for SDL objects, so that headers of the backends can pass surfaces and
// textures around without including SDL. The deleters free with SDL's own functions; a null
// handle is fine to destroy.
#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace fc {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
struct SdlTextureDeleter {
  void operator()(SDL_Texture* t) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

}  // namespace fc
