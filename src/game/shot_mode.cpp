#include "game/shot_mode.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "frame/menu_manager.h"
#include "game/chapter_warp.h"
#include "game/command_line.h"
#include "game/driver.h"
#include "game/front_end_shots.h"
#include "game/run_checks.h"
#include "game/test_card.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fc {

namespace {

Text* addText(Runtime& rt, Object* parent, const std::string& name, Rect r, const std::string& s,
              int size, Color c, HAlign h) {
  Object* o = rt.createObject(name, parent);
  o->setPosition({r.x, r.y});
  o->setSize({r.w, r.h});
  Text* t = o->addComponent<Text>();
  t->setText(s);
  t->setFontSize(size);
  t->setColor(c);
  t->setAlign(h, VAlign::Top);
  return t;
}

}  // namespace

Object* buildTestCard(Runtime& rt, Object* parent) {
  ArabicShaper shaper;
  Object* card = rt.createObject("TestCard", parent);
  card->addComponent<Image>()->setColor({250, 246, 240, 255});
  float y = 60;
  for (const TestCardSample& s : kTestCardSamples) {
    std::string name = s.language, text = s.text;
    if (s.arabic) {
      name = ArabicShaper::toDisplayForm(shaper.shape(name));
      text = ArabicShaper::toDisplayForm(shaper.shape(text));
    }
    Text* label = addText(rt, card, std::string("Label ") + s.language, {60, y, 960, 34}, name, 26,
                          {150, 110, 120, 255}, HAlign::Left);
    Text* body = addText(rt, card, s.language, {60, y + 38, 960, 110}, text, 38, {50, 40, 60, 255},
                         HAlign::Left);
    label->setRightToLeft(s.arabic);
    body->setRightToLeft(s.arabic);
    y += s.arabic ? 200 : 160;
  }
  return card;
}

int runShotMode(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string err;
  if (!cl.parse(args, {"--out", "--assets", "--languages"}, err) || !cl.value("--out")) {
    std::cerr << "usage: chapters shot --out DIR [--assets DIR] [--languages L,L...]"
              << (err.empty() ? "" : ": " + err) << "\n";
    return 2;
  }
  std::vector<std::string> languages;
  if (auto list = cl.value("--languages")) {
    std::stringstream ss(*list);
    for (std::string l; std::getline(ss, l, ',');) {
      if (!checkLanguage(l, err)) {
        std::cerr << "chapters shot: " << err << "\n";
        return 2;
      }
      languages.push_back(l);
    }
  }
  std::filesystem::path out = *cl.value("--out");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::cerr << "chapters shot: cannot make " << out << ": " << ec.message() << "\n";
    return 1;
  }
  // No data folder: the saves are not touched, and the local outside clients keep nothing.
  Driver::Options o;
  o.echoLog = true;
  if (auto a = cl.value("--assets")) o.assetsRoot = *a;
  if (!assetsFound(o.assetsRoot, "chapters shot")) return 2;
  Driver d(o);
  installDrawing(d);
  d.advance(0.2);
  int failures = 0;
  auto shoot = [&](const std::string& name) {
    std::filesystem::path file = out / (name + ".png");
    if (d.screenshot && d.screenshot(file.string())) {
      std::cout << file.string() << "\n";
    } else {
      std::cerr << "chapters shot: could not write " << file << "\n";
      ++failures;
    }
  };
  MenuManager* mm = MenuManager::Instance(d.rt());
  if (!mm) {
    std::cerr << "chapters shot: the main scene has no menu manager\n";
    return 1;
  }
  std::vector<MenuEntry> screens = mm->menus;
  for (const MenuEntry& e : screens) {
    if (e.state != GameState::LoadingPanel) mm->PushMenu(e.state);
    d.advance(0.5);
    BaseMenu* shown = mm->screenFor(e.state);
    if (shown) {
      shoot(shown->object().name());
    } else {
      std::cerr << "chapters shot: the screen " << toString(e.state)
                << " could not be built (see the lines above)\n";
      ++failures;
    }
    if (e.state != GameState::LoadingPanel) mm->PopMenu();
    d.advance(0.1);
  }
  Object* card = buildTestCard(d.rt(), nullptr);
  d.advance(0.1);
  shoot("TestCard");
  d.rt().destroy(card);
  d.advance(0.1);
  // Every state of the hub and the story's screens, one folder per language.
  failures += shootFrontEnd(
      d,
      [&](const std::string& name) {
        std::error_code made;
        std::filesystem::create_directories((out / name).parent_path(), made);
        const int before = failures;
        shoot(name);
        return failures == before;
      },
      languages);
  return failures == 0 ? 0 : 1;
}

}  // namespace fc
