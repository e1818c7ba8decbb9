/*
 * Plays fresh headless games into one state after another and records each as a PNG, a text check
 * or both. runShotMode reads the arguments into a ShotRun that the passes share: shoot and fail
 * add to its failures, and shoot also to its textFaults. shootEveryScreen and shootHubAndStory
 * each build a Driver of their own, install drawing and must get past reachMainScene before they
 * shoot. At the end failures alone decides between exit codes 0 and 1; text faults are printed and
 * change nothing.
 */
#include "game/shot_mode.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "frame/menu_manager.h"
#include "game/chapter_warp.h"
#include "game/command_line.h"
#include "game/driver.h"
#include "game/first_run_shots.h"
#include "game/front_end_shots.h"
#include "game/run_checks.h"
#include "game/test_card.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/loading_startup.h"
#include "story/languages.h"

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

// Lays the samples out downwards, each label above its sentence. The first label sits at y 60 and
// its sentence box at 98, ending at 208; the next label follows at 220. An Arabic sample moves on
// by 200 instead of 160.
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
    // Objects are named from s.language, not from the shaped name, so their names stay as the
    // table spells them.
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

bool ShotRun::shoot(Driver& d, const std::string& name) {
  // With pictures off there is no file to miss, so the answer is true from the start.
  bool written = !pictures;
  if (pictures) {
    std::filesystem::path file = out / (name + ".png");
    std::error_code ec;
    // A name may hold folders, as in Language/State, so they are made first; an error here skips
    // the screenshot and counts as one failed write.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!ec && d.screenshot && d.screenshot(file.string())) {
      std::cout << file.string() << "\n";
      written = true;
    } else {
      std::cerr << "chapters shot: could not write " << file << "\n";
      ++failures;
    }
  }
  // Runs after a failed write too, so a state that could not be saved still has its words checked.
  if (d.textFaults)
    for (const std::string& f : d.textFaults(!pictures)) textFaults.push_back(name + ": " + f);
  return written;
}

void ShotRun::fail(const std::string& what) {
  std::cerr << "chapters shot: " << what << "\n";
  ++failures;
}

namespace {

// Straight to the main scene, where the loading screen stays while others are pushed; null,
// counted, when it does not come up.
MenuManager* reachMainScene(ShotRun& run, Driver& d) {
  if (LoadingStartup* loader = d.rt().findObjectOfType<LoadingStartup>()) loader->straightOn = true;
  MenuManager* mm = nullptr;
  // Frames run until the loading panel exists and has started, 60 at most; the manager is looked
  // up again after each because it may not exist yet.
  for (int i = 0; i < 60 && !(mm && mm->screenFor(GameState::LoadingPanel) &&
                              mm->screenFor(GameState::LoadingPanel)->started());
       ++i) {
    d.frame();
    mm = MenuManager::Instance(d.rt());
  }
  if (!mm || !mm->screenFor(GameState::LoadingPanel)) {
    run.fail("the main scene did not come up");
    return nullptr;
  }
  mm->screenFor(GameState::LoadingPanel)->cancelInvoke("PushLevelSelection");
  d.advance(0.2);
  return mm;
}

// Every screen of the main scene over the loading screen, as its template stands.
void shootEveryScreen(ShotRun& run) {
  Driver d(run.options);
  installDrawing(d);
  MenuManager* mm = reachMainScene(run, d);
  if (!mm) return;
  // A copy, so the loop stays valid whatever PushMenu and PopMenu do to the manager's own list.
  std::vector<MenuEntry> screens = mm->menus;
  for (const MenuEntry& e : screens) {
    // The loading panel is already up from reachMainScene, so it is shot where it stands, with no
    // push and no pop.
    if (e.state != GameState::LoadingPanel) mm->PushMenu(e.state);
    d.advance(0.5);
    BaseMenu* shown = mm->screenFor(e.state);
    if (shown) {
      run.shoot(d, shown->object().name());
    } else {
      run.fail("the screen " + std::string(toString(e.state)) +
               " could not be built (see the lines above)");
    }
    if (e.state != GameState::LoadingPanel) {
      mm->PopMenu();
      // The loading screen comes back afresh and would move on by itself: keep it.
      d.frame();
      if (BaseMenu* loading = mm->screenFor(GameState::LoadingPanel))
        loading->cancelInvoke("PushLevelSelection");
    }
    d.advance(0.1);
  }
  Object* card = buildTestCard(d.rt(), nullptr);
  d.advance(0.1);
  run.shoot(d, "TestCard");
  d.rt().destroy(card);
  d.advance(0.1);
}

}  // namespace

void shootHubAndStory(ShotRun& run, const std::vector<std::string>& languages) {
  Driver d(run.options);
  installDrawing(d);
  if (!reachMainScene(run, d)) return;
  // A write that fails is counted by shoot itself; a result above 0 adds a single failure here,
  // however large it is.
  if (shootFrontEnd(
          d, [&](const std::string& name) { return run.shoot(d, name); }, languages) > 0)
    run.fail("some states of the hub and the story's screens could not be shot");
}

int runShotMode(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string err;
  if (!cl.parse(args, {"--out", "--assets", "--languages"}, err) || !cl.value("--out")) {
    std::cerr << "usage: chapters shot --out DIR [--assets DIR] [--languages L,...]"
              << (err.empty() ? "" : ": " + err) << "\n";
    return 2;
  }
  std::vector<std::string> languages(kLanguages.begin(), kLanguages.end());
  if (auto list = cl.value("--languages")) {
    languages.clear();
    std::stringstream ss(*list);
    for (std::string l; std::getline(ss, l, ',');) {
      // Names are checked before a game starts or a folder is made, so one bad name ends the run
      // with nothing written.
      if (!checkLanguage(l, err)) {
        std::cerr << "chapters shot: " << err << "\n";
        return 2;
      }
      languages.push_back(l);
    }
  }
  ShotRun run;
  run.out = *cl.value("--out");
  std::error_code ec;
  std::filesystem::create_directories(run.out, ec);
  if (ec) {
    std::cerr << "chapters shot: cannot make " << run.out << ": " << ec.message() << "\n";
    return 1;
  }
  // No data folder: the saves are not touched, and the local outside clients keep nothing.
  run.options.echoLog = true;
  if (auto a = cl.value("--assets")) run.options.assetsRoot = *a;
  if (!assetsFound(run.options.assetsRoot, "chapters shot")) return 2;
  shootEveryScreen(run);
  // The screens' template texts are stand-ins; the words are checked in the languages' states.
  run.textFaults.clear();
  shootHubAndStory(run, languages);
  for (const std::string& language : languages) shootFirstRunScreens(run, language);
  for (const std::string& f : run.textFaults) std::cerr << "chapters shot: warning: " << f << "\n";
  return run.failures == 0 ? 0 : 1;
}

}  // namespace fc
