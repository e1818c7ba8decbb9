// [SECTION] stage: backgrounds, the phone, sounds, the clock card and the wrap-ups.
#include "frame/level_data.h"
#include "frame/persistent_data.h"
#include "frame/sound_manager.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/ui/animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/remote_values.h"
#include "story/dialogue_manager.h"
#include "story/game_play_panel.h"
#include "story/music_table.h"
#include "story/script_reader.h"

namespace fc {

namespace {

// Shows the sprite at `index` of a set on an image; -1 (an empty set) shows none.
void showSprite(Image* img, const std::vector<std::string>& set, int index) {
  if (!img) return;
  // Both ends are checked, so an index outside the set hides the image's object instead of reading
  // past the vector.
  const bool any = index >= 0 && static_cast<std::size_t>(index) < set.size();
  img->setSprite(any ? set[static_cast<std::size_t>(index)] : std::string());
  img->object().setActive(any);
}

}  // namespace

// The numbers have a gap: 3 gives level1_3BGM, 4 to 11 give nullptr, and 12 gives level11_1BGM.
// The pointer leads into `s` itself, so it must not outlive the sound manager.
const std::string* musicFor(const SoundManager& s, int n) {
  switch (n) {
    case 1:
      return &s.level1BGM;
    case 2:
      return &s.level1_2BGM;
    case 3:
      return &s.level1_3BGM;
    case 12:
      return &s.level11_1BGM;
    case 13:
      return &s.level11_2BGM;
    case 14:
      return &s.level11_3BGM;
    case 15:
      return &s.level12_1BGM;
    case 16:
      return &s.level12_2BGM;
    case 17:
      return &s.level13_1BGM;
    case 18:
      return &s.level13_2BGM;
    case 19:
      return &s.level14_1BGM;
    case 20:
      return &s.level14_2BGM;
    case 21:
      return &s.level15_1BGM;
    case 22:
      return &s.level15_2BGM;
    default:
      return nullptr;
  }
}

void DialogueManager::ChangeBG() {
  try {
    GamePlayPanel& p = panel();
    if (LoadLevelsData* level = LoadLevelsData::Instance(runtime()))
      showSprite(p.bg.get(), level->backgrounds, level->getBgIndex(bgIndex));
    // Stores the script's own number, not the list index getBgIndex made from it, so a reader of
    // this value has to map it again.
    pd().CurrentBGIndex(bgIndex);
    setShown(p.thinkingLayer, false);
    if (Image* box = p.current_box.get(); box && box->object().activeSelf())
      box->object().setActive(false);
    TurnOffAllCharacters();
    isTyping = false;
    // The number moves on before ShowDialogue, otherwise the same background line would be played
    // again.
    ++lineNum;
    ShowDialogue();
  } catch (const std::exception&) {
    debug().Log("Change BG Error");
  }
}

// The phone screen's number comes as text in `dialogue`. Unlike ChangeBG and PlaySound, this
// neither moves lineNum nor calls ShowDialogue, so the phone stays up instead of the next line
// following at once.
void DialogueManager::ShowItem() {
  try {
    GamePlayPanel& p = panel();
    auto n = parseScriptInt(dialogue);
    if (!n) throw std::invalid_argument("not a phone screen number");
    if (LoadLevelsData* level = LoadLevelsData::Instance(runtime())) {
      Image* screen = p.mobile ? p.mobile->getComponent<Image>() : nullptr;
      const int i = level->getMobileScreensIndex(*n);
      if (screen) {
        // Only the sign is tested, so getMobileScreensIndex must answer either a negative number
        // or a valid index of mobileScreens.
        const bool any = i >= 0;
        screen->setSprite(any ? level->mobileScreens[static_cast<std::size_t>(i)] : "");
        p.mobile->setActive(any);
      }
    }
    setShown(p.thinkingLayer, false);
    TurnOffAllCharacters();
    isTyping = false;
    if (Image* box = p.current_box.get()) box->object().setActive(false);
  } catch (const std::exception&) {
    debug().Log("Mobile Item Changed Error");
  }
}

void DialogueManager::PlaySound() {
  SoundManager* sound = SoundManager::Instance(runtime());
  if (dialogue == "BGM") {
    // Here `expression` is a music number; one that musicFor does not know starts no new track.
    if (sound)
      if (const std::string* clip = musicFor(*sound, expression)) sound->Play_BGM(*clip);
  } else if (dialogue == "OneShot" && expression >= 1) {
    // Clips are numbered from 1 in the script, so expression 1 plays element 0. A number past the
    // list makes at() throw to the caller.
    if (sound)
      sound->Play_OneShot(sound->oneShotClips.at(static_cast<std::size_t>(expression - 1)));
  }
  // Runs for every sound line, even one that played nothing, so the story goes on at once.
  TurnOffAllCharacters();
  isTyping = false;
  ++lineNum;
  ShowDialogue();
}

void DialogueManager::PlayClockAnimation() {
  GamePlayPanel& p = panel();
  TurnOffAllCharacters();
  setShown(p.thinkingLayer, false);
  if (Image* box = p.current_box.get()) box->object().setActive(false);
  // Holds back taps while the card is up; EndClockAnimation lifts it.
  isAnimationPlaying = true;
  isTyping = false;
  if (Text* t = p.timeText.get()) t->setText(p.clockText(position));
  setShown(p.clockAnimation, true);
  // The step is found by its name, so this string has to change together with the method.
  invoke("EndClockAnimation", 2.5);
}

void DialogueManager::EndClockAnimation() {
  try {
    setShown(panel().clockAnimation, false);
    // Cleared before ShowDialogue, because the next line may be a timed one that sets the flag
    // again; clearing it afterwards would wipe that out.
    isAnimationPlaying = false;
    ShowDialogue();
    ++lineNum;
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

// Sets the flags before anything can fail, so a caller that catches an exception from here has to
// clear them again to let the player go on.
void DialogueManager::PlayScreenWrapupAnimation(bool isLeft) {
  GamePlayPanel& p = panel();
  isAnimationPlaying = true;
  isTyping = true;
  wrapUpPending_ = true;
  setShown(p.thinkingLayer, false);
  TurnOffAllCharacters();
  if (Image* box = p.current_box.get()) box->object().setActive(false);
  Animation* anim = isLeft ? p.screenWrapUpLeft.get() : p.screenWrapUpRight.get();
  if (!anim) throw std::logic_error("no wrap-up animation");
  anim->object().setActive(true);
  if (!anim->Play(isLeft ? "ScreenWraupLeft" : "ScreenWraupRight"))
    throw std::logic_error("the wrap-up animation has no such state");
  // With the ad delay complete, the wrap-up runs for 1.5, then EndAnimation puts up the popup and
  // ShowAd follows after another 1.5, 3.0 in all. Otherwise GoToNext is queued with no delay and
  // no popup is shown.
  if (RemoteValues::Instance(runtime()).isDealayCompleteForAds()) {
    invoke("EndAnimation", 1.5);
  } else {
    invoke("GoToNext", 0);
  }
}

void DialogueManager::EndAnimation() {
  try {
    GamePlayPanel& p = panel();
    setShown(p.AdPopup, true);
    // Which side played is not remembered, so both are hidden. The typing and animation flags stay
    // set here, which keeps taps out until the ad step has run.
    for (Animation* a : {p.screenWrapUpLeft.get(), p.screenWrapUpRight.get()})
      if (a) a->object().setActive(false);
    invoke("ShowAd", 1.5);
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

void DialogueManager::GoToNext() {
  try {
    GamePlayPanel& p = panel();
    for (Animation* a : {p.screenWrapUpLeft.get(), p.screenWrapUpRight.get()})
      if (a) a->object().setActive(false);
    // Joins the path that closes an ad screen, though no ad was shown, so both branches of the
    // wrap-up can continue the story through the same method.
    CloseAdScreen();
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

}  // namespace fc
