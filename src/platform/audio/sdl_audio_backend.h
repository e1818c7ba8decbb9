// SdlAudioBackend: the machine's two sound channels (AudioBackend) on SDL_mixer.
//
// Opening: the audio driver SDL picks first (a sound server, ALSA); when that cannot open a
// device (no sound server, no card), SDL's "dummy" driver, which plays nothing but consumes
// the sound in real time, so music and effects keep their real timing; when even that fails,
// one Debug line and a silent backend that only keeps its state. driver() tells which.
//
// Clips are sound asset names resolved through Assets ("Sounds/MenuTheme" -> .ogg or .wav);
// without Assets a clip is a file path. Each is loaded once and kept. Music streams from its
// file (Mix_Music); effects are decoded into memory (Mix_Chunk) and play on one mixer channel,
// so a new effect cuts the one playing. A clip that cannot be found or read logs one line
// (once per clip) and plays as silence. Volume 0 keeps a channel playing unheard.
//
// One per process (SDL_mixer has one output). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/system/audio_backend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace fc {

class Assets;
class Debug;

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend(Debug& debug, const Assets* assets);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void play(AudioChannelKind ch, const std::string& clip, bool loop) override;
  void stop(AudioChannelKind ch) override;
  void setVolume(AudioChannelKind ch, float volume) override;  // clamped to 0..1
  bool isPlaying(AudioChannelKind ch) const override;
  std::string clip(AudioChannelKind ch) const override { return channel(ch).clip; }
  double position(AudioChannelKind ch) const override;

  // Reads a clip ahead of its first use; false when it cannot be read.
  bool load(AudioChannelKind ch, const std::string& clip);
  float volume(AudioChannelKind ch) const { return channel(ch).volume; }
  // "pulseaudio", "alsa", "dummy", ...; empty when no driver opened (silent).
  const std::string& driver() const { return driver_; }
  // Seconds into the music clip as SDL_mixer decodes it (within the current loop).
  double musicDecodePosition() const;

 private:
  struct Channel {
    std::string clip;
    float volume = 1;
    bool on = false;              // state of a silent backend
    std::uint64_t startedAt = 0;  // SDL performance counter at play
  };
  Channel& channel(AudioChannelKind ch) {
    return ch == AudioChannelKind::Music ? music_ : effects_;
  }
  const Channel& channel(AudioChannelKind ch) const {
    return ch == AudioChannelKind::Music ? music_ : effects_;
  }
  bool open(const char* driverHint);
  std::string pathOf(const std::string& clip);
  _Mix_Music* music(const std::string& clip);
  Mix_Chunk* chunk(const std::string& clip);
  void applyVolume(AudioChannelKind ch);
  void logOnce(const std::string& clip, const std::string& why);

  Debug& debug_;
  const Assets* assets_;
  std::string driver_;
  bool open_ = false;
  bool mixInit_ = false;
  std::map<std::string, _Mix_Music*> musics_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> failed_;
  _Mix_Music* current_ = nullptr;
  Channel music_, effects_;
};

}  // namespace fc
