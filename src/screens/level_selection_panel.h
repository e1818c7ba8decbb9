// LevelSelectionPanel: the chapter hub (GameState LevelSelection), the screen every other one
// returns to. It lists the 15 chapters (play resumes the chapter in progress, restart begins
// another afresh after a confirmation), switches sound, renames the heroine, replays the
// tutorial, changes the language, reviews the data-collection choice, cycles the
// cross-promotion picture and owns five popups: restart confirmation, rate us, exit, language
// and what's new. Everything visual is the layout's (Screens/LevelSelectionPanel).
//
// Opening (start, at every arrival but the return from a popup screen over it), in order:
// rate-us check; the leftover chapter data object destroyed ("Exception No Object Found To
// Destroy" when there is none); the what's-new popup once per chapter count, else the name
// check 1 s later; the cross-promotion picture from 2 s on, every 1.2 s; the language
// highlight and the chapter titles; the gem text (its group hidden); the sound setting; the
// first-opening flag; chapters 2 to 15 unlocked, lock pictures and play/restart buttons; the
// menu music; "Home" while consent is given.
//
// Popups close by one rule: the scale transition of the popup's first child played in
// reverse, the popup hidden 0.25 s later by its TurnOff... operation.
//
// Beyond the letter of the rules, so the player sees what the screen promises:
//   - an opening that shows the rate-us popup schedules no name check, so the name entry does
//     not replace the hub a second after the popup was recorded as shown;
//   - a stored language outside the eleven shows the English titles (the scripts fall back to
//     English too) and leaves the highlight as it was;
//   - a stored chapter in progress outside 1 to 15 counts as none;
//   - the back key opens the exit popup only while the hub is the screen on top;
//   - while a popup is up, the chapter list does not scroll;
//   - a chapter whose script does not load logs one line (file, line, reason) and the player
//     stays on the hub.
// The list is a ScrollView: on opening it shows the chapter in progress.
//
// Words beyond the titles and what's new (buttons, questions) come from the word lists
// words_English ... words_Polish, entry i going into every text of wordTexts[i]; Arabic in
// display form, right to left. Entries: 0 play, 1 restart, 2 the restart question, 3 yes, 4 no,
// 5 rate-us title, 6 its body, 7 rate now, 8 not now, 9 the exit question, 10 leave, 11 stay,
// 12 the language popup's title, 13 its done button, 14 the what's-new popup's button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/base_menu.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;
class Image;
class ScrollView;
class Text;

class LevelSelectionPanel : public BaseMenu {
 public:
  // --- layout: the chapter list ------------------------------------------------------------
  std::vector<Ref<Object>> playBtns;     // chapter k at k - 1
  std::vector<Ref<Object>> refreshBtns;  // chapter k at k - 1
  std::vector<Ref<Object>> lockImages;   // chapter k (2 to 15) at k - 2
  Ref<ScrollView> chapterList;           // scrolls the cards (optional)
  // --- layout: popups and controls ---------------------------------------------------------
  Ref<Object> NewLevelUpdatePopup, refreshUnlockAllPanel, rateUsPanel, exitPanel, localizationPanel;
  Ref<Image> soundBtnImage;
  std::string soundOnSprite, soundOffSprite;
  Ref<Text> gemsText;
  Ref<Object> QuorrelSprite;                // carries an Image
  std::vector<std::string> QuorrelSprites;  // 4 frames
  std::vector<Ref<Image>> rateUsStars;      // stars 1 to 5, filled up to the one tapped
  std::string starOnSprite, starOffSprite;
  // --- layout: chapter titles per language (one object per chapter) -------------------------
  std::vector<Ref<Object>> chapters_English, chapters_Portuguese, chapters_French, chapters_Spanish,
      chapters_Italian, chapters_Turkish, chapters_Arabic, chapters_Russia, chapters_Chinese,
      chapters_Flipino, chapters_Polish;
  // --- layout: the language popup and the screen's language button -------------------------
  Ref<Image> localizationBtn_Image;
  std::vector<Ref<Image>> localization_Images;  // language index order
  std::vector<std::string> localization_Enable_Sprites, localization_Disable_Sprites;
  std::vector<Ref<Text>> localization_Texts;  // the buttons' labels, recoloured with the look
  Color languageTextOn{255, 250, 243, 255}, languageTextOff{59, 42, 38, 255};
  Ref<Text> localizationBtn_Text;          // the current language's name on the screen's button
  std::vector<std::string> languageNames;  // each language's own name, language index order
  // --- layout: words -----------------------------------------------------------------------
  std::vector<std::string> words_English, words_Portuguese, words_French, words_Spanish,
      words_Italian, words_Turkish, words_Arabic, words_Russia, words_Chinese, words_Flipino,
      words_Polish;
  std::vector<std::vector<Ref<Text>>> wordTexts;
  // --- layout: the addresses the screen opens (http, https or mailto) ------------------------
  std::string storePageUrl =
      "https://play.google.com/store/apps/details?id=com.fifteenchapters.story";
  std::string supportMailUrl = "mailto:support@fifteenchapters.app?subject=Fifteen%20Chapters";
  std::string promotedAppUrl =
      "https://play.google.com/store/apps/details?id=com.fifteenchapters.puzzleharbor";

  // --- state -------------------------------------------------------------------------------
  std::int32_t refreshLevelNumber = 0;
  std::int32_t count = 0;  // the cross-promotion frame shown last

  static LevelSelectionPanel* Instance(Runtime& rt);

  // --- chapters ----------------------------------------------------------------------------
  void LevelSelectionBtnCallBack(int levelID);
  void RefreshBtnCallBack(int levelID);
  void RefreshYesBtnCallBack();
  void RefreshNoBtnUnlockALLCallBack();
  void TurnOffRefreshUnlockAllPopup();
  void CheckForLockImages();
  void CheckForUnLockBtns();
  void IsNameSet();
  void SetNameBtnCallBack();
  void OnTutorialClciked();
  void SoundBtnCallBack();
  void OnUpdateLevelPopupClicked();
  void changeQuorrel();
  void onQuorrelClicked();
  // --- popups ------------------------------------------------------------------------------
  void PopuplateRateUsPopup();
  void RateUsBtnCallBack();
  void RateUsYesBtnCallBack();
  void RateUsNoBtnCallBack();
  void RateUsCrossBtnCallBack();
  void RateUsStarBtnCallBack(int starNumber);
  void TurnOffRateusPopup();
  void ExitYesBtnCallBack();
  void ExitNoBtnCallBack();
  void TurnOffExitPopup();
  void LocalizationBtnCallBack();
  void SetLanguage(const std::string& language);
  void CheckForLanguage();
  void LanguageBtnCallBack(int id);
  void DisableAllLanguages();
  void LocalizationDoneBtnCallBack();
  void TurnOffLocalizationPopup();
  void OptOutBtnCallBack();
  // --- titles ------------------------------------------------------------------------------
  void ChangeChapterLanguage();
  void DisableAllChaptersText();

  void start() override;
  void update() override;
  static void describe(ClassBuilder<LevelSelectionPanel>& c);

 private:
  class PersistentData& pd() const;
  // The closing rule: the first child's transition in reverse, `turnOff` 0.25 s later.
  void closePopup(const Ref<Object>& popup, const char* turnOff);
  void show(const Ref<Object>& o, bool on) const;
  bool anyPopupShown() const;
  bool onTop() const;  // the hub is the screen on top of the navigation stack
  void openAddress(const std::string& url);
  void applyWords();
  bool rateUsShownOnOpening_ = false;
};

}  // namespace fc
