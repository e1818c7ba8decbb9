// RectMask: cuts what its object's children draw, and where the pointer reaches them, to its
// object's rectangle (a scroll view's viewport). Masks inside masks cut to the overlap of both.
// The object itself is drawn and hit as usual.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/geometry.h"

namespace fc {

class Object;

class RectMask : public Component {};

// The overlap of two rectangles (empty, w or h 0, when they do not meet).
Rect intersect(const Rect& a, const Rect& b);
// The rectangle the masks above `o` leave for it to be drawn and hit in; nullopt when no mask
// stands above it.
std::optional<Rect> maskedArea(const Object& o);

}  // namespace fc
