/*
 * Plays music and one effect at a time through SDL_mixer, or just keeps state when no audio driver
 * opens. The constructor calls open() with SDL's own choice and then with the dummy driver; open_
 * afterwards decides whether a call touches the mixer. Clips come from maps keyed by path, and a
 * path that failed to load is remembered and not tried again. Mute and volume are stored per bus
 * and sent on by applyVolume.
 */
#include "platform/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/debug.h"

namespace fc {
namespace {

// The sole channel open() allocates, so a new effect cuts off the one still sounding.
constexpr int kEffectChannel = 0;

}  // namespace

MixerAudioDevice::MixerAudioDevice(Debug& debug) : debug_(debug) {
  std::string firstError;
  if (open(nullptr)) return;
  // Copied now, because the second attempt can overwrite SDL's error text.
  firstError = SDL_GetError();
  if (open("dummy")) {
    debug_.Log("Audio: no sound device (" + firstError + "); playing silently in real time");
    return;
  }
  debug_.Log("Audio: cannot open any audio driver (" + firstError + ", dummy: " +
             SDL_GetError() + "); sound is off");
}

bool MixerAudioDevice::open(const char* driverHint) {
  // SDL reads the driver from its hint when the audio subsystem starts; the hint must
  // override SDL_AUDIODRIVER, which may name the driver that just failed.
  if (driverHint != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driverHint,
                                                     SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The driver has been chosen by now, so the override need not outlive this attempt.
  if (driverHint != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) return false;
  // Stereo, signed 16-bit, 1024 frames a buffer: about 23 ms at 44100 Hz. The device may change
  // the rate but not the format.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    // Saved before the subsystem shuts down and then set again, since the constructor reads the
    // reason with SDL_GetError.
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", why.c_str());
    return false;
  }
  // Missing Ogg support does not fail the open; the flag records whether the destructor calls
  // Mix_Quit.
  mixInit_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  Mix_AllocateChannels(1);
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name != nullptr ? name : "";
  // Must precede the applyVolume calls, which do nothing while it is false.
  open_ = true;
  applyVolume(AudioBus::Music);
  applyVolume(AudioBus::Effects);
  return true;
}

// Undoes open() in reverse: playback halts before its clips are freed, and the mixer closes before
// the audio subsystem quits. A failed open() has already cleaned up after itself.
MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [path, m] : musics_) Mix_FreeMusic(m);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  if (mixInit_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::logOnce(const std::string& path, const std::string& why) {
  // insert reports true for a new path only, so each path is logged once.
  if (failed_.insert(path).second) debug_.Log("Audio: cannot load " + path + ": " + why);
}

// The map owns the returned clip until the destructor; null means it could not be loaded, now or
// earlier.
Mix_Music* MixerAudioDevice::music(const std::string& path) {
  if (auto it = musics_.find(path); it != musics_.end()) return it->second;
  // failed_ serves both buses, so a path that failed as an effect is refused as music too.
  if (failed_.count(path) != 0) return nullptr;
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (m == nullptr) {
    logOnce(path, Mix_GetError());
    return nullptr;
  }
  musics_.emplace(path, m);
  return m;
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  if (failed_.count(path) != 0) return nullptr;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (c == nullptr) {
    logOnce(path, Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(path, c);
  return c;
}

bool MixerAudioDevice::load(const std::string& path, AudioBus bus) {
  if (!open_) {
    // No mixer to decode with; still tell a missing file.
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (f == nullptr) {
      logOnce(path, "no such file");
      return false;
    }
    SDL_RWclose(f);
    return true;
  }
  // A success stays in the map, so a later play finds the clip ready.
  return bus == AudioBus::Music ? music(path) != nullptr : chunk(path) != nullptr;
}

void MixerAudioDevice::playMusic(const std::string& path, bool loop) {
  musicOn_ = true;
  // Stamped even without a mixer, because position() counts from here.
  startedAt_[0] = SDL_GetPerformanceCounter();
  if (!open_) return;
  Mix_Music* m = music(path);
  if (m == nullptr) {
    // A clip that cannot load silences the previous music instead of letting it run on.
    Mix_HaltMusic();
    current_ = nullptr;
    return;
  }
  current_ = m;
  // -1 repeats without end, 0 plays the clip once.
  if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) debug_.Log("Audio: cannot play " + path + ": " + Mix_GetError());
  applyVolume(AudioBus::Music);
}

void MixerAudioDevice::stopMusic() {
  musicOn_ = false;
  current_ = nullptr;
  if (open_) Mix_HaltMusic();
}

void MixerAudioDevice::playEffect(const std::string& path) {
  effectOn_ = true;
  startedAt_[1] = SDL_GetPerformanceCounter();
  if (!open_) return;
  Mix_Chunk* c = chunk(path);
  if (c == nullptr) {
    Mix_HaltChannel(kEffectChannel);
    return;
  }
  if (Mix_PlayChannel(kEffectChannel, c, 0) < 0) {
    debug_.Log("Audio: cannot play " + path + ": " + Mix_GetError());
  }
}

void MixerAudioDevice::stopEffect() {
  effectOn_ = false;
  if (open_) Mix_HaltChannel(kEffectChannel);
}

void MixerAudioDevice::setMuted(AudioBus bus, bool muted) {
  muted_[index(bus)] = muted;
  applyVolume(bus);
}

void MixerAudioDevice::setVolume(AudioBus bus, float volume) {
  // NaN passes through clamp unchanged and has no meaningful rounding, so it becomes 0 first.
  volume_[index(bus)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  applyVolume(bus);
}

void MixerAudioDevice::applyVolume(AudioBus bus) {
  if (!open_) return;
  const int i = index(bus);
  // With MIX_MAX_VOLUME at 128, a volume of 0.5 gives 64. Muting sends 0 but leaves volume_ alone,
  // so unmuting restores the level.
  const int level = muted_[i] ? 0 : static_cast<int>(std::lround(volume_[i] * MIX_MAX_VOLUME));
  if (bus == AudioBus::Music) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(kEffectChannel, level);
  }
}

bool MixerAudioDevice::playing(AudioBus bus) const {
  // Without a mixer nothing ends by itself; a bus counts as playing until its stop call.
  if (!open_) return bus == AudioBus::Music ? musicOn_ : effectOn_;
  if (bus == AudioBus::Music) return Mix_PlayingMusic() != 0;
  return Mix_Playing(kEffectChannel) != 0;
}

double MixerAudioDevice::position(AudioBus bus) const {
  if (!playing(bus)) return 0.0;
  // Real time since the play call, so for looping music it grows past the clip's length.
  const auto elapsed = SDL_GetPerformanceCounter() - startedAt_[index(bus)];
  return static_cast<double>(elapsed) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double MixerAudioDevice::musicDecodePosition() const {
  if (!open_ || current_ == nullptr || Mix_PlayingMusic() == 0) return 0.0;
  const double at = Mix_GetMusicPosition(current_);
  // SDL_mixer answers -1 when the format cannot tell its position; that reads as 0.
  return at > 0.0 ? at : 0.0;
}

}  // namespace fc
