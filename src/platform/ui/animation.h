// Animation: named states, each a timeline of keys applied to the object — an offset from the
// object's placement when the state began, a scale, an alpha and, stepwise, the sprite of an
// Image on the same object. Play(state) starts a state from its beginning; a state that does
// not loop holds its last key and stops playing at its end. Animations run on game time: they
// stand still while the game is paused (time scale 0).
//
// Layout: "states": {"Ring": {"duration": 1, "loop": true, "keys": [{"t": 0, "offset": [0, 0],
//          "scale": [1, 1], "alpha": 1, "sprite": "Phone/Ring1"}, ...]}}, "playOnEnable": "Ring"
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;

class Animation : public Component {
 public:
  struct Key {
    float t = 0;
    std::optional<Vec2> offset;
    std::optional<Vec2> scale;
    std::optional<float> alpha;
    std::optional<std::string> sprite;
  };
  struct State {
    float duration = 1;
    bool loop = false;
    std::vector<Key> keys;
  };
  std::map<std::string, State, std::less<>> states;
  std::string playOnEnable;

  // False (and one log line) for a state the animation does not have.
  bool Play(const std::string& state);
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::string& currentState() const { return current_; }

  void onEnable() override;
  void update() override;
  static void describe(ClassBuilder<Animation>& c);

 private:
  void apply();
  std::string current_;
  float t_ = 0;
  bool playing_ = false;
  Vec2 base_{};
};

}  // namespace fc
