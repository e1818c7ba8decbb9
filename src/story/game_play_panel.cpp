/*
 * Fills in the gameplay screen when it is made and composes the clock card's text on request.
 * awake restores the background and the gem total, then calls applyWords for the labels. Both
 * applyWords and clockText get their list from words(), and both recognise Arabic by comparing the
 * returned pointer with the address of words_Arabic, so words() has to return the member itself
 * and not a copy. The language is read again on each call, but the labels are written only in
 * awake, so a later language change reaches clockText and not the labels.
 */
#include "story/game_play_panel.h"

#include "frame/game_manager.h"
#include "frame/level_data.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/languages.h"
#include "story/player_name_text.h"

namespace fc {

GamePlayPanel* GamePlayPanel::Instance(Runtime& rt) {
  return rt.instance<GamePlayPanel>();
}

// The lists must stand in kLanguages order, because wordListFor returns the one at the index of
// the matching name: "Arabic" is index 6, and words_Arabic stands seventh. The result points into
// this panel, so it must not be kept longer than the panel lives.
const std::vector<std::string>* GamePlayPanel::words() {
  GameManager* gm = GameManager::Instance(runtime());
  if (!gm || !gm->persistentData) return nullptr;
  return wordListFor(gm->persistentData->CurrentLanguage(),
                     {&words_English, &words_Portuguese, &words_French, &words_Spanish,
                      &words_Italian, &words_Turkish, &words_Arabic, &words_Russia, &words_Chinese,
                      &words_Flipino, &words_Polish});
}

std::string GamePlayPanel::clockText(const std::string& label) {
  const std::vector<std::string>* w = words();
  // Entries 0 and 1 are both read below, so a list with fewer than two counts as no list and gives
  // the English wording, even for Arabic.
  if (!w || w->size() < 2) return label + " Later";
  const std::string& word = (*w)[0];
  const std::string& order = (*w)[1];
  // With label "2 Hours" and word "Later", "before" gives "Later 2 Hours", "joined" gives "2
  // HoursLater" for languages written without a space, and any other value gives "2 Hours Later".
  std::string logical = order == "before"   ? word + " " + label
                        : order == "joined" ? label + word
                                            : label + " " + word;
  // Shaped only after joining: the display form reverses the pieces of the whole string, and
  // shaping label and word apart would leave the two in logical order.
  return w == &words_Arabic ? arabicDisplayForm(logical) : logical;
}

void GamePlayPanel::applyWords() {
  const std::vector<std::string>* w = words();
  if (!w) return;
  const bool arabic = w == &words_Arabic;
  // Skips an element that is not set and an entry the list is too short for. A list of 4 entries
  // fills breakText and pauseTitleText and leaves the other four labels with their layout texts.
  auto put = [&](const Ref<Text>& ref, std::size_t entry) {
    Text* t = ref.get();
    if (!t || entry >= w->size()) return;
    t->setRightToLeft(arabic);
    t->setText(arabic ? arabicDisplayForm((*w)[entry]) : (*w)[entry]);
  };
  // Labels start at entry 2, since 0 and 1 are the clock word and its place, used by clockText.
  put(breakText, 2);
  put(pauseTitleText, 3);
  put(resumeText, 4);
  put(homeText, 5);
  put(promoTitleText, 6);
  put(promoPlayText, 7);
  // Only the direction is set here; the Arabic result of clockText is in display form and needs a
  // right-to-left element.
  if (Text* t = timeText.get()) t->setRightToLeft(arabic);
}

void GamePlayPanel::awake() {
  // An exception thrown while restoring the background is logged and goes no further, so the gem
  // count and the words below are still filled in.
  try {
    if (LoadLevelsData* level = LoadLevelsData::Instance(runtime())) {
      GameManager* gm = GameManager::Instance(runtime());
      const int i = level->getBgIndex(gm->persistentData->CurrentBGIndex());
      if (Image* img = bg.get()) {
        // A negative index means there is no background to restore; the image object is then
        // switched off instead of showing the layout's sprite.
        const bool any = i >= 0;
        img->setSprite(any ? level->backgrounds[static_cast<std::size_t>(i)] : "");
        img->object().setActive(any);
      }
    }
  } catch (const std::exception&) {
    debug().Log("Exception Occure at GamePlay");
  }
  GameManager* gm = GameManager::Instance(runtime());
  // Written once, when the panel is made; nothing in this class follows later changes of the
  // total.
  if (Text* g = gemsText.get(); g && gm && gm->persistentData)
    g->setText(std::to_string(gm->persistentData->Total_Gems()));
  applyWords();
}

// Layout values reach the members under these names, so a new staging member needs its own entry
// here, and a renamed string no longer meets the layout value of the old name.
void GamePlayPanel::describe(ClassBuilder<GamePlayPanel>& c) {
  c.field("bg", &GamePlayPanel::bg)
      .field("thinkingLayer", &GamePlayPanel::thinkingLayer)
      .field("characters", &GamePlayPanel::characters)
      .field("mike", &GamePlayPanel::mike)
      .field("mikeExpression", &GamePlayPanel::mikeExpression)
      .field("andrew", &GamePlayPanel::andrew)
      .field("andrewExpression", &GamePlayPanel::andrewExpression)
      .field("mark", &GamePlayPanel::mark)
      .field("markExpression", &GamePlayPanel::markExpression)
      .field("emma", &GamePlayPanel::emma)
      .field("emmaExpression", &GamePlayPanel::emmaExpression)
      .field("kate", &GamePlayPanel::kate)
      .field("kateExpression", &GamePlayPanel::kateExpression)
      .field("sam", &GamePlayPanel::sam)
      .field("samExpression", &GamePlayPanel::samExpression)
      .field("sophie", &GamePlayPanel::sophie)
      .field("sophieExpression", &GamePlayPanel::sophieExpression)
      .field("barrtender", &GamePlayPanel::barrtender)
      .field("barrtenderExpression", &GamePlayPanel::barrtenderExpression)
      .field("caleb", &GamePlayPanel::caleb)
      .field("calebExpression", &GamePlayPanel::calebExpression)
      .field("father", &GamePlayPanel::father)
      .field("fatherExpression", &GamePlayPanel::fatherExpression)
      .field("mother", &GamePlayPanel::mother)
      .field("motherExpression", &GamePlayPanel::motherExpression)
      .field("speechBox", &GamePlayPanel::speechBox)
      .field("speechBoxLeft", &GamePlayPanel::speechBoxLeft)
      .field("thinkingBox", &GamePlayPanel::thinkingBox)
      .field("storyBox", &GamePlayPanel::storyBox)
      .field("current_box", &GamePlayPanel::current_box)
      .field("mobile", &GamePlayPanel::mobile)
      .field("clockAnimation", &GamePlayPanel::clockAnimation)
      .field("optionsPopup", &GamePlayPanel::optionsPopup)
      .field("AdPopup", &GamePlayPanel::AdPopup)
      .field("CrossPromoAd", &GamePlayPanel::CrossPromoAd)
      .field("screenWrapUpLeft", &GamePlayPanel::screenWrapUpLeft)
      .field("screenWrapUpRight", &GamePlayPanel::screenWrapUpRight)
      .field("timeText", &GamePlayPanel::timeText)
      .field("gemsText", &GamePlayPanel::gemsText)
      .field("figureLeftX", &GamePlayPanel::figureLeftX)
      .field("figureRightX", &GamePlayPanel::figureRightX)
      .field("namePlate", &GamePlayPanel::namePlate)
      .field("choiceBackdrop", &GamePlayPanel::choiceBackdrop)
      .field("choiceBackdropMargin", &GamePlayPanel::choiceBackdropMargin)
      .field("hud", &GamePlayPanel::hud)
      .field("speechTextColor", &GamePlayPanel::speechTextColor)
      .field("storyTextColor", &GamePlayPanel::storyTextColor)
      .field("words_English", &GamePlayPanel::words_English)
      .field("words_Portuguese", &GamePlayPanel::words_Portuguese)
      .field("words_French", &GamePlayPanel::words_French)
      .field("words_Spanish", &GamePlayPanel::words_Spanish)
      .field("words_Italian", &GamePlayPanel::words_Italian)
      .field("words_Turkish", &GamePlayPanel::words_Turkish)
      .field("words_Arabic", &GamePlayPanel::words_Arabic)
      .field("words_Russia", &GamePlayPanel::words_Russia)
      .field("words_Chinese", &GamePlayPanel::words_Chinese)
      .field("words_Flipino", &GamePlayPanel::words_Flipino)
      .field("words_Polish", &GamePlayPanel::words_Polish)
      .field("breakText", &GamePlayPanel::breakText)
      .field("pauseTitleText", &GamePlayPanel::pauseTitleText)
      .field("resumeText", &GamePlayPanel::resumeText)
      .field("homeText", &GamePlayPanel::homeText)
      .field("promoTitleText", &GamePlayPanel::promoTitleText)
      .field("promoPlayText", &GamePlayPanel::promoPlayText);
}

}  // namespace fc
