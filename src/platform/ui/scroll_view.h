// ScrollView: a vertical list the player drags, flicks or turns the mouse wheel over. It sits
// on the viewport object (give that object a RectMask too, so what scrolls out is cut off);
// `content` is a child, usually taller than the viewport, whose y position it moves between 0
// (the content's top at the viewport's top) and viewport height - content height (its bottom at
// the viewport's bottom). offset() is how far the content is scrolled: 0 to maxOffset().
//
//   Drag   a press inside the viewport followed by a move of more than `dragThreshold` along y
//          takes the pointer: the content follows it, and the press no longer clicks the
//          button it began on (PointerInput::cancelPress). A shorter move is still a tap.
//   Flick  released while moving, the content glides on at the speed of the last moves, losing
//          `deceleration` of its speed per second, until it stops or meets an end.
//   Wheel  each notch turned over the viewport moves the scroll target `wheelStep` towards the
//          top (away from the user) or the bottom; the content eases there in about 0.2 s.
//   Ends   the content never goes past either end; there is no overscroll.
// `interactable` false (a popup over the list) ignores the pointer and the wheel and stops a
// drag in progress where it stands. `handle` (optional) is a scroll bar thumb, a child of
// `track`, placed along it as the offset goes and hidden when nothing scrolls.
//
// All of it runs on unscaled time in update(), from the frame's sampled input (runtime.h).
#pragma once

#include <deque>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace fc {

template <class T>
class ClassBuilder;
class Object;

class ScrollView : public Component {
 public:
  Ref<Object> content;       // layout
  Ref<Object> handle;        // layout, optional: the scroll bar thumb
  Ref<Object> track;         // layout, optional: the thumb's parent it runs along
  float dragThreshold = 24;  // canvas pixels
  float deceleration = 4;    // share of the flick speed lost per second (e^-4 after 1 s)
  float wheelStep = 220;     // canvas pixels a notch
  bool interactable = true;

  float offset() const;
  float maxOffset() const;
  // Jumps there (clamped), stopping any glide.
  void setOffset(float offset);
  // The least jump that brings child (below content) wholly into view, with `margin` to spare
  // where there is room; nothing when it shows already.
  void scrollToShow(const Object& child, float margin = 0);
  bool dragging() const { return dragging_; }
  bool moving() const { return dragging_ || velocity_ != 0 || target_.has_value(); }

  void update() override;
  static void describe(ClassBuilder<ScrollView>& c);

 private:
  void place(float offset);  // clamped, no state change
  float flickSpeed(double now) const;
  void placeHandle();
  bool tracking_ = false;  // a press inside the viewport is held
  bool dragging_ = false;
  float pressY_ = 0, pressOffset_ = 0;
  struct Sample {
    double time;  // unscaled
    float y;
  };
  std::deque<Sample> samples_;  // the pointer's places over the last moments of a drag
  float velocity_ = 0;          // offset change per second
  std::optional<float> target_;
};

}  // namespace fc
