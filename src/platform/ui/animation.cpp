/*
 * Plays timelines of keys on the object. Play() chooses a state and records the object's position
 * as the base, update() advances the time, and apply() samples the keys at that time and writes
 * the result to the object. They share the current state's name, the time and the base position.
 * The name is looked up again without a check, so a state must stay in the map while it plays.
 */
#include "platform/ui/animation.h"

#include <cmath>

#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/image.h"

namespace fc {

bool Animation::Play(const std::string& state) {
  if (!states.count(state)) {
    debug().Log("Animation " + object().path() + " has no state " + state);
    return false;
  }
  // Undoes the running offset before the base is read again. With base x = 100 and offset 10, a
  // restart would otherwise take 110 as the new base and drift.
  if (playing_) object().setPosition(base_);
  current_ = state;
  t_ = 0;
  playing_ = true;
  base_ = object().position();
  // Shows the state's beginning at once, without waiting for the next update().
  apply();
  return true;
}

// Puts back the position alone; scale, alpha and sprite keep their last values. A state that has
// run out is no longer playing, so its final offset stays.
void Animation::Stop() {
  if (playing_) object().setPosition(base_);
  playing_ = false;
}

void Animation::onEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animation::update() {
  if (!playing_) return;
  const State& s = states.find(current_)->second;
  t_ += static_cast<float>(runtime().deltaTime());
  if (t_ >= s.duration) {
    if (s.loop && s.duration > 0) {
      // Carries the overshoot into the next round: 2.3 with duration 1 goes on at 0.3. A looping
      // state of zero duration takes the other branch, as fmod by zero gives no number.
      t_ = std::fmod(t_, s.duration);
    } else {
      // A long frame may overshoot the end; clamping makes the final sample land exactly on it.
      t_ = s.duration;
      apply();
      playing_ = false;
      return;
    }
  }
  apply();
}

void Animation::apply() {
  const State& s = states.find(current_)->second;
  if (s.keys.empty()) return;
  // Interpolate each channel between the keys around t_ that carry it.
  auto lerpChannel = [&](auto getter) -> decltype(getter(s.keys[0])) {
    // Finds the last key at or before t_ and the first at or after it, in list order, so keys must
    // be listed by rising time. Alpha 0 at t = 0 and 1 at t = 2 give f = 0.25 and alpha 0.25 at t_
    // = 0.5.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : s.keys) {
      if (!getter(k)) continue;
      if (k.t <= t_) before = &k;
      if (k.t >= t_ && !after) after = &k;
    }
    // Ahead of a channel's first key that key's value holds; a channel no key carries stays empty
    // and the object keeps its own.
    if (!before) return after ? getter(*after) : std::nullopt;
    // Also keeps the division below from a zero span when two keys share a time; the later one in
    // the list wins.
    if (!after || after == before || after->t <= before->t) return getter(*before);
    float f = (t_ - before->t) / (after->t - before->t);
    auto a = *getter(*before), b = *getter(*after);
    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Vec2>) {
      return Vec2{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    } else {
      return a + (b - a) * f;
    }
  };
  if (auto o = lerpChannel([](const Key& k) { return k.offset; })) object().setPosition(base_ + *o);
  if (auto sc = lerpChannel([](const Key& k) { return k.scale; })) object().setScale(*sc);
  if (auto al = lerpChannel([](const Key& k) { return k.alpha; })) object().setAlpha(*al);
  const std::string* sprite = nullptr;
  for (const Key& k : s.keys)
    if (k.sprite && k.t <= t_) sprite = &*k.sprite;
  if (sprite)
    if (auto* img = object().getComponent<Image>()) img->setSprite(*sprite);
}

namespace {
void readStates(Animation& a, const nlohmann::json& j, LayoutContext& ctx) {
  if (!j.is_object()) ctx.fail("states is an object of named states");
  for (auto& [name, sj] : j.items()) {
    Animation::State st;
    st.duration = sj.value("duration", 1.0f);
    st.loop = sj.value("loop", false);
    for (const auto& kj : sj.value("keys", nlohmann::json::array())) {
      Animation::Key k;
      k.t = kj.value("t", 0.0f);
      // An absent entry leaves the optional empty, which apply() tells apart from a value of zero.
      if (kj.contains("offset")) {
        Vec2 v;
        LayoutValue<Vec2>::read(kj["offset"], ctx, v);
        k.offset = v;
      }
      if (kj.contains("scale")) {
        Vec2 v;
        LayoutValue<Vec2>::read(kj["scale"], ctx, v);
        k.scale = v;
      }
      if (kj.contains("alpha")) k.alpha = kj["alpha"].get<float>();
      if (kj.contains("sprite")) k.sprite = kj["sprite"].get<std::string>();
      st.keys.push_back(std::move(k));
    }
    a.states[name] = std::move(st);
  }
}
}  // namespace

void Animation::describe(ClassBuilder<Animation>& c) {
  c.field("states", &readStates).field("playOnEnable", &Animation::playOnEnable);
  c.op("Play", &Animation::Play).op("Stop", &Animation::Stop);
}

}  // namespace fc
