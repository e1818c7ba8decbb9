/*
 * Binds the layout fields chapter, backgrounds and phoneScreens to the component's members, so a
 * layout can fill them.
 */
#include "frame/level_data.h"

#include "platform/core/class_builder.h"
#include "platform/layout/layout_value.h"

namespace fc {

void LoadLevelsData::describe(ClassBuilder<LoadLevelsData>& c) {
  c.field("chapter", &LoadLevelsData::chapter)
      .field("backgrounds", &LoadLevelsData::backgrounds)
      .field("phoneScreens", &LoadLevelsData::phoneScreens);
}

}  // namespace fc
