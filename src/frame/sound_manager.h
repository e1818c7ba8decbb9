// SoundManager: the two audio channels of the game (music and effects) and the clips they
// play. Lives in the startup scene, survives scene loads, reached through Instance(rt).
//
// Clips are sound asset names ("Sounds/MenuTheme"); an empty clip changes nothing, and so does
// one that names no sound file, with one log line (the music goes on). Muting
// keeps both channels playing silently, so the music goes on where it is when unmuted.
// Single-instance rule in the object's first frame (start, not creation): a second sound
// manager (a later scene's) removes itself; the first keeps playing.
//
// Interface sounds (a button's tap, a sparkle for a happy moment, a page turning to the next
// line) play on the effect channel like any effect; screens name them by UiSound.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/ui/audio_channel.h"

namespace fc {

template <class T>
class ClassBuilder;

enum class UiSound { Tap, Sparkle, PageTurn };

template <>
struct EnumNames<UiSound> {
  static constexpr const char* what = "interface sound";
  static constexpr std::pair<UiSound, std::string_view> names[] = {
      {UiSound::Tap, "Tap"}, {UiSound::Sparkle, "Sparkle"}, {UiSound::PageTurn, "PageTurn"}};
};

class SoundManager : public Component {
 public:
  Ref<AudioChannel> BGM;      // layout: the music channel
  Ref<AudioChannel> oneshot;  // layout: the effect channel
  std::string mainBgm;
  std::string level1BGM, level2BGM, level3BGM, level6BGM, level7BGM, level8BGM, level9BGM,
      level10BGM, level11_1BGM, level11_2BGM, level11_3BGM, level12_1BGM, level12_2BGM,
      level13_1BGM, level13_2BGM, level14_1BGM, level14_2BGM, level15_1BGM, level15_2BGM,
      level1_1BGM, level1_2BGM, level1_3BGM;
  std::vector<std::string> oneShotClips;     // a sound line n plays entry n - 1
  std::string uiTap, uiSparkle, uiPageTurn;  // layout: the interface sounds

  static SoundManager* Instance(Runtime& rt);

  void Play_BGM(const std::string& clip);
  void Play_OneShot(const std::string& clip);
  void MutesAllSounds();
  void UnmutesAllSounds();
  void SetBGMVolume(float volume);
  void PlayUiSound(UiSound sound);

  void start() override;
  static void describe(ClassBuilder<SoundManager>& c);

 private:
  bool clipExists(const std::string& clip) const;
};

}  // namespace fc
