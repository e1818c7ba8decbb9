// AudioChannel: one of the two sound channels as a component of a scene object (the sound
// manager's BGM and oneshot). It forwards to the machine's AudioBackend; without one it keeps
// its state only. The backend has one channel of each kind for every AudioChannel: a channel
// hands it its volume and mute when they change and when it first plays, never merely by
// coming into being, so a second sound manager that wakes and goes leaves the sound as the
// kept one set it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/system/audio_backend.h"

namespace fc {

template <class T>
class ClassBuilder;

class AudioChannel : public Component {
 public:
  AudioChannelKind kind = AudioChannelKind::Music;
  bool loop = true;
  std::string clip;  // the channel's clip (a sound asset name)

  void Play();  // clip from its beginning
  void Stop();
  void PlayOneShot(const std::string& clip);  // cuts what the channel plays
  bool mute() const { return mute_; }
  void setMute(bool m);
  float volume() const { return volume_; }
  void setVolume(float v);
  bool isPlaying() const;
  double position() const;

  static void describe(ClassBuilder<AudioChannel>& c);

 private:
  AudioBackend* backend() const;
  void applyVolume();
  bool mute_ = false;
  float volume_ = 1;
  bool playing_ = false;
  bool volumeApplied_ = false;  // the backend has this channel's volume
};

}  // namespace fc
