/*
 * Frees SDL surfaces and textures for the smart pointers that own them.
 */
#include "platform/render/sdl_handles.h"

#include <SDL.h>

namespace fc {

void SdlSurfaceDeleter::operator()(SDL_Surface* s) const {
  SDL_FreeSurface(s);
}
void SdlTextureDeleter::operator()(SDL_Texture* t) const {
  SDL_DestroyTexture(t);
}

}  // namespace fc
