#include "game/command_line.h"
#include "game/driver.h"

namespace fc {

// Drawing is not built in yet: shots report "not available".
void installDrawing(Driver&) {}

}  // namespace fc
