/*
 * Mimics an audio device in memory: each request adds a text line to calls_ and updates the
 * per-bus state that the getters read. Nothing ends by itself, and time comes from now_ alone.
 */
#include "platform/null_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fc {

bool NullAudioDevice::load(const std::string& path, AudioBus bus) {
  calls_.push_back(std::string("load ") + (bus == AudioBus::Music ? "music " : "effect ") + path);
  // A missing path changes just this result; playing it still marks the bus as playing.
  return missing_.count(path) == 0;
}

void NullAudioDevice::playMusic(const std::string& path, bool loop) {
  calls_.push_back("play music " + path + (loop ? "" : " once"));
  musicPath_ = path;
  playing_[0] = true;
  // Calling an empty std::function throws, so a device without a clock stamps 0.
  startedAt_[0] = now_ ? now_() : 0.0;
}

void NullAudioDevice::stopMusic() {
  calls_.push_back("stop music");
  musicPath_.clear();
  playing_[0] = false;
}

void NullAudioDevice::playEffect(const std::string& path) {
  calls_.push_back("play effect " + path);
  effectPath_ = path;
  playing_[1] = true;
  startedAt_[1] = now_ ? now_() : 0.0;
}

void NullAudioDevice::stopEffect() {
  calls_.push_back("stop effect");
  // Unlike musicPath_, effectPath_ survives the stop.
  playing_[1] = false;
}

void NullAudioDevice::setMuted(AudioBus bus, bool muted) {
  calls_.push_back(std::string("mute ") + name(bus) + (muted ? " on" : " off"));
  muted_[index(bus)] = muted;
}

void NullAudioDevice::setVolume(AudioBus bus, float volume) {
  // Limited before it is recorded, so 1.5 for music logs "volume music 1.00".
  const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  char text[48];
  std::snprintf(text, sizeof text, "volume %s %.2f", name(bus), static_cast<double>(v));
  calls_.emplace_back(text);
  volume_[index(bus)] = v;
}

double NullAudioDevice::position(AudioBus bus) const {
  if (!playing_[index(bus)] || !now_) return 0.0;
  return now_() - startedAt_[index(bus)];
}

}  // namespace fc
