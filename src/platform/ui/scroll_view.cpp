/*
 * Moves a content object inside its viewport by drag, flick and wheel. update() first reads the
 * input into tracking_, dragging_, velocity_ and target_, then advances either the wheel's easing
 * or the flick's glide, the wheel's target taking precedence. Every movement ends in place(),
 * which clamps the offset and moves the thumb with it. A new press clears both motions, so
 * touching the list stops it.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/pointer_input.h"

namespace fc {

namespace {
constexpr float kStopSpeed = 20;      // canvas pixels a second: slower than this is still
constexpr float kWheelEase = 14;      // the share of the way to the wheel's target per second
constexpr double kFlickWindow = 0.1;  // seconds of moves the flick speed is measured over
}  // namespace

float ScrollView::maxOffset() const {
  const Object* c = content.get();
  if (!c) return 0;
  return std::max(0.0f, c->size().y - object().size().y);
}

float ScrollView::offset() const {
  const Object* c = content.get();
  // Scrolling down moves the content up, so the offset is the negated y: y = -150 is offset 150.
  return c ? -c->position().y : 0;
}

void ScrollView::place(float off) {
  Object* c = content.get();
  if (!c) return;
  off = std::clamp(off, 0.0f, maxOffset());
  // Skips the write when nothing moved; the thumb is still placed, as the sizes may have changed.
  if (off != offset()) c->setPosition({c->position().x, -off});
  placeHandle();
}

void ScrollView::placeHandle() {
  Object* h = handle.get();
  Object* t = track.get();
  if (!h || !t) return;
  const float max = maxOffset();
  if (h->activeSelf() != (max > 0)) h->setActive(max > 0);
  // Also keeps the division below from dividing by zero.
  if (max <= 0) return;
  const float room = t->size().y - h->size().y;
  // With 500 of free track and offset 100 of 400, the thumb stands at 125.
  const Vec2 at{h->position().x, room * offset() / max};
  if (!(at == h->position())) h->setPosition(at);
}

void ScrollView::setOffset(float off) {
  velocity_ = 0;
  target_.reset();
  place(off);
}

void ScrollView::scrollToShow(const Object& child, float margin) {
  const Object* c = content.get();
  if (!c) return;
  // The child's top and bottom in content coordinates.
  float top = 0;
  for (const Object* o = &child; o && o != c; o = o->parent()) top += o->position().y;
  const float bottom = top + child.size().y;
  const float view = object().size().y;
  float off = offset();
  if (top - margin < off) {
    off = top - margin;
  } else if (bottom + margin > off + view) {
    // The smaller value wins, so a child taller than the viewport shows its top. For top 700,
    // bottom 1500 and a view of 600 without margin, that is min(700, 900) = 700.
    off = std::min(top - margin, bottom + margin - view);
  }
  setOffset(off);
}

float ScrollView::flickSpeed(double now) const {
  // From the moves of the last moments only: a finger that stopped before letting go flicks
  // nothing.
  if (samples_.size() < 2 || samples_.back().time < now - kFlickWindow) return 0;
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  // The floor of one 60th of a second keeps samples taken close together from giving a huge or
  // infinite speed.
  const double span = std::max(last.time - first.time, 1.0 / 60);
  // A finger moving up lowers y and raises the offset: 300 to 240 in 0.05 s gives +1200.
  return static_cast<float>((first.y - last.y) / span);
}

void ScrollView::update() {
  Runtime& rt = runtime();
  const InputState& in = rt.input();
  const float dt = static_cast<float>(rt.unscaledDeltaTime());
  const Rect view = object().worldRect();
  if (!interactable) {
    tracking_ = dragging_ = false;
    velocity_ = 0;
    target_.reset();
  } else {
    if (in.pointerPressed && view.contains(in.pointer)) {
      tracking_ = true;
      dragging_ = false;
      pressY_ = in.pointer.y;
      pressOffset_ = offset();
      velocity_ = 0;
      target_.reset();
      samples_.clear();
    } else if (tracking_ && in.pointerReleased) {
      tracking_ = false;
      // Must run before samples_ and dragging_ are reset, as it reads both.
      velocity_ = dragging_ ? flickSpeed(rt.unscaledTime()) : 0;
      dragging_ = false;
      samples_.clear();
    } else if (tracking_ && in.pointerHeld) {
      const float moved = in.pointer.y - pressY_;
      if (!dragging_ && std::abs(moved) > dragThreshold) {
        dragging_ = true;
        PointerInput::of(rt).cancelPress();
        // The content starts from where the finger is, not with a jump of the threshold.
        pressY_ = in.pointer.y;
        pressOffset_ = offset();
      }
      if (dragging_) {
        // Measured from the drag's start, not the last frame, so clamping at an end adds no drift.
        place(pressOffset_ - (in.pointer.y - pressY_));
        samples_.push_back({rt.unscaledTime(), in.pointer.y});
        while (samples_.size() > 2 && samples_.front().time < rt.unscaledTime() - kFlickWindow)
          samples_.pop_front();
      }
    }
    if (in.wheel != 0 && view.contains(in.pointer) && !dragging_) {
      // Builds on a pending target so quick notches add up: two downward notches from 0 aim at
      // 220, then 440, if the content is that long.
      const float from = target_ ? *target_ : offset();
      target_ = std::clamp(from - in.wheel * wheelStep, 0.0f, maxOffset());
      velocity_ = 0;
    }
  }
  // While a press is held the pointer alone moves the content; a wheel target set meanwhile waits
  // for the release.
  if (tracking_ || dt <= 0) return;
  if (target_) {
    // The exponential makes the easing independent of the frame rate: at 1/60 s, k is about 0.21,
    // and two half steps cover the same distance as one.
    const float k = 1 - std::exp(-kWheelEase * dt);
    const float next = offset() + (*target_ - offset()) * k;
    if (std::abs(*target_ - next) < 0.5f) {
      place(*target_);
      target_.reset();
    } else {
      place(next);
    }
  } else if (velocity_ != 0) {
    const float before = offset();
    place(before + velocity_ * dt);
    velocity_ *= std::exp(-deceleration * dt);
    // Stopped by an end, or slow enough to be still.
    if (std::abs(velocity_) < kStopSpeed || offset() == before) velocity_ = 0;
  }
}

void ScrollView::describe(ClassBuilder<ScrollView>& c) {
  c.field("content", &ScrollView::content)
      .field("handle", &ScrollView::handle)
      .field("track", &ScrollView::track)
      .field("dragThreshold", &ScrollView::dragThreshold)
      .field("deceleration", &ScrollView::deceleration)
      .field("wheelStep", &ScrollView::wheelStep)
      .field("interactable", &ScrollView::interactable);
  c.op("setOffset", &ScrollView::setOffset);
}

}  // namespace fc
