/*
 * Carries out the answer the player picked: it splits the option at its comma, hides the answers,
 * releases the playback from waiting and then jumps, loads a scene or changes the dress. A jump
 * drives DialogueManager in the order a tap uses, showing the line first and stepping lineNum
 * after. The branch taken is then recognised from the answer's wording and stored, and the starts
 * of chapters 5 and 15 read it back.
 */
#include "story/choice_button.h"

#include "frame/game_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/system/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"
#include "story/game_play_panel.h"
#include "story/script_reader.h"

namespace fc {

namespace {

// The chapter 4 answers (exact, case-sensitive substrings). The last rows are this game's own
// for the languages the first table lacks; the translations use them.
constexpr const char* kSchool[] = {
    "Take him to see your School",
    "Emmenez-le voir votre école",
    "Portatelo a vedere la vostra scuola",
    "Leve-o para ver sua escola",
    "Возьмите его, чтобы увидеть вашу школу",
    "lévalo a ver tu escuela",
    "Onu okulda görmek için götür",
    "خذواه لرؤية الفنون الجميلة",
    "带他去看你的学校",             // Chinese
    "Ipasyal siya sa paaralan mo",  // Filipino
    "Zabierz go do swojej szkoły",  // Polish
};
constexpr const char* kFunfair[] = {
    "Take him to see Funfair",
    "Emmenez-le voir Funfair",
    "Portatelo a vedere divertimenti",
    "Leve-o para ver o parque de diversões",
    "Возьмите его, чтобы увидеть ярмарка",
    "lévalo a ver Parque de atracciones",
    "Onu lunapark görmek için götürün",
    "خذواه لرؤية مدينة الملاهي",          // Arabic
    "带他去看游乐场",                     // Chinese
    "Ipasyal siya sa perya",              // Filipino
    "Zabierz go do wesołego miasteczka",  // Polish
};

// Looks for each phrase anywhere in the text, so a label with other words around the phrase still
// matches.
bool containsAny(const std::string& text, const auto& list) {
  for (const char* t : list)
    if (text.find(t) != std::string::npos) return true;
  return false;
}

// The part of s between the first `sep` and the next one (or the end); throws when s has none.
std::string afterFirst(const std::string& s, char sep) {
  // With "line,120,x" the separators stand at 4 and 8, so three characters from 5 are taken:
  // "120". Without a second separator the rest of the string is taken.
  const std::size_t a = s.find(sep);
  if (a == std::string::npos) throw std::out_of_range("no '" + std::string(1, sep) + "'");
  const std::size_t b = s.find(sep, a + 1);
  return s.substr(a + 1, b == std::string::npos ? b : b - a - 1);
}

int wholeNumber(const std::string& s) {
  auto v = parseScriptInt(s);
  if (!v) throw std::invalid_argument("'" + s + "' is not a whole number");
  return *v;
}

}  // namespace

// The school list is tried first, so a text holding phrases of both lists counts as 1.
int ChoiceButton::chapter4Choice(const std::string& text) {
  if (containsAny(text, kSchool)) return 1;
  if (containsAny(text, kFunfair)) return 2;
  return 0;
}

// The two dots are part of the match: a plain "Mark" in the text gives 0.
int ChoiceButton::chapter14Choice(const std::string& text) {
  if (text.find("Mark..") != std::string::npos) return 1;
  if (text.find("Michael..") != std::string::npos) return 2;
  return 0;
}

// The first child that yields a text wins, and the button's own text is the last resort. The
// result may be null.
Text* ChoiceButton::text() const {
  for (Object* c : object().children())
    if (Text* t = c->getComponentInChildren<Text>()) return t;
  return object().getComponent<Text>();
}

void ChoiceButton::SetText(const std::string& s) {
  if (Text* t = text()) t->setText(s);
}

void ChoiceButton::ParseOption() {
  DialogueManager* dm = box.get();
  if (!dm) return;
  try {
    const std::size_t comma = option.find(',');
    const std::string action = option.substr(0, comma);
    const std::string number = comma == std::string::npos ? std::string() : afterFirst(option, ',');
    GamePlayPanel* panel = dm->object().getComponent<GamePlayPanel>();
    if (panel && panel->optionsPopup) panel->optionsPopup->setActive(false);
    // Tap refuses while this is set, and UpdateUI keeps the answer buttons until it is cleared. A
    // target line that is itself a choice sets it again.
    dm->playerTalking = false;
    if (action == "line") {
      const int target = wholeNumber(number);
      // Copied before the jump, because a target that is another choice clears the present
      // buttons.
      const std::string shown = text() ? text()->text() : std::string();
      dm->lineNum = target;
      dm->tempTyping = false;
      dm->ShowDialogue();
      ++dm->lineNum;
      PersistentData& pd = *GameManager::Instance(runtime())->persistentData;
      // The label as written too: in Arabic the shown text is the display form.
      int c4 = chapter4Choice(shown);
      if (c4 == 0) c4 = chapter4Choice(label);
      // A 0 is not stored, so an unrelated answer leaves the remembered choice as it was.
      if (c4 != 0) pd.Chapter4LastChoice(c4);
      int c14 = chapter14Choice(shown);
      if (c14 == 0) c14 = chapter14Choice(label);
      if (c14 != 0) pd.Chapter14LastChoice(c14);
    } else if (action == "scene") {
      runtime().loadScene("Scene" + number);  // one log line when the game has no such scene
    } else if (action == "dress") {
      int d = wholeNumber(number);
      if (d <= 0) d = 0;
      if (panel)
        if (Image* kate = panel->kate.get()) kate->setSprite("Dresses/Kate/" + std::to_string(d));
      // ChangeCharacterDress reads this key back when a dress line for the heroine carries the
      // number 1000.
      if (SettingsStore* s = runtime().platform().settings)
        s->setInt(SettingsKeys::SavedBecaDress, d);
      // No target is set here: lineNum already stands one past the choice line.
      dm->ShowDialogue();
      ++dm->lineNum;
    }
  } catch (const std::exception&) {
    debug().Log("Parsing Line - Expression Character etc");
  }
}

void ChoiceButton::describe(ClassBuilder<ChoiceButton>& c) {
  c.op("ParseOption", &ChoiceButton::ParseOption);
}

}  // namespace fc
