/*
 * Runs the hub screen: chapter cards, popups, the sound switch and the language choice. The start
 * brings the stored state onto the screen in a fixed order; the update then handles the back press
 * and locks the chapter list while a popup is open. Button handlers reach stored values through
 * pd() and open or close popups with show and closePopup. An animated close has two steps, a
 * reversed tween and a delayed call by name that hides the panel. A language choice is stored at
 * once, while titles and words are redrawn from the store on Done.
 */
#include "screens/level_selection_panel.h"

#include <stdexcept>

#include "frame/game_manager.h"
#include "frame/level_data.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "frame/sound_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/device.h"
#include "platform/system/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "services/custom_analytics.h"
#include "story/dialogue_parser.h"
#include "story/languages.h"
#include "story/player_name_text.h"

namespace fc {

namespace {
// Time between the start of the reversed tween and the hiding of the panel in closePopup; a tween
// that runs longer is cut off when the panel goes.
constexpr double kCloseSeconds = 0.25;
// Chapters are numbered from 1 to 15, while the card lists are indexed from 0, so chapter k is
// found at k - 1.
constexpr int kChapters = 15;
// LanguageBtnCallBack compares a picker row's id with this, so the rows and languageNames must
// keep the order of kLanguages.
constexpr std::size_t kArabic = 6;  // in kLanguages

// The index of a language value among the eleven, or -1.
int languageIndex(std::string_view language) {
  // The comparison is exact, case included. The position found serves as the index into the picker
  // lists and the title sets alike.
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (language == kLanguages[i]) return static_cast<int>(i);
  return -1;
}

template <class T>
T* at(const std::vector<Ref<T>>& list, int i) {
  // The sign is tested before the cast, since -1 as std::size_t would be a huge number. A list
  // from the layout may be shorter than the chapter count, so an index past its end gives null,
  // just as an empty Ref does.
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(i)].get();
}
}  // namespace

LevelSelectionPanel* LevelSelectionPanel::Instance(Runtime& rt) {
  return rt.instance<LevelSelectionPanel>();
}

// Hands out a reference, so the handlers need no null check of their own; in return a call throws
// std::logic_error when the game manager or its persistent data is missing.
PersistentData& LevelSelectionPanel::pd() const {
  GameManager* gm = GameManager::Instance(runtime());
  if (!gm || !gm->persistentData) throw std::logic_error("the hub runs without a game manager");
  return *gm->persistentData;
}

// Acts only on a change of state: showing a shown object or hiding a hidden one makes no setActive
// call, and an empty Ref is ignored.
void LevelSelectionPanel::show(const Ref<Object>& o, bool on) const {
  if (Object* obj = o.get(); obj && obj->activeSelf() != on) obj->setActive(on);
}

// [SECTION] opening -------------------------------------------------------------------------

void LevelSelectionPanel::start() {
  Runtime& rt = runtime();
  // Fetched before anything else, so a hub without a game manager throws before the screen has
  // changed.
  PersistentData& data = pd();
  // 1. rate-us check
  rateUsShownOnOpening_ = false;
  // Has to run before step 3, which reads rateUsShownOnOpening_ to decide about the name check.
  // The flag is cleared just above because this call only ever sets it to true.
  PopuplateRateUsPopup();
  // 2. the last chapter's level data
  try {
    LoadLevelsData* leftover = rt.findObjectOfType<LoadLevelsData>();
    // The throw is caught just below and ends in a log line, so the opening goes on when there is
    // no level data to remove.
    if (!leftover) throw std::runtime_error("no level data");
    rt.destroy(&leftover->object());
  } catch (const std::exception&) {
    debug().Log("Exception No Object Found To Destroy");
  }
  // 3. what's new, once per chapter count; otherwise the name check
  SettingsStore& store = *rt.platform().settings;
  // The key depends on the number of play buttons. Going from 14 buttons to 15 leaves the old key
  // at 1 and starts a new one at 0, so the popup appears once more.
  const std::string key = SettingsKeys::UpdateNewLevelInfo(static_cast<int>(playBtns.size()));
  if (!store.hasKey(key)) store.setInt(key, 0);
  if (store.getInt(key) != 0) {
    // The rate-us popup shown on this opening would be replaced by the name entry.
    if (!rateUsShownOnOpening_) invoke("IsNameSet", 1);
    show(NewLevelUpdatePopup, false);
  } else {
    // Marked as seen when shown, not when dismissed, so leaving with the popup open does not bring
    // it back. The name check is not scheduled on this opening.
    store.setInt(key, 1);
    show(NewLevelUpdatePopup, true);
  }
  // 4. the cross-promotion picture
  invoke("changeQuorrel", 2);
  // 5. language
  CheckForLanguage();
  // CheckForLanguage updates only the picker and its button, so the chapter titles and the
  // screen's words need these two calls of their own.
  ChangeChapterLanguage();
  applyWords();
  // 6. gems
  if (Text* t = gemsText.get()) {
    t->setText(std::to_string(data.Total_Gems()));
    // The count is still written, but the object that holds the text is switched off, so it does
    // not show.
    if (Object* group = t->object().parent()) group->setActive(false);
  }
  // 7. sound
  SoundManager* sound = SoundManager::Instance(rt);
  // A stored value other than "True" counts as off, here and in SoundBtnCallBack.
  const bool soundOn = data.IsSoundOn() == "True";
  if (Image* img = soundBtnImage.get()) img->setSprite(soundOn ? soundOnSprite : soundOffSprite);
  if (sound) soundOn ? sound->UnmutesAllSounds() : sound->MutesAllSounds();
  if (Image* img = soundBtnImage.get()) img->setNativeSize();
  // 8, 9, 10. chapters
  if (data.IsFirstTimeLevelPlay() == "True") data.IsFirstTimeLevelPlay("False");
  // Unlocks chapters 2 to 15 at every start. This comes ahead of the two checks below because they
  // read these flags; run the other way round, they would work from the old values.
  for (int k = 2; k <= kChapters; ++k) data.IsChapterLocked(k, "False");
  CheckForLockImages();
  CheckForUnLockBtns();
  // 11. music
  if (sound) sound->Play_BGM(sound->mainBgm);
  // 12.
  if (CustomAnalytics::ConsentGiven(rt)) CustomAnalytics::Instance(rt).logDesignEvent("Home");
  // The chapter in progress is in view.
  if (ScrollView* list = chapterList.get()) {
    // The saved level counts from 1 and the list from 0: chapter 3 is playBtns[2]. A value with no
    // card, such as 0, gives null and leaves the scroll position alone. The play button's parent
    // is what is scrolled into view.
    const int s = data.CurrentSavedLevel();
    if (Object* card = at(playBtns, s - 1); card && card->parent())
      list->scrollToShow(*card->parent(), 40);
  }
}

void LevelSelectionPanel::update() {
  // The list is locked after the back press is handled, so an exit popup opened here already
  // blocks the list in the same update.
  const bool top = onTop();
  if (top && runtime().input().backPressed) show(exitPanel, true);
  if (ScrollView* list = chapterList.get()) list->interactable = top && !anyPopupShown();
}

bool LevelSelectionPanel::onTop() const {
  MenuManager* mm = MenuManager::Instance(runtime());
  // The empty test guards back(), which is undefined on an empty container. Without a menu manager
  // the hub counts as not on top, so the back press is ignored and the list is locked.
  return mm && !mm->navigationStack.empty() &&
         mm->navigationStack.back() == GameState::LevelSelection;
}

bool LevelSelectionPanel::anyPopupShown() const {
  // A new popup has to be added to this list, or the chapter list stays usable underneath it.
  for (const Ref<Object>* p :
       {&NewLevelUpdatePopup, &refreshUnlockAllPanel, &rateUsPanel, &exitPanel, &localizationPanel})
    if (Object* o = p->get(); o && o->activeSelf()) return true;
  return false;
}

// The name in turnOff is that of the method which finally hides the panel. The tween is looked for
// on the popup's first child only; if there is no child or no tween, the panel still disappears
// after the same delay.
void LevelSelectionPanel::closePopup(const Ref<Object>& popup, const char* turnOff) {
  Object* o = popup.get();
  if (!o) return;
  if (!o->children().empty())
    if (auto* tween = o->children().front()->getComponent<ScaleTween>()) tween->PlayReverse();
  invoke(turnOff, kCloseSeconds);
}

void LevelSelectionPanel::openAddress(const std::string& url) {
  // Fire and forget: the popup closes whatever the device makes of it.
  if (Device* device = runtime().platform().device) device->openURL(url);
}

// [SECTION] chapters --------------------------------------------------------------------------

void LevelSelectionPanel::LevelSelectionBtnCallBack(int levelID) {
  Runtime& rt = runtime();
  GameManager* gm = GameManager::Instance(rt);
  if (!gm) return;
  // The id is stored and the level data requested before the range test, so both happen for an id
  // outside 1 to 15 too; only the parser is held back.
  gm->currentLevelID = levelID;
  gm->LoadLevelsData(levelID);
  if (levelID < 1 || levelID > kChapters) return;
  DialogueParser* parser = DialogueParser::Instance(rt);
  if (!parser) return;
  try {
    // Only a ScriptError is caught here; another kind of exception passes on to the caller.
    parser->init(levelID);
  } catch (const ScriptError& e) {
    debug().Log(e.what());  // the player stays on the hub
  }
}

void LevelSelectionPanel::RefreshBtnCallBack(int levelID) {
  // Kept until RefreshYesBtnCallBack, since the yes button passes no chapter number of its own.
  refreshLevelNumber = levelID;
  show(refreshUnlockAllPanel, true);
}

void LevelSelectionPanel::RefreshYesBtnCallBack() {
  if (GameManager* gm = GameManager::Instance(runtime())) gm->currentLevelID = refreshLevelNumber;
  // A restart takes the same route as a press on the play button, with the chapter remembered by
  // RefreshBtnCallBack.
  LevelSelectionBtnCallBack(refreshLevelNumber);
}

void LevelSelectionPanel::RefreshNoBtnUnlockALLCallBack() {
  closePopup(refreshUnlockAllPanel, "TurnOffRefreshUnlockAllPopup");
}

void LevelSelectionPanel::TurnOffRefreshUnlockAllPopup() {
  show(refreshUnlockAllPanel, false);
}

void LevelSelectionPanel::CheckForLockImages() {
  PersistentData& data = pd();
  // Chapter 1 has no lock image, so chapter k sits at index k - 2: chapter 2 at 0 and chapter 15
  // at 13. Locks are only hidden here; a chapter that is locked keeps whatever state its image
  // has.
  for (int k = 2; k <= kChapters; ++k)
    if (data.IsChapterLocked(k) == "False")
      if (Object* lock = at(lockImages, k - 2)) lock->setActive(false);
}

// Switches each open chapter to its restart button, then the saved one back to play. With chapter
// 3 saved and all chapters unlocked, 3 shows play and the other fourteen show restart. The last
// two lines must follow the loop, which would otherwise undo them. With no valid saved chapter the
// buttons stay as they are.
void LevelSelectionPanel::CheckForUnLockBtns() {
  PersistentData& data = pd();
  const int s = data.CurrentSavedLevel();
  if (s < 1 || s > kChapters) return;  // none in progress (or a stored chapter that is none)
  auto restartShown = [&](int k) {
    if (Object* play = at(playBtns, k - 1)) play->setActive(false);
    if (Object* restart = at(refreshBtns, k - 1)) restart->setActive(true);
  };
  restartShown(1);
  for (int k = 2; k <= kChapters; ++k)
    if (data.IsChapterLocked(k) == "False") restartShown(k);
  if (Object* restart = at(refreshBtns, s - 1)) restart->setActive(false);
  if (Object* play = at(playBtns, s - 1)) play->setActive(true);
}

void LevelSelectionPanel::IsNameSet() {
  // Only an exact "False" opens the name screen; any other stored value leaves the player on the
  // hub.
  if (pd().IsPlayerNameSet() != "False") return;
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::SetNameScreen);
}

void LevelSelectionPanel::SetNameBtnCallBack() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::SetNameScreen);
}

void LevelSelectionPanel::OnTutorialClciked() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::TutorialPanels);
}

void LevelSelectionPanel::SoundBtnCallBack() {
  PersistentData& data = pd();
  SoundManager* sound = SoundManager::Instance(runtime());
  Image* img = soundBtnImage.get();
  // The stored value decides the direction, and sound, picture and value are then changed
  // together, so the next press and the next start agree with what is heard.
  if (data.IsSoundOn() == "True") {
    if (sound) sound->MutesAllSounds();
    if (img) img->setSprite(soundOffSprite);
    data.IsSoundOn("False");
  } else {
    if (sound) sound->UnmutesAllSounds();
    if (img) img->setSprite(soundOnSprite);
    data.IsSoundOn("True");
  }
  // Done after the swap so that the size follows the new sprite.
  if (img) img->setNativeSize();
}

void LevelSelectionPanel::OnUpdateLevelPopupClicked() {
  show(NewLevelUpdatePopup, false);
}

void LevelSelectionPanel::changeQuorrel() {
  // The count runs 0, 1, 2, 3 and then back to 0, because 3 + 1 is above 3. If there are fewer
  // than four sprites, the surplus steps keep the previous picture.
  count = count + 1 > 3 ? 0 : count + 1;
  if (Object* o = QuorrelSprite.get())
    if (Image* img = o->getComponent<Image>();
        img && static_cast<std::size_t>(count) < QuorrelSprites.size())
      img->setSprite(QuorrelSprites[static_cast<std::size_t>(count)]);
  // Each call schedules the next, so the chain begun in the start keeps itself going. A further
  // call from elsewhere would run a second chain beside it.
  invoke("changeQuorrel", 1.2);
}

void LevelSelectionPanel::onQuorrelClicked() {
  openAddress(promotedAppUrl);
}

// [SECTION] popups ----------------------------------------------------------------------------

void LevelSelectionPanel::PopuplateRateUsPopup() {
  GameManager* gm = GameManager::Instance(runtime());
  if (!gm) return;
  const int c = gm->currentLevelID;
  // Asks only for even chapters: 2, 4, 6 and so on. Zero is even as well, which is why the test
  // for c < 2 is needed on top.
  if (c % 2 != 0) return;
  if (c < 2) return;
  SettingsStore& store = *runtime().platform().settings;
  const std::string key = SettingsKeys::LevelRateUs(c);
  if (store.hasKey(key)) return;
  // Written before the popup opens, so each even chapter asks at most once, whatever the player
  // answers.
  store.setInt(key, 1);
  RateUsBtnCallBack();
  rateUsShownOnOpening_ = true;
}

void LevelSelectionPanel::RateUsBtnCallBack() {
  // Clears the stars of an earlier rating, so the popup opens with none lit.
  for (const Ref<Image>& star : rateUsStars)
    if (Image* img = star.get()) img->setSprite(starOffSprite);
  show(rateUsPanel, true);
}

void LevelSelectionPanel::RateUsYesBtnCallBack() {
  if (Object* o = rateUsPanel.get(); o && !o->children().empty())
    if (auto* tween = o->children().front()->getComponent<ScaleTween>()) tween->PlayReverse();
  // Hidden in the same call, before the store page opens, rather than after closePopup's delay.
  show(rateUsPanel, false);
  openAddress(storePageUrl);
}

void LevelSelectionPanel::RateUsNoBtnCallBack() {
  closePopup(rateUsPanel, "TurnOffRateusPopup");
}

void LevelSelectionPanel::RateUsCrossBtnCallBack() {
  closePopup(rateUsPanel, "TurnOffRateusPopup");
}

void LevelSelectionPanel::RateUsStarBtnCallBack(int starNumber) {
  // Lights the stars up to the chosen one and darkens the rest: a 3 lights indices 0, 1 and 2.
  for (int i = 0; i < static_cast<int>(rateUsStars.size()); ++i)
    if (Image* img = at(rateUsStars, i))
      img->setSprite(i < starNumber ? starOnSprite : starOffSprite);
  // Four or five stars lead to the store page, one to three to the support mail. A number outside
  // 1 to 5 opens nothing, but the popup still closes.
  if (starNumber == 4 || starNumber == 5) {
    openAddress(storePageUrl);
  } else if (starNumber >= 1 && starNumber <= 3) {
    openAddress(supportMailUrl);
  }
  closePopup(rateUsPanel, "TurnOffRateusPopup");
}

void LevelSelectionPanel::TurnOffRateusPopup() {
  show(rateUsPanel, false);
}

void LevelSelectionPanel::ExitYesBtnCallBack() {
  // Everything the player changed is in the store already (every write is durable); the
  // window leaves as an app sent to the background, so what saves on a pause saves too.
  if (Device* device = runtime().platform().device) device->quit();
}

void LevelSelectionPanel::ExitNoBtnCallBack() {
  closePopup(exitPanel, "TurnOffExitPopup");
}

void LevelSelectionPanel::TurnOffExitPopup() {
  show(exitPanel, false);
}

void LevelSelectionPanel::LocalizationBtnCallBack() {
  show(localizationPanel, true);
}

void LevelSelectionPanel::SetLanguage(const std::string& language) {
  // Stored first, because CheckForLanguage reads the value back. Titles and words keep the former
  // language until LocalizationDoneBtnCallBack or the next start of the hub.
  pd().CurrentLanguage(language);
  CheckForLanguage();
}

void LevelSelectionPanel::CheckForLanguage() {
  const int i = languageIndex(pd().CurrentLanguage());
  // An unknown stored language leaves the picker and its button as they were.
  if (i >= 0) LanguageBtnCallBack(i);
}

void LevelSelectionPanel::LanguageBtnCallBack(int id) {
  // All rows are switched off first, so an id out of range leaves no row marked and the button
  // unchanged. This method only draws the choice; storing it is the job of SetLanguage.
  DisableAllLanguages();
  if (id < 0 || static_cast<std::size_t>(id) >= localization_Enable_Sprites.size()) return;
  const std::string& selected = localization_Enable_Sprites[static_cast<std::size_t>(id)];
  if (Image* img = at(localization_Images, id)) img->setSprite(selected);
  if (Text* t = at(localization_Texts, id)) t->setColor(languageTextOn);
  if (Image* img = localizationBtn_Image.get()) img->setSprite(selected);
  if (Text* t = localizationBtn_Text.get();
      t && static_cast<std::size_t>(id) < languageNames.size()) {
    const std::string& name = languageNames[static_cast<std::size_t>(id)];
    const bool arabic = static_cast<std::size_t>(id) == kArabic;
    // Set for the other languages too, so that a switch away from Arabic turns the direction back.
    t->setRightToLeft(arabic);
    t->setText(arabic ? arabicDisplayForm(name) : name);
  }
}

void LevelSelectionPanel::DisableAllLanguages() {
  // The image list sets the length of the loop, so a text with no image entry at its index keeps
  // its colour.
  for (std::size_t i = 0; i < localization_Images.size(); ++i) {
    if (Image* img = localization_Images[i].get(); img && i < localization_Disable_Sprites.size())
      img->setSprite(localization_Disable_Sprites[i]);
    if (Text* t = at(localization_Texts, static_cast<int>(i))) t->setColor(languageTextOff);
  }
}

void LevelSelectionPanel::LocalizationDoneBtnCallBack() {
  // Both calls read the language that SetLanguage has already stored, so nothing has to be passed
  // in.
  ChangeChapterLanguage();
  applyWords();
  closePopup(localizationPanel, "TurnOffLocalizationPopup");
}

void LevelSelectionPanel::TurnOffLocalizationPopup() {
  show(localizationPanel, false);
}

void LevelSelectionPanel::OptOutBtnCallBack() {
  MenuManager* mm = MenuManager::Instance(runtime());
  if (!mm) return;
  const std::int32_t withdrawn = pd().IsConsentWithDraw();
  // Withdrawn consent (1) leads to the popup that gives it again, and consent in force (0) to the
  // opt-out popup. Any other stored number opens neither.
  if (withdrawn == 1) {
    mm->PushMenu(GameState::GDPRPopup);
  } else if (withdrawn == 0) {
    mm->PushMenu(GameState::OptOutPopup);
  }
}

// [SECTION] titles and words ------------------------------------------------------------------

void LevelSelectionPanel::DisableAllChaptersText() {
  // A further language's title list has to be added here as well, or its titles would stay visible
  // beside those of the next language chosen.
  for (const auto* list :
       {&chapters_English, &chapters_Portuguese, &chapters_French, &chapters_Spanish,
        &chapters_Italian, &chapters_Turkish, &chapters_Arabic, &chapters_Russia, &chapters_Chinese,
        &chapters_Flipino, &chapters_Polish})
    for (const Ref<Object>& o : *list) show(o, false);
}

void LevelSelectionPanel::ChangeChapterLanguage() {
  // Hiding every set first means the former language need not be known, and only one set is left
  // showing.
  DisableAllChaptersText();
  // The order must match kLanguages, because languageIndex picks the set by position: index 6 has
  // to be the Arabic list.
  const std::array<const std::vector<Ref<Object>>*, 11> sets = {
      &chapters_English, &chapters_Portuguese, &chapters_French, &chapters_Spanish,
      &chapters_Italian, &chapters_Turkish,    &chapters_Arabic, &chapters_Russia,
      &chapters_Chinese, &chapters_Flipino,    &chapters_Polish};
  const int i = languageIndex(pd().CurrentLanguage());
  // A language outside the eleven (a hand-edited store) reads the English scripts: the
  // titles say so too rather than leave every card blank.
  for (const Ref<Object>& o : *sets[static_cast<std::size_t>(i >= 0 ? i : 0)]) show(o, true);
}

void LevelSelectionPanel::applyWords() {
  const WordList* w = wordListFor(pd().CurrentLanguage(),
                                  {&words_English, &words_Portuguese, &words_French, &words_Spanish,
                                   &words_Italian, &words_Turkish, &words_Arabic, &words_Russia,
                                   &words_Chinese, &words_Flipino, &words_Polish});
  // Falls back to English words, in step with the titles, which fall back to set 0.
  if (!w) w = &words_English;
  // Compares addresses, not contents, so the fallback to English counts as left-to-right.
  const bool arabic = w == &words_Arabic;
  // Stops at the shorter of the two lists. With 20 entries in wordTexts and 18 words, entries 18
  // and 19 keep the text they had. One entry may fill several texts.
  for (std::size_t entry = 0; entry < wordTexts.size() && entry < w->size(); ++entry) {
    const std::string shown = arabic ? arabicDisplayForm((*w)[entry]) : (*w)[entry];
    for (const Ref<Text>& ref : wordTexts[entry]) {
      if (Text* t = ref.get()) {
        t->setRightToLeft(arabic);
        t->setText(shown);
      }
    }
  }
}

// Ties the layout's names to the members. The strings are separate from the C++ names, so renaming
// a member does not rename its layout entry.
void LevelSelectionPanel::describe(ClassBuilder<LevelSelectionPanel>& c) {
  c.field("playBtns", &LevelSelectionPanel::playBtns)
      .field("refreshBtns", &LevelSelectionPanel::refreshBtns)
      .field("lockImages", &LevelSelectionPanel::lockImages)
      .field("chapterList", &LevelSelectionPanel::chapterList)
      .field("NewLevelUpdatePopup", &LevelSelectionPanel::NewLevelUpdatePopup)
      .field("refreshUnlockAllPanel", &LevelSelectionPanel::refreshUnlockAllPanel)
      .field("rateUsPanel", &LevelSelectionPanel::rateUsPanel)
      .field("exitPanel", &LevelSelectionPanel::exitPanel)
      .field("localizationPanel", &LevelSelectionPanel::localizationPanel)
      .field("soundBtnImage", &LevelSelectionPanel::soundBtnImage)
      .field("soundOnSprite", &LevelSelectionPanel::soundOnSprite)
      .field("soundOffSprite", &LevelSelectionPanel::soundOffSprite)
      .field("gemsText", &LevelSelectionPanel::gemsText)
      .field("QuorrelSprite", &LevelSelectionPanel::QuorrelSprite)
      .field("QuorrelSprites", &LevelSelectionPanel::QuorrelSprites)
      .field("rateUsStars", &LevelSelectionPanel::rateUsStars)
      .field("starOnSprite", &LevelSelectionPanel::starOnSprite)
      .field("starOffSprite", &LevelSelectionPanel::starOffSprite)
      .field("chapters_English", &LevelSelectionPanel::chapters_English)
      .field("chapters_Portuguese", &LevelSelectionPanel::chapters_Portuguese)
      .field("chapters_French", &LevelSelectionPanel::chapters_French)
      .field("chapters_Spanish", &LevelSelectionPanel::chapters_Spanish)
      .field("chapters_Italian", &LevelSelectionPanel::chapters_Italian)
      .field("chapters_Turkish", &LevelSelectionPanel::chapters_Turkish)
      .field("chapters_Arabic", &LevelSelectionPanel::chapters_Arabic)
      .field("chapters_Russia", &LevelSelectionPanel::chapters_Russia)
      .field("chapters_Chinese", &LevelSelectionPanel::chapters_Chinese)
      .field("chapters_Flipino", &LevelSelectionPanel::chapters_Flipino)
      .field("chapters_Polish", &LevelSelectionPanel::chapters_Polish)
      .field("localizationBtn_Image", &LevelSelectionPanel::localizationBtn_Image)
      .field("localization_Images", &LevelSelectionPanel::localization_Images)
      .field("localization_Enable_Sprites", &LevelSelectionPanel::localization_Enable_Sprites)
      .field("localization_Disable_Sprites", &LevelSelectionPanel::localization_Disable_Sprites)
      .field("localization_Texts", &LevelSelectionPanel::localization_Texts)
      .field("languageTextOn", &LevelSelectionPanel::languageTextOn)
      .field("languageTextOff", &LevelSelectionPanel::languageTextOff)
      .field("localizationBtn_Text", &LevelSelectionPanel::localizationBtn_Text)
      .field("languageNames", &LevelSelectionPanel::languageNames)
      .field("words_English", &LevelSelectionPanel::words_English)
      .field("words_Portuguese", &LevelSelectionPanel::words_Portuguese)
      .field("words_French", &LevelSelectionPanel::words_French)
      .field("words_Spanish", &LevelSelectionPanel::words_Spanish)
      .field("words_Italian", &LevelSelectionPanel::words_Italian)
      .field("words_Turkish", &LevelSelectionPanel::words_Turkish)
      .field("words_Arabic", &LevelSelectionPanel::words_Arabic)
      .field("words_Russia", &LevelSelectionPanel::words_Russia)
      .field("words_Chinese", &LevelSelectionPanel::words_Chinese)
      .field("words_Flipino", &LevelSelectionPanel::words_Flipino)
      .field("words_Polish", &LevelSelectionPanel::words_Polish)
      .field("wordTexts", &LevelSelectionPanel::wordTexts)
      .field("storePageUrl", &LevelSelectionPanel::storePageUrl)
      .field("supportMailUrl", &LevelSelectionPanel::supportMailUrl)
      .field("promotedAppUrl", &LevelSelectionPanel::promotedAppUrl);
  // The TurnOff names, IsNameSet and changeQuorrel are also passed to invoke as strings, so a
  // changed name has to be changed in both places; the compiler does not notice a mismatch.
  c.op("LevelSelectionBtnCallBack", &LevelSelectionPanel::LevelSelectionBtnCallBack)
      .op("RefreshBtnCallBack", &LevelSelectionPanel::RefreshBtnCallBack)
      .op("RefreshYesBtnCallBack", &LevelSelectionPanel::RefreshYesBtnCallBack)
      .op("RefreshNoBtnUnlockALLCallBack", &LevelSelectionPanel::RefreshNoBtnUnlockALLCallBack)
      .op("TurnOffRefreshUnlockAllPopup", &LevelSelectionPanel::TurnOffRefreshUnlockAllPopup)
      .op("CheckForLockImages", &LevelSelectionPanel::CheckForLockImages)
      .op("CheckForUnLockBtns", &LevelSelectionPanel::CheckForUnLockBtns)
      .op("IsNameSet", &LevelSelectionPanel::IsNameSet)
      .op("SetNameBtnCallBack", &LevelSelectionPanel::SetNameBtnCallBack)
      .op("OnTutorialClciked", &LevelSelectionPanel::OnTutorialClciked)
      .op("SoundBtnCallBack", &LevelSelectionPanel::SoundBtnCallBack)
      .op("OnUpdateLevelPopupClicked", &LevelSelectionPanel::OnUpdateLevelPopupClicked)
      .op("changeQuorrel", &LevelSelectionPanel::changeQuorrel)
      .op("onQuorrelClicked", &LevelSelectionPanel::onQuorrelClicked)
      .op("PopuplateRateUsPopup", &LevelSelectionPanel::PopuplateRateUsPopup)
      .op("RateUsBtnCallBack", &LevelSelectionPanel::RateUsBtnCallBack)
      .op("RateUsYesBtnCallBack", &LevelSelectionPanel::RateUsYesBtnCallBack)
      .op("RateUsNoBtnCallBack", &LevelSelectionPanel::RateUsNoBtnCallBack)
      .op("RateUsCrossBtnCallBack", &LevelSelectionPanel::RateUsCrossBtnCallBack)
      .op("RateUsStarBtnCallBack", &LevelSelectionPanel::RateUsStarBtnCallBack)
      .op("TurnOffRateusPopup", &LevelSelectionPanel::TurnOffRateusPopup)
      .op("ExitYesBtnCallBack", &LevelSelectionPanel::ExitYesBtnCallBack)
      .op("ExitNoBtnCallBack", &LevelSelectionPanel::ExitNoBtnCallBack)
      .op("TurnOffExitPopup", &LevelSelectionPanel::TurnOffExitPopup)
      .op("LocalizationBtnCallBack", &LevelSelectionPanel::LocalizationBtnCallBack)
      .op("SetLanguage", &LevelSelectionPanel::SetLanguage)
      .op("CheckForLanguage", &LevelSelectionPanel::CheckForLanguage)
      .op("LanguageBtnCallBack", &LevelSelectionPanel::LanguageBtnCallBack)
      .op("DisableAllLanguages", &LevelSelectionPanel::DisableAllLanguages)
      .op("LocalizationDoneBtnCallBack", &LevelSelectionPanel::LocalizationDoneBtnCallBack)
      .op("TurnOffLocalizationPopup", &LevelSelectionPanel::TurnOffLocalizationPopup)
      .op("OptOutBtnCallBack", &LevelSelectionPanel::OptOutBtnCallBack)
      .op("ChangeChapterLanguage", &LevelSelectionPanel::ChangeChapterLanguage)
      .op("DisableAllChaptersText", &LevelSelectionPanel::DisableAllChaptersText);
}

}  // namespace fc
