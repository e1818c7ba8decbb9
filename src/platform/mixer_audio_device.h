// MixerAudioDevice: AudioDevice on SDL_mixer.
//
// Opening: the audio driver SDL picks first (a sound server, ALSA); when that cannot open a
// device (no sound server, no card), SDL's "dummy" driver, which plays nothing but consumes
// the sound in real time, so music and effects keep their real timing; when even that fails,
// one Debug line and a silent device that only keeps its state. driver() tells which.
//
// Clips are loaded once per path and kept until the device goes. Music streams from the file
// (Mix_Music), effects are decoded into memory (Mix_Chunk) on one mixer channel.
//
// One per process (SDL_mixer has one output). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/audio_device.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace fc {

class Debug;

class MixerAudioDevice final : public AudioDevice {
 public:
  explicit MixerAudioDevice(Debug& debug);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  bool load(const std::string& path, AudioBus bus) override;
  void playMusic(const std::string& path, bool loop = true) override;
  void stopMusic() override;
  void playEffect(const std::string& path) override;
  void stopEffect() override;
  void setMuted(AudioBus bus, bool muted) override;
  void setVolume(AudioBus bus, float volume) override;
  bool muted(AudioBus bus) const override { return muted_[index(bus)]; }
  float volume(AudioBus bus) const override { return volume_[index(bus)]; }
  bool playing(AudioBus bus) const override;

  // "pulseaudio", "alsa", "dummy", ...; empty when no driver opened (silent).
  const std::string& driver() const { return driver_; }
  double position(AudioBus bus) const override;
  // Seconds into the music clip as SDL_mixer decodes it (within the current loop); 0 when none.
  double musicDecodePosition() const;

 private:
  static int index(AudioBus bus) { return bus == AudioBus::Music ? 0 : 1; }
  bool open(const char* driverHint);
  _Mix_Music* music(const std::string& path);
  Mix_Chunk* chunk(const std::string& path);
  void applyVolume(AudioBus bus);
  void logOnce(const std::string& path, const std::string& why);

  Debug& debug_;
  std::string driver_;
  bool open_ = false;
  bool mixInit_ = false;
  std::map<std::string, _Mix_Music*> musics_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> failed_;
  _Mix_Music* current_ = nullptr;
  bool musicOn_ = false;   // state when silent
  bool effectOn_ = false;  // state when silent
  std::uint64_t startedAt_[2] = {0, 0};  // SDL performance counter at play
  bool muted_[2] = {false, false};
  float volume_[2] = {1.0f, 1.0f};
};

}  // namespace fc
