/*
 * Runs a progress value between 0 and 1 and maps it through an easing curve onto a Vec2.
 * PlayForward() and PlayReverse() only set direction_, update() advances progress_, and
 * applyProgress() passes the blended value to the subclass's apply(). A direction_ of 0 means
 * standing still.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"

namespace fc {

float applyEase(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Overshoots before settling: t = 0.5 already gives about 1.09, while 0 and 1 map to 0 and
      // 1.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

void Tween::PlayForward() {
  direction_ = 1;
  // Without a duration the end is applied at once, not on the next update().
  if (duration <= 0) setProgress(1);
}

void Tween::PlayReverse() {
  direction_ = -1;
  if (duration <= 0) setProgress(0);
}

void Tween::setProgress(float p) {
  progress_ = std::clamp(p, 0.0f, 1.0f);
  direction_ = 0;
  applyProgress();
}

void Tween::onEnable() {
  if (playOnEnable) {
    // Applied before playing, so the object starts at `from` without waiting for an update().
    progress_ = 0;
    applyProgress();
    PlayForward();
  }
}

void Tween::update() {
  if (!direction_) return;
  double dt = gameTime ? runtime().deltaTime() : runtime().unscaledDeltaTime();
  float step = static_cast<float>(dt) / std::max(duration, 1e-6f);
  // A frame of 0.015 s with duration 0.3 adds 0.05; clamping makes the last step land exactly on
  // the end.
  progress_ = std::clamp(progress_ + direction_ * step, 0.0f, 1.0f);
  if ((direction_ > 0 && progress_ >= 1) || (direction_ < 0 && progress_ <= 0)) direction_ = 0;
  applyProgress();
}

void Tween::applyProgress() {
  float e = applyEase(ease, progress_);
  apply({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e});
}

void ScaleTween::apply(Vec2 v) {
  object().setScale(v);
}
void MoveTween::apply(Vec2 v) {
  object().setPosition(v);
}

namespace {
template <class T>
void describeTween(ClassBuilder<T>& c) {
  c.field("from", &T::from)
      .field("to", &T::to)
      .field("duration", &T::duration)
      .field("playOnEnable", &T::playOnEnable)
      .field("gameTime", &T::gameTime)
      .field("ease", &T::ease);
  c.op("PlayForward", &T::PlayForward).op("PlayReverse", &T::PlayReverse);
}
}  // namespace

void ScaleTween::describe(ClassBuilder<ScaleTween>& c) {
  describeTween(c);
}
void MoveTween::describe(ClassBuilder<MoveTween>& c) {
  describeTween(c);
}

}  // namespace fc
