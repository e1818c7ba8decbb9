/*
 * Keeps a record per channel of the clip, volume and start time asked for, and passes the requests
 * on to SDL_mixer when open_ is set. The constructor settles open_ once; without it the records
 * alone answer. play and load get their clips from music or chunk, which look in their cache, then
 * in failed_, and only then resolve the path and read the file.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/system/assets.h"

namespace fc {
namespace {

constexpr int kEffectChannel = 0;

}  // namespace

SdlAudioBackend::SdlAudioBackend(Debug& debug, const Assets* assets)
    : debug_(debug), assets_(assets) {
  if (open(nullptr)) return;
  // Copied now, because the second open overwrites SDL's error text and the log lines below need
  // the first.
  const std::string firstError = SDL_GetError();
  if (open("dummy")) {
    debug_.Log("Audio: no sound device (" + firstError + "); playing silently in real time");
    return;
  }
  debug_.Log("Audio: cannot open any audio driver (" + firstError + ", dummy: " + SDL_GetError() +
             "); sound is off");
}

bool SdlAudioBackend::open(const char* driverHint) {
  // SDL reads the driver from its hint when the audio subsystem starts; the hint must
  // override SDL_AUDIODRIVER, which may name the driver that just failed.
  if (driverHint != nullptr) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driverHint, SDL_HINT_OVERRIDE);
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The hint has to stand only while the subsystem starts; dropping it here, on failure too,
  // leaves later starts free to choose.
  if (driverHint != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) return false;
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    // Shutting the subsystem down may change the error, so the text is saved and put back for the
    // constructor to read. The "%s" keeps a percent sign in it from being taken as a format.
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", why.c_str());
    return false;
  }
  mixInit_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  Mix_AllocateChannels(1);
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name != nullptr ? name : "";
  open_ = true;
  // applyVolume does nothing until open_ is true, so these calls must follow it.
  applyVolume(AudioChannelKind::Music);
  applyVolume(AudioChannelKind::Effects);
  return true;
}

// Playback halts before the clips are freed, and they are freed while the mixer is still open.
// With open_ false there is nothing to undo: open has already shut down what it started, and no
// clip was loaded.
SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [clip, m] : musics_) Mix_FreeMusic(m);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  if (mixInit_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// failed_ limits the log to one line and also stops music and chunk from trying the clip again.
// Both share it, so a clip that failed as music is not tried as an effect.
void SdlAudioBackend::logOnce(const std::string& clip, const std::string& why) {
  if (failed_.insert(clip).second) debug_.Log("Audio: cannot load " + clip + ": " + why);
}

std::string SdlAudioBackend::pathOf(const std::string& clip) {
  if (assets_ == nullptr) return clip;
  const auto p = assets_->soundPath(clip);
  if (!p) {
    logOnce(clip, "no such sound");
    return {};
  }
  return p->string();
}

Mix_Music* SdlAudioBackend::music(const std::string& clip) {
  if (auto it = musics_.find(clip); it != musics_.end()) return it->second;
  if (failed_.count(clip) != 0) return nullptr;
  const std::string path = pathOf(clip);
  if (path.empty()) return nullptr;
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (m == nullptr) {
    logOnce(clip, Mix_GetError());
    return nullptr;
  }
  musics_.emplace(clip, m);
  return m;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  if (failed_.count(clip) != 0) return nullptr;
  const std::string path = pathOf(clip);
  if (path.empty()) return nullptr;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (c == nullptr) {
    logOnce(clip, Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(clip, c);
  return c;
}

bool SdlAudioBackend::load(AudioChannelKind ch, const std::string& clip) {
  if (!open_) {
    // No mixer to decode with; still tell a missing file.
    const std::string path = pathOf(clip);
    // Opening the file is the whole test here; its content is not decoded, so true does not
    // promise a playable clip.
    SDL_RWops* f = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (f == nullptr) {
      if (!path.empty()) logOnce(clip, "no such file");
      return false;
    }
    SDL_RWclose(f);
    return true;
  }
  return ch == AudioChannelKind::Music ? music(clip) != nullptr : chunk(clip) != nullptr;
}

void SdlAudioBackend::play(AudioChannelKind ch, const std::string& clip, bool loop) {
  if (clip.empty()) {
    stop(ch);
    return;
  }
  Channel& c = channel(ch);
  c.clip = clip;
  c.on = true;
  c.startedAt = SDL_GetPerformanceCounter();
  if (!open_) return;
  if (ch == AudioChannelKind::Music) {
    Mix_Music* m = music(clip);
    // Null after a failed load, which makes isPlaying false; the halt below silences the previous
    // clip.
    current_ = m;
    if (m == nullptr) {
      Mix_HaltMusic();
      return;
    }
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
      debug_.Log("Audio: cannot play " + clip + ": " + Mix_GetError());
    }
  } else {
    Mix_Chunk* k = chunk(clip);
    if (k == nullptr) {
      Mix_HaltChannel(kEffectChannel);
      return;
    }
    if (Mix_PlayChannel(kEffectChannel, k, loop ? -1 : 0) < 0) {
      debug_.Log("Audio: cannot play " + clip + ": " + Mix_GetError());
    }
  }
  applyVolume(ch);
}

void SdlAudioBackend::stop(AudioChannelKind ch) {
  // The record keeps the clip's name, so clip() still answers it after a stop.
  channel(ch).on = false;
  if (!open_) return;
  if (ch == AudioChannelKind::Music) {
    current_ = nullptr;
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(kEffectChannel);
  }
}

void SdlAudioBackend::setVolume(AudioChannelKind ch, float volume) {
  // std::clamp would let a NaN through to the rounding in applyVolume, so it becomes 0 first.
  channel(ch).volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  applyVolume(ch);
}

void SdlAudioBackend::applyVolume(AudioChannelKind ch) {
  if (!open_) return;
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives level 64.
  const int level = static_cast<int>(std::lround(channel(ch).volume * MIX_MAX_VOLUME));
  if (ch == AudioChannelKind::Music) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(kEffectChannel, level);
  }
}

bool SdlAudioBackend::isPlaying(AudioChannelKind ch) const {
  // No mixer reports the end of a clip, so this stays true until stop, even for one played once.
  if (!open_) return channel(ch).on;
  if (ch == AudioChannelKind::Music) return current_ != nullptr && Mix_PlayingMusic() != 0;
  return Mix_Playing(kEffectChannel) != 0;
}

double SdlAudioBackend::position(AudioChannelKind ch) const {
  if (!isPlaying(ch)) return 0.0;
  // Time since play, not the place in the file: 25 seconds into a looping 10-second clip this
  // gives 25, not 5.
  const auto elapsed = SDL_GetPerformanceCounter() - channel(ch).startedAt;
  return static_cast<double>(elapsed) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlAudioBackend::musicDecodePosition() const {
  if (!open_ || current_ == nullptr || Mix_PlayingMusic() == 0) return 0.0;
  const double at = Mix_GetMusicPosition(current_);
  // SDL_mixer answers a negative position when it cannot tell one; that becomes 0.
  return at > 0.0 ? at : 0.0;
}

}  // namespace fc
