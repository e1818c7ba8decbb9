// [SECTION] choices: building the answer buttons and clearing them.
#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/choice_button.h"
#include "story/dialogue_manager.h"
#include "story/game_play_panel.h"

namespace fc {

namespace {

// Places obj so its centre stands at `local` from the centre of a parent of `parentSize`,
// y upwards (the layout's centred coordinates); position is the top-left corner, y down.
void placeCentred(Object& obj, Vec2 parentSize, Vec2 local, Vec2 size) {
  obj.setSize(size);
  obj.setPosition(
      {parentSize.x / 2 + local.x - size.x / 2, parentSize.y / 2 - local.y - size.y / 2});
}

}  // namespace

void DialogueManager::CreateButtons() {
  try {
    buildButtons();
    if (buttons.empty()) {
      // A choice line with no answers could never be answered: the next tap goes on.
      debug().Log("A choice with no answers: the story goes on at the next tap");
      playerTalking = false;
      return;
    }
  } catch (const std::exception&) {
    debug().Log("Parsing Line - Expression Character etc");
    // The build stopped at a malformed option. The answers made so far are offered; with
    // none the choice cannot be answered, so the next tap goes on.
    if (buttons.empty()) {
      playerTalking = false;
    } else {
      showChoice();
    }
  }
}

void DialogueManager::showChoice() {
  GamePlayPanel& p = panel();
  TurnOffAllCharacters();
  Object* popup = p.optionsPopup.get();
  Object* backdrop = p.choiceBackdrop.get();
  if (popup && backdrop && !buttons.empty()) {
    // Around the answers, in the panel's own coordinates.
    Rect all = buttons.front()->object().worldRect();
    for (const Ref<Button>& b : buttons) {
      const Rect r = b->object().worldRect();
      const float right = std::max(all.x + all.w, r.x + r.w),
                  bottom = std::max(all.y + all.h, r.y + r.h);
      all.x = std::min(all.x, r.x);
      all.y = std::min(all.y, r.y);
      all.w = right - all.x;
      all.h = bottom - all.y;
    }
    const float m = p.choiceBackdropMargin;
    const Rect at = popup->worldRect();
    backdrop->setPosition({all.x - m - at.x, all.y - m - at.y});
    backdrop->setSize({all.w + 2 * m, all.h + 2 * m});
  }
  if (popup) popup->setActive(true);
  if (Image* box = p.current_box.get()) box->object().setActive(false);
}

void DialogueManager::buildButtons() {
  // An answer that leads straight to another choice: the old buttons go first.
  ClearButtons();
  GamePlayPanel& p = panel();
  const std::size_t k = options.size();
  const Vec2 screen = object().size();
  if (Object* popup = p.optionsPopup.get()) {
    if (k == 3) {
      placeCentred(*popup, screen, {0, -90}, {960, 976});
    } else if (k == 2) {
      placeCentred(*popup, screen, {-1.5f, 75}, {717, 479});
    } else {
      placeCentred(*popup, screen, {0, -21}, {960, 322});
    }
  }
  Object* parent = choicesParent ? choicesParent.get() : &object();
  const bool arabic = isArabic();
  for (std::size_t i = 0; i < k; ++i) {
    const std::string& opt = options[i];
    const std::size_t colon = opt.find(':');
    if (colon == std::string::npos) throw std::out_of_range("an option without ':'");
    const std::size_t second = opt.find(':', colon + 1);
    const std::string target =
        opt.substr(colon + 1, second == std::string::npos ? second : second - colon - 1);
    if (target.find(',') == std::string::npos) throw std::out_of_range("a target without ','");
    Object* b = runtime().instantiate(choiceBox, parent);
    b->setName("Answer" + std::to_string(i + 1));
    auto* cb = b->getComponent<ChoiceButton>();
    auto* button = b->getComponent<Button>();
    if (!cb || !button) {
      runtime().destroy(b);
      throw std::logic_error("the answer template has no ChoiceButton");
    }
    std::string label = opt.substr(0, colon);
    if (label.find("_PREMIUM") != std::string::npos) label = cutUtf8(label, utf8Length(label) - 8);
    if (auto* img = b->getComponent<Image>(); img && !simpleChoiceBtnImage.empty())
      img->setSprite(simpleChoiceBtnImage);
    cb->label = label;
    if (arabic) {
      label = GetArabicText(label);
      if (Text* t = cb->text()) t->setRightToLeft(true);
    }
    cb->SetText(label);
    cb->SetOption(target);
    cb->box = ref<DialogueManager>();
    const float y = (k == 3 ? -250.0f : -25.0f) + 200.0f * static_cast<float>(i);
    placeCentred(*b, parent->size(), {0, y}, b->size());
    b->setScale({1, 1});
    buttons.push_back(button->ref<Button>());
  }
  if (!buttons.empty()) showChoice();
}

void DialogueManager::ClearButtons() {
  if (buttons.empty()) return;
  for (const Ref<Button>& b : buttons)
    if (Button* button = b.get()) runtime().destroy(&button->object());
  buttons.clear();
}

}  // namespace fc
