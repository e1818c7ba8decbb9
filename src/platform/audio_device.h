// AudioDevice: the two sound channels of the game, music and effects.
//
// Music plays one clip at a time, from its start, looping unless asked not to; playing another
// clip (or the same one again) replaces it. Effects play one at a time and once: a new effect stops the
// previous one. Each channel has a volume (0..1, clamped) and a mute; a muted channel keeps
// playing at volume 0, so its position moves on as if it were heard.
//
// A clip is a path to an OGG or WAV file. A clip that cannot be read logs one Debug line (once
// per path) and plays as silence; nothing throws.
//
// Implementations: MixerAudioDevice (SDL_mixer, the game), NullAudioDevice (records calls, for
// tests). Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace fc {

enum class AudioBus : std::uint8_t { Music, Effects };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Reads a clip ahead of its first use; false when it cannot be read.
  virtual bool load(const std::string& path, AudioBus bus) = 0;

  virtual void playMusic(const std::string& path, bool loop = true) = 0;
  virtual void stopMusic() = 0;
  virtual void playEffect(const std::string& path) = 0;
  virtual void stopEffect() = 0;

  virtual void setMuted(AudioBus bus, bool muted) = 0;
  virtual void setVolume(AudioBus bus, float volume) = 0;
  virtual bool muted(AudioBus bus) const = 0;
  virtual float volume(AudioBus bus) const = 0;

  // Whether the channel is sounding (muted counts as sounding).
  virtual bool playing(AudioBus bus) const = 0;
  // Seconds since the channel's clip started (loops not folded in); 0 when it is not playing.
  virtual double position(AudioBus bus) const = 0;
};

}  // namespace fc
