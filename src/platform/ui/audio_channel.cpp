/*
 * Keeps the channel's settings and forwards them to the platform's audio backend, which is looked
 * up on each call and may be null. Volume reaches the backend on a change, or just before the
 * first play if nothing was changed earlier.
 */
#include "platform/ui/audio_channel.h"

#include <algorithm>

#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"

namespace fc {

AudioBackend* AudioChannel::backend() const {
  return runtime().platform().audio;
}

void AudioChannel::Play() {
  playing_ = !clip.empty();
  if (!volumeApplied_) applyVolume();
  if (auto* b = backend()) b->play(kind, clip, loop);
}

void AudioChannel::Stop() {
  playing_ = false;
  if (auto* b = backend()) b->stop(kind);
}

// Leaves clip as it is, so a later Play() starts the configured clip again.
void AudioChannel::PlayOneShot(const std::string& c) {
  playing_ = !c.empty();
  if (!volumeApplied_) applyVolume();
  if (auto* b = backend()) b->play(kind, c, false);
}

void AudioChannel::setMute(bool m) {
  mute_ = m;
  applyVolume();
}

void AudioChannel::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  applyVolume();
}

void AudioChannel::applyVolume() {
  volumeApplied_ = true;
  // Muting sends 0 but keeps volume_, so unmuting restores the old level.
  if (auto* b = backend()) b->setVolume(kind, mute_ ? 0.0f : volume_);
}

bool AudioChannel::isPlaying() const {
  if (auto* b = backend()) return b->isPlaying(kind);
  // Without a backend nothing notices a clip's end, so this stays true until Stop() or a play with
  // an empty name.
  return playing_;
}

double AudioChannel::position() const {
  if (auto* b = backend()) return b->position(kind);
  return 0;
}

void AudioChannel::describe(ClassBuilder<AudioChannel>& c) {
  c.field("channel", &AudioChannel::kind)
      .field("loop", &AudioChannel::loop)
      .field("clip", &AudioChannel::clip);
}

}  // namespace fc
