/*
 * Plays music and one-shot sounds through two audio channels, BGM and oneshot, whose references
 * come from the layout. Play requests first pass clipExists, then fetch the channel and do nothing
 * if it is gone. UI sounds are mapped to clip names from the layout and take the same one-shot
 * path.
 */
#include "frame/sound_manager.h"

#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/assets.h"

namespace fc {

SoundManager* SoundManager::Instance(Runtime& rt) {
  return rt.instance<SoundManager>();
}

void SoundManager::start() {
  // In its first frame, not at creation.
  runtime().keepIfFirstWithTag(&object(), "SoundManager");
}

bool SoundManager::clipExists(const std::string& clip) const {
  // An empty name means no sound and is not logged, so a clip field may be left unset.
  if (clip.empty()) return false;
  const Assets* assets = runtime().platform().assets;
  // Without an asset service the clip cannot be checked, so it is taken as present.
  if (!assets || assets->soundPath(clip)) return true;
  debug().Log("SoundManager: no sound clip '" + clip + "'");
  return false;
}

void SoundManager::Play_BGM(const std::string& clip) {
  // An unknown clip returns before the channel is touched, so the current music plays on.
  if (!clipExists(clip)) return;
  AudioChannel* ch = BGM.get();
  if (!ch) return;
  ch->clip = clip;
  ch->Play();  // from the beginning, also when the same clip was playing
}

void SoundManager::Play_OneShot(const std::string& clip) {
  if (!clipExists(clip)) return;
  AudioChannel* ch = oneshot.get();
  if (!ch) return;
  // Cuts off the previous one-shot, so a new sound replaces it rather than overlapping it.
  ch->Stop();
  ch->PlayOneShot(clip);
}

void SoundManager::MutesAllSounds() {
  // Each channel is checked by itself, so one that is missing does not keep the other from being
  // muted.
  if (AudioChannel* ch = BGM.get()) ch->setMute(true);
  if (AudioChannel* ch = oneshot.get()) ch->setMute(true);
}

void SoundManager::UnmutesAllSounds() {
  if (AudioChannel* ch = BGM.get()) ch->setMute(false);
  if (AudioChannel* ch = oneshot.get()) ch->setMute(false);
}

void SoundManager::SetBGMVolume(float volume) {
  // Works on the shared instance's channel, not this object's, so a call on a duplicate manager
  // still reaches the music.
  SoundManager* inst = Instance(runtime());
  if (!inst) return;
  if (AudioChannel* ch = inst->BGM.get()) ch->setVolume(volume);
}

void SoundManager::PlayUiSound(UiSound sound) {
  // A value outside the three enumerators plays nothing.
  switch (sound) {
    case UiSound::Tap:
      Play_OneShot(uiTap);
      break;
    case UiSound::Sparkle:
      Play_OneShot(uiSparkle);
      break;
    case UiSound::PageTurn:
      Play_OneShot(uiPageTurn);
      break;
  }
}

void SoundManager::describe(ClassBuilder<SoundManager>& c) {
  c.field("BGM", &SoundManager::BGM)
      .field("oneshot", &SoundManager::oneshot)
      .field("mainBgm", &SoundManager::mainBgm)
      .field("oneShotClips", &SoundManager::oneShotClips)
      .field("uiTap", &SoundManager::uiTap)
      .field("uiSparkle", &SoundManager::uiSparkle)
      .field("uiPageTurn", &SoundManager::uiPageTurn);
// The member name becomes the layout key as well, so renaming a member also changes the key
// layouts must use.
#define FC_CLIP(name) c.field(#name, &SoundManager::name)
  FC_CLIP(level1BGM);
  FC_CLIP(level2BGM);
  FC_CLIP(level3BGM);
  FC_CLIP(level6BGM);
  FC_CLIP(level7BGM);
  FC_CLIP(level8BGM);
  FC_CLIP(level9BGM);
  FC_CLIP(level10BGM);
  FC_CLIP(level11_1BGM);
  FC_CLIP(level11_2BGM);
  FC_CLIP(level11_3BGM);
  FC_CLIP(level12_1BGM);
  FC_CLIP(level12_2BGM);
  FC_CLIP(level13_1BGM);
  FC_CLIP(level13_2BGM);
  FC_CLIP(level14_1BGM);
  FC_CLIP(level14_2BGM);
  FC_CLIP(level15_1BGM);
  FC_CLIP(level15_2BGM);
  FC_CLIP(level1_1BGM);
  FC_CLIP(level1_2BGM);
  FC_CLIP(level1_3BGM);
#undef FC_CLIP
  c.op("Play_BGM", &SoundManager::Play_BGM)
      .op("Play_OneShot", &SoundManager::Play_OneShot)
      .op("MutesAllSounds", &SoundManager::MutesAllSounds)
      .op("UnmutesAllSounds", &SoundManager::UnmutesAllSounds)
      .op("SetBGMVolume", &SoundManager::SetBGMVolume)
      .op("PlayUiSound", &SoundManager::PlayUiSound);
}

}  // namespace fc
