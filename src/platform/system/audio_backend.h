// AudioBackend: the two sound channels of the machine — music (one clip, looping or not) and
// effects (one clip at a time: a new one cuts the old). Muting is volume 0: a muted channel
// keeps playing silently, so its position moves on.
//
// Real: SdlAudioBackend (SDL2_mixer; falls back to SDL's dummy driver, then to silence, with
// one log line). Tests: NullAudioBackend, which records what it was asked and keeps each
// channel's position on the clock it is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"

namespace fc {

enum class AudioChannelKind { Music, Effects };

template <>
struct EnumNames<AudioChannelKind> {
  static constexpr const char* what = "channel";
  static constexpr std::pair<AudioChannelKind, std::string_view> names[] = {
      {AudioChannelKind::Music, "music"}, {AudioChannelKind::Effects, "effects"}};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // clip: a sound asset name ("Sounds/MenuTheme"); empty stops the channel.
  virtual void play(AudioChannelKind ch, const std::string& clip, bool loop) = 0;
  virtual void stop(AudioChannelKind ch) = 0;
  virtual void setVolume(AudioChannelKind ch, float volume) = 0;  // 0..1, 0 = muted
  virtual bool isPlaying(AudioChannelKind ch) const = 0;
  virtual std::string clip(AudioChannelKind ch) const = 0;
  // Seconds since the clip started, looping not folded in.
  virtual double position(AudioChannelKind ch) const = 0;
};

class NullAudioBackend final : public AudioBackend {
 public:
  struct Call {
    std::string what;  // "play", "stop", "volume"
    AudioChannelKind channel;
    std::string clip;
    float volume;
  };
  explicit NullAudioBackend(std::function<double()> now) : now_(std::move(now)) {}

  void play(AudioChannelKind ch, const std::string& clip, bool loop) override {
    calls.push_back({"play", ch, clip, 0});
    auto& c = chan(ch);
    c = {clip, loop, !clip.empty(), now_(), c.volume};
  }
  void stop(AudioChannelKind ch) override {
    calls.push_back({"stop", ch, {}, 0});
    chan(ch).playing = false;
  }
  void setVolume(AudioChannelKind ch, float v) override {
    calls.push_back({"volume", ch, {}, v});
    chan(ch).volume = v;
  }
  bool isPlaying(AudioChannelKind ch) const override { return chan(ch).playing; }
  std::string clip(AudioChannelKind ch) const override { return chan(ch).clip; }
  double position(AudioChannelKind ch) const override {
    return chan(ch).playing ? now_() - chan(ch).startedAt : 0;
  }
  float volume(AudioChannelKind ch) const { return chan(ch).volume; }

  std::vector<Call> calls;

 private:
  struct State {
    std::string clip;
    bool loop = false;
    bool playing = false;
    double startedAt = 0;
    float volume = 1;
  };
  State& chan(AudioChannelKind ch) { return ch == AudioChannelKind::Music ? music_ : effects_; }
  const State& chan(AudioChannelKind ch) const {
    return ch == AudioChannelKind::Music ? music_ : effects_;
  }
  std::function<double()> now_;
  State music_, effects_;
};

}  // namespace fc
