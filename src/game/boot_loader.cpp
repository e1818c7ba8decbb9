#include "game/boot_loader.h"

#include "platform/class_builder.h"
#include "platform/runtime.h"

namespace fc {

void BootLoader::Load() { runtime().loadSceneAsync(scene); }

void BootLoader::describe(ClassBuilder<BootLoader>& c) {
  c.field("scene", &BootLoader::scene).field("delay", &BootLoader::delay).op("Load", &BootLoader::Load);
}

}  // namespace fc
