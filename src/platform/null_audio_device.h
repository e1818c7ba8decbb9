// NullAudioDevice: an AudioDevice that plays nothing and records what it was asked, for tests.
//
// calls() lists every request as one line: "load music <path>", "play music <path>" (with
// " once" when not looping), "stop music", "play effect <path>", "stop effect", "mute music on", "volume effects 0.50".
// Music counts as playing from play to stop; an effect from play until stopEffect() or
// finishEffect(); positions are read on the clock given (seconds), 0 without one. Paths given to setMissing() fail to load and play
// as silence, as a missing file does on the real device. Main thread only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace fc {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(std::function<double()> now = {}) : now_(std::move(now)) {}

  bool load(const std::string& path, AudioBus bus) override;
  void playMusic(const std::string& path, bool loop = true) override;
  void stopMusic() override;
  void playEffect(const std::string& path) override;
  void stopEffect() override;
  void setMuted(AudioBus bus, bool muted) override;
  void setVolume(AudioBus bus, float volume) override;
  bool muted(AudioBus bus) const override { return muted_[index(bus)]; }
  float volume(AudioBus bus) const override { return volume_[index(bus)]; }
  bool playing(AudioBus bus) const override { return playing_[index(bus)]; }
  double position(AudioBus bus) const override;

  void setMissing(std::string path) { missing_.insert(std::move(path)); }
  void finishEffect() { playing_[1] = false; }  // the effect played to its end

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  const std::string& musicPath() const { return musicPath_; }    // empty when stopped
  const std::string& effectPath() const { return effectPath_; }  // the last effect asked for

 private:
  static int index(AudioBus bus) { return bus == AudioBus::Music ? 0 : 1; }
  static const char* name(AudioBus bus) { return bus == AudioBus::Music ? "music" : "effects"; }

  std::function<double()> now_;
  std::vector<std::string> calls_;
  std::set<std::string> missing_;
  std::string musicPath_;
  std::string effectPath_;
  bool playing_[2] = {false, false};
  double startedAt_[2] = {0, 0};
  bool muted_[2] = {false, false};
  float volume_[2] = {1.0f, 1.0f};
};

}  // namespace fc
