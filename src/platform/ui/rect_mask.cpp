/*
 * Intersects rectangles and folds the masks above an object into one area.
 */
#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/core/object.h"

namespace fc {

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Spans 0..10 and 20..30 give 10 - 20 = -10, clamped to width 0.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<Rect> maskedArea(const Object& o) {
  std::optional<Rect> area;
  // Starts at the parent: o's own mask does not cut o.
  for (const Object* p = o.parent(); p; p = p->parent()) {
    if (!p->getComponent<RectMask>()) continue;
    const Rect r = p->worldRect();
    area = area ? intersect(*area, r) : r;
  }
  return area;
}

}  // namespace fc
