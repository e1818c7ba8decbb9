/*
 * Loads the scene numbered by `scene`; describe registers Load under the name start() passes to
 * invoke, so both spellings must match.
 */
#include "game/boot_loader.h"

#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"

namespace fc {

void BootLoader::Load() {
  runtime().loadSceneAsync(scene);
}

void BootLoader::describe(ClassBuilder<BootLoader>& c) {
  c.field("scene", &BootLoader::scene)
      .field("delay", &BootLoader::delay)
      .op("Load", &BootLoader::Load);
}

}  // namespace fc
