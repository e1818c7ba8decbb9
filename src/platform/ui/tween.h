// ScaleTween and MoveTween: transitions of an object's scale or position from `from` to `to`
// over `duration` seconds, played forward (from -> to) or in reverse (to -> from), starting
// from where the transition stands. They run on unscaled time by default, so a popup shown
// while the game is paused (time scale 0) still opens; `gameTime` makes one follow the time
// scale.
#pragma once

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;

enum class Ease { Linear, OutCubic, OutBack };

template <>
struct EnumNames<Ease> {
  static constexpr const char* what = "ease";
  static constexpr std::pair<Ease, std::string_view> names[] = {
      {Ease::Linear, "linear"}, {Ease::OutCubic, "outCubic"}, {Ease::OutBack, "outBack"}};
};
float applyEase(Ease e, float t);

// Shared progress of the two transitions: 0 at `from`, 1 at `to`.
class Tween : public Component {
 public:
  Vec2 from{};
  Vec2 to{};
  float duration = 0.3f;
  Ease ease = Ease::OutCubic;
  bool playOnEnable = false;
  bool gameTime = false;  // follow the time scale (stand still while paused)

  void PlayForward();
  void PlayReverse();
  bool isPlaying() const { return direction_ != 0; }
  float progress() const { return progress_; }
  void setProgress(float p);  // jumps there, stops

  void onEnable() override;
  void update() override;

 protected:
  virtual void apply(Vec2 v) = 0;

 private:
  void applyProgress();
  float progress_ = 0;
  int direction_ = 0;
};

class ScaleTween : public Tween {
 public:
  ScaleTween() {
    from = {0, 0};
    to = {1, 1};
  }
  static void describe(ClassBuilder<ScaleTween>& c);

 protected:
  void apply(Vec2 v) override;
};

class MoveTween : public Tween {
 public:
  static void describe(ClassBuilder<MoveTween>& c);

 protected:
  void apply(Vec2 v) override;
};

}  // namespace fc
